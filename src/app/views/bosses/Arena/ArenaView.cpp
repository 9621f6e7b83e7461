/*
 * Runs the ranking page around one server reply. onEnter asks for it and fills the labels with
 * placeholders; updateArenaInfoDisplay then stores it in arenaInfoTable_ and redraws rank, prizes,
 * cool-down and opponents from it. Later messages touch just their own part: new counters are
 * merged into the stored table, and a combat score change rewrites one label. An absent
 * arenaInfoTable_ means that no info has come yet, and challenging, buying and merging counters
 * all stop on that. Slots count from 1 and opponents_ from 0, so slot n shows opponents_[n - 1].
 */
#include "app/views/bosses/Arena/ArenaView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/bosses/Arena/ArenaBackgroundView.h"
#include "app/views/bosses/Arena/ArenaBuyChallengeDialog.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Bosses.h"
#include "protocol/messages/Player.h"

namespace {

using enum PVP_RANKING_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_PVP_RANKING;
constexpr std::string_view kSound = "sound/104.mp3";
constexpr float kPrizeLine = 32;

std::string slotName(int slot) {
    return fmt::format("panel_opponents/player_{}", slot);
}

}  // namespace

std::vector<ArenaOpponent> ArenaOpponent::listFrom(const Json& players) {
    std::vector<ArenaOpponent> list;
    for (const Json player : players) {
        // Players beyond the fourth are dropped, since the page has no slot for them.
        if (list.size() == ArenaView::kOpponents) break;
        // Job and Sex fold into one picture number, each job moving it on by two: Job 2 with Sex 1
        // gives (2 - 1) * 2 + 1 = 3, hence ui_common_role_3.png.
        list.push_back({.name = player["Name"].asText(),
                        .score = player["scorename"].asText(),
                        .rank = player["RankID"].asInt(),
                        .avatar = (player["Job"].asInt() - 1) * 2 + player["Sex"].asInt()});
    }
    return list;
}

// The first line stands at y = 0 and each further one 32 lower, so the column grows downwards from
// its origin and the caller has to place it. An empty array gives a column without lines; "无" is
// for a value that is no array.
Ref<Node> ArenaView::createSingleRewardInfoNode(const Json& prizes) {
    Ref<Node> column = make<Node>();
    if (!prizes.isArray()) {
        auto& none = column->add<Label>("无", WordFonts::defaultBigSize);
        none.setAnchorPoint({0, 0.5f});
        return column;
    }
    float y = 0;
    for (const Json prize : prizes) {
        auto& icon = column->add<Sprite>(itemPictureOf(prize["id"].asInt()));
        icon.setScale(0.6f);
        icon.setAnchorPoint({0, 0.5f});
        icon.setPosition({0, y});
        auto& count =
            column->add<Label>(game_convertCount(prize["num"].asInt64()), WordFonts::defaultBigSize);
        count.setAnchorPoint({0, 0.5f});
        // The picture is drawn at 0.6 of its size, so its width is scaled alike before the gap of
        // 8: a picture 100 wide puts the number at 68.
        count.setPosition({icon.getContentSize().width * 0.6f + 8, y});
        y -= kPrizeLine;
    }
    return column;
}

void ArenaView::onEnter() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    JsonMsg_postToGameServer(kModule, FUNC_ID_SHOW_PVPINFO);
    addLayout("csb/Arena/ArenaView.csb");
    find<Label>("lab_combatScore").setNumber(MainPlayerModel::getInstance().getCombatScore());
    find<Label>("lab_myRank").setString("暂无");
    showLeftTimes();
    for (int slot = 1; slot <= kOpponents; ++slot) {
        Node& panel = find(slotName(slot));
        panel.find<Label>("lab_name").setString("");
        panel.find<Label>("lab_score").setString("0");
        panel.find<Label>("lab_rank").setString("0");
        panel.find("img_avatar").setVisible(false);
        panel.find("btn_challenge").onClick(kSound, guarded([this, slot] { challenge(slot); }));
    }
    find<Button>("btn_refresh").setEnabled(false);
    find("lab_refreshCD").setVisible(false);
    find("btn_refresh").onClick(kSound, guarded(&ArenaView::changeOpponents));
    find("btn_buy").onClick(kSound, guarded(&ArenaView::openBuyDialog));
    // An absent value is no array, so "无" stands here until the first reply.
    find("node_dayPrize").addChild(createSingleRewardInfoNode({}));

    onReply(kModule, FUNC_ID_SHOW_PVPINFO, &ArenaView::updateArenaInfoDisplay);
    onReply(kModule, FUNC_ID_UPDATE_CHALLENGE_TIMES, &ArenaView::updateChallengeTimes);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &ArenaView::onIntValueChanged);
}

