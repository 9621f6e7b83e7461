#include "app/views/bosses/KuaFuZhan/KuaFuCaiKuangScore.h"

#include <algorithm>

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

/// The strip as its layout has it, and the room kept about its rows.
constexpr float kStripWidth = 300;
constexpr float kRowsMargin = 14;

/// Lays the strip out at its own width (form 0), or narrowed to its rows (form 1).
void shapeStrip(Node& strip, int form) {
    float width = kStripWidth;
    if (form == 1) {
        for (const Ref<Node>& rows : strip.getChildren())
            width = std::min(kStripWidth, rows->getContentSize().width + 2 * kRowsMargin);
    }
    strip.setContentSize({width, strip.getContentSize().height});
}

}  // namespace

void KuaFuCaiKuangScore::onEnter() {
    View::onEnter();
    Node& strip = addLayout("csb/kuaFuZhan/KuaFuCaiKuang").find("layout");
    updataScore(score_);
    HudLanes::placeInLane(strip, {2, &shapeStrip});
    HudLanes::keepClear(strip);
    onReply(ModuleID::MODULE_ID_JUMPAREA_DIG_MINE, CAIKUANG_FUNCID::FUNC_ID_SEND_SCORE_INFO,
            &KuaFuCaiKuangScore::updataScore);
}

void KuaFuCaiKuangScore::updataScore(const Json& score) {
    for (const auto& [label, field] : kTexts) {
        if (score.has(field)) find<Label>(label).setString(score[field].asText());
    }
}
