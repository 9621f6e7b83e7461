/*
 * Drives the lottery wheel by server replies: the change info fills the ring and the count of
 * spins left, and a start reply names the prize. That prize is kept in info_turnReslut_ because it
 * is shown later, when the ring has stopped, or at once if the animation is skipped. Both ways
 * meet in onUpdate_gain, which shows the prize and schedules afterGain to claim it. The start
 * button takes no touches from the start reply until that claim.
 */
#include "app/views/events/wheelTabs/zhanlingTurnTableView.h"

#include <charconv>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/wheel/WheelRing.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/functions/Events.h"

namespace {

using enum LOTTERY_DRAW_EX_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_LOTTERY_DRAW_EX;
constexpr double kClaimDelay = 1;

// Items that the local data does not know are left out of both the ring and the prize box.
bool knownItem(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID) != nullptr;
}

}  // namespace

zhanlingTurnTableView::zhanlingTurnTableView() {
    setName("zhanlingTurnTableView");
}

void zhanlingTurnTableView::onEnter() {
    View::onEnter();
    onReply(kModule, FUN_BASE_INFO, &zhanlingTurnTableView::onBaseInfo);
    onReply(kModule, FUN_CHG_INFO, &zhanlingTurnTableView::onChangeInfo);
    onReply(kModule, FUN_START_TURN, &zhanlingTurnTableView::onStartReply);
    if (getChildrenCount() == 0) {
        addLayout("csb/limitTimeActivity/ZLTurnTableView.csb");
        ring_ = &find("panel_ani").add<WheelRing>();
        find("btn_start").onClick(Sound::Click, guarded(&zhanlingTurnTableView::onStartTapped));
        find("checkPanel").onClick(Sound::Click, guarded([this] {
                                       // The field leads and the check box follows it; the choice
                                       // is written to the device only in onExit.
                                       skip_ = !skip_;
                                       find<CheckBox>("chk_box_1").setSelected(skip_);
                                   }));
    }
    // Read at each entry, not just when the layout is built, and the box is set to match.
    skip_ = UserDefault::getInstance().getBoolForKey(kSkipKey, false);
    find<CheckBox>("chk_box_1").setSelected(skip_);
    JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void zhanlingTurnTableView::onExit() {
    JsonMsg_postToGameServer(kModule, FUN_DRAW_ITEMS);
    UserDefault::getInstance().setBoolForKey(kSkipKey, skip_);
    View::onExit();
}

void zhanlingTurnTableView::onBaseInfo(const Json& base) {
    const int64_t price = base["NeedYB"].asInt64();
    Label& label = find<Label>("lab_num");
    label.setString(std::to_string(price));
    // Judged on this reply only.
    label.setTextColor(MainPlayerModel::getInstance().getYBNum() < price ? GameColorDefine::Red
                                                                         : GameColorDefine::White);
    fillWithMarkup(find("panel_time"), base["TimeDesc"].asText(), WordFonts::defaultBigSize);
    find<Label>("panel_rule/lab_rule").setString(base["ActivityRule"].asText());
}

void zhanlingTurnTableView::onChangeInfo(const Json& change) {
    if (!change.isObject()) return;
    const int64_t left = change["lefttimes"].asInt64();
    Label& count = find<Label>("lab_left");
    count.setString(std::to_string(left));
    count.setTextColor(left > 0 ? GameColorDefine::White : GameColorDefine::Red);
    find<Button>("btn_start").setEnabled(left > 0);
    lotteryChangeInfo_ = change;
    // The loop runs over the ring's slots, not the list's entries, and empties each cell first, so
    // a shorter list leaves blanks and no old prizes. Slots count from 1 and entries from 0: slot
    // 3 shows drawlist[2].
    const int slots = ring_->slots();
    for (int slot = 1; slot <= slots; ++slot) {
        Node& cell = ring_->marker(slot)->find("cell");
        cell.removeAllChildren();
        const Json entry = change["drawlist"][slot - 1];
        if (entry.absent() || !knownItem(entry["itemid"].asInt())) continue;
        Prize prize = Prize::from(entry);
        // Negative effect numbers become 0, so -1 is drawn like 0.
        prize.effect = std::max(entry["effect"].asInt(), 0);
        PrizeCell::showIn(cell, prize, {.side = 72}).setTag(entry["tagid"].asInt());
    }
}

void zhanlingTurnTableView::onStartTapped() {
    // The count shown is the only guard: taps before the reply each ask again.
    const std::string shown = find<Label>("lab_left").getString();
    int64_t left = 0;
    // Text that does not begin with a number, or is empty, leaves left at 0, so nothing is sent;
    // "12" gives 12 and asks for a start.
    std::from_chars(shown.data(), shown.data() + shown.size(), left);
    if (left > 0) JsonMsg_postToGameServer(kModule, FUN_START_TURN);
}

void zhanlingTurnTableView::onStartReply(const Json& reply) {
    // A start before the prizes are drawn has nothing to land on.
    if (lotteryChangeInfo_.absent() || !reply.isObject()) return;
    // Switched off before the ways part, since the skipped and the animated spin both end in
    // afterGain, which switches it on again.
    find("btn_start").setTouchEnabled(false);
    info_turnReslut_ = reply;
    if (skip_) return onUpdate_gain();
    const Json drawlist = lotteryChangeInfo_["drawlist"];
    // A reply without a list keeps the previous slot count.
    if (drawlist.isArray()) slots_ = drawlist.size();
    // The stepper looks the drawn index up in the same list that filled the ring, so the highlight
    // stops where that prize is shown.
    const SpinPlan plan{.slots = slots_, .target = SpinStepper::targetOf(drawlist, reply["idx"].asInt())};
    // If the ring does not take the spin, the prize is shown at once; otherwise neither the claim
    // nor the release of the button would follow.
    if (!ring_->spin(plan, guarded(&zhanlingTurnTableView::onUpdate_gain))) onUpdate_gain();
}

void zhanlingTurnTableView::onUpdate_gain() {
    Node& box = find("icon_reward");
    box.removeAllChildren();
    box.setVisible(true);
    // An unknown item shows an empty box, but the claim below is still scheduled.
    if (knownItem(info_turnReslut_["itemid"].asInt())) {
        PrizeCell::showIn(box, Prize::from(info_turnReslut_), {.side = 96, .named = true})
            .setName("cell_won");
        if (const Ref<Node> burst =
                createTimeline_autoRmoveSelf("csb/Animation/shenzhuangbaozang/shenzhuangbaozang_02.csb")) {
            box.addChild(burst);
        }
    }
    after(kClaimDelay, guarded(&zhanlingTurnTableView::afterGain));
}

void zhanlingTurnTableView::afterGain() {
    // The claim goes out first, and then the box is emptied and the button takes touches for the
    // next spin.
    JsonMsg_postToGameServer(kModule, FUN_DRAW_ITEMS);
    find("icon_reward").removeAllChildren();
    find("btn_start").setTouchEnabled(true);
}