void ArenaView::updateArenaInfoDisplay(const Json& info) {
    if (!info.isObject()) return;
    arenaInfoTable_ = info;
    const int rank = info["MyRankID"].asInt();
    find<Label>("lab_myRank").setString(rank == 0 ? "暂无" : std::to_string(rank));
    showLeftTimes();
    Node& prize = find("node_dayPrize");
    // Each reply builds the column anew; without this the new one would lie over the old.
    prize.removeAllChildren();
    const Json prizes = info["DayPrizeInfo"];
    Node& column = prize.addChild(createSingleRewardInfoNode(prizes));
    // The lines stand in the middle of their box, however few the server gives.
    const float lines = prizes.isArray() ? static_cast<float>(prizes.size()) : 1;
    const float height = prize.getContentSize().height;
    // In a box 100 high, 2 lines start at (100 + 32) / 2 = 66 and end at 34, evenly around 50. For
    // 4 lines the middle would start at 98, so the cap of 100 - 16 = 84 keeps the first line below
    // the top edge and lets the rest run over the bottom.
    column.setPosition({0, std::min(height - kPrizeLine / 2, (height + (lines - 1) * kPrizeLine) / 2)});

    refreshCD_ = info["RefreshCDTime"].asInt();
    // The timer of an earlier reply would count the same refreshCD_ down a second time each
    // second, so it ends before a new one starts.
    countdown_.cancel();
    if (refreshCD_ > 0) {
        countdown_ = every(1, guarded(&ArenaView::updateRefreshCDTime));
        auto& tip = find<Label>("lab_refreshCD");
        tip.setString(fmt::format("{}秒后可更换", refreshCD_));
        tip.setVisible(true);
    } else {
        showRefreshable();
    }

    opponents_ = ArenaOpponent::listFrom(info["PlayerList"]);
    for (int slot = 1; slot <= kOpponents; ++slot) {
        Node& panel = find(slotName(slot));
        const bool offered = slot <= static_cast<int>(opponents_.size());
        // A short list hides the slots that it leaves empty.
        panel.setVisible(offered);
        if (!offered) continue;
        const ArenaOpponent& opponent = opponents_[slot - 1];
        panel.find<Label>("lab_name").setString(opponent.name);
        panel.find<Label>("lab_score").setString(opponent.score);
        panel.find<Label>("lab_rank").setNumber(opponent.rank);
        showPictureIfKnown(panel.find<Sprite>("img_avatar"),
                           fmt::format("ui_common_role_{}.png", opponent.avatar));
    }
    // Without opponents the first slot is hidden, so there is no button to bind the guide to.
    if (isGuide_ && !opponents_.empty()) View_Guide::bindGuideButton(find(slotName(1) + "/btn_challenge"));
}

// Overwrites just the counters that the message carries, so one with LeftChallengeTimes alone
// keeps both buying counts.
void ArenaView::updateChallengeTimes(const Json& counters) {
    if (arenaInfoTable_.absent()) return;
    for (const char* field : {"MaxBuyTimes", "AlreadyBuyTimes", "LeftChallengeTimes"}) {
        if (counters.has(field)) arenaInfoTable_.set(field, counters[field]);
    }
    showLeftTimes();
}

void ArenaView::showLeftTimes() {
    const int left = arenaInfoTable_["LeftChallengeTimes"].asInt();
    auto& label = find<Label>("lab_leftTimes");
    label.setNumber(left);
    label.setTextColor(left == 0 ? TextColor::cl_red : TextColor::cl_white);
}

void ArenaView::updateRefreshCDTime() {
    // The first text comes from updateArenaInfoDisplay, so a wait of 3 shows 3 at once, then 2 and
    // 1, and the third tick reaches 0 and frees the button.
    if (--refreshCD_ <= 0) return showRefreshable();
    find<Label>("lab_refreshCD").setString(fmt::format("{}秒后可更换", refreshCD_));
}

void ArenaView::showRefreshable() {
    countdown_.cancel();
    find<Button>("btn_refresh").setEnabled(true);
    find("lab_refreshCD").setVisible(false);
}

void ArenaView::onIntValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_COMBAT_SCORE) return;
    find<Label>("lab_combatScore").setNumber(change.getValue());
}

void ArenaView::changeOpponents() {
    JsonMsg_postToGameServer(kModule, FUNC_ID_REFRESH);
    // Locked at once, so a second tap sends no second request. showRefreshable unlocks it, either
    // on a reply without cool-down or when the countdown ends.
    find<Button>("btn_refresh").setEnabled(false);
}

void ArenaView::challenge(int slot) {
    // Cleared before any check, so that a later info reply does not bind the guide to the button
    // again.
    isGuide_ = false;
    if (arenaInfoTable_.absent()) return;
    const std::string name = slot <= static_cast<int>(opponents_.size()) ? opponents_[slot - 1].name : "";
    JsonMsg_postToGameServer(kModule, FUNC_ID_DO_CHALLENGE, Json::object({{"idx", slot}, {"name", name}}));
    // The request goes out even with no challenges left, but then the page stays open. Otherwise
    // the surrounding frame closes, when there is one.
    if (arenaInfoTable_["LeftChallengeTimes"].asInt() <= 0) return;
    if (ArenaBackgroundView* frame = ArenaBackgroundView::getInstance()) frame->close();
}

void ArenaView::openBuyDialog() {
    if (arenaInfoTable_.absent()) return;
    ArenaBackgroundView* frame = ArenaBackgroundView::getInstance();
    if (!frame) return;
    frame->addChild(make<ArenaBuyChallengeDialog>(arenaInfoTable_));
}
