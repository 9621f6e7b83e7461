#include "app/views/bosses/KuaFuZhan/KuaFuCaiKuangScore.h"

#include "app/views/stage/HudLanes.h"
#include "engine/text/Label.h"
#include "protocol/functions/Bosses.h"

namespace {

struct ScoreText {
    const char* label;
    const char* field;
};

constexpr ScoreText kTexts[] = {{"Text_FirstScore", "firstscore"},
                                {"Text_FirstGuildName", "firstguildname"},
                                {"Text_MyGuildScore", "myguildscore"},
                                {"Text_MyScore", "myscore"}};

}  // namespace

void KuaFuCaiKuangScore::onEnter() {
    View::onEnter();
    Node& strip = addLayout("csb/kuaFuZhan/KuaFuCaiKuang").find("layout");
    HudLanes::placeInLane(strip);
    HudLanes::keepClear(strip);
    updataScore(score_);
    onReply(ModuleID::MODULE_ID_JUMPAREA_DIG_MINE, CAIKUANG_FUNCID::FUNC_ID_SEND_SCORE_INFO,
            &KuaFuCaiKuangScore::updataScore);
}

void KuaFuCaiKuangScore::updataScore(const Json& score) {
    for (const auto& [label, field] : kTexts) {
        if (score.has(field)) find<Label>(label).setString(score[field].asText());
    }
}
