/*
 * Runs the dice board as an exchange with the server in which each step waits for the one before.
 * The go button asks for a roll; its reply plays the dice and then asks for the move; that reply
 * walks the token grid by grid and then asks for the trigger, whose reply opens a dialog and frees
 * the button. The walk starts from startGridIdx_, set by the first change information and advanced
 * by the walk itself. Change information is dropped until the base configuration has come, so that
 * is requested first.
 */
#include "app/views/events/monopoly/monopolyView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/boxes/CountDialog.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/events/monopoly/MonopolyDialog.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"

namespace {

using enum MONOPOLY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_MONOPOLY;
constexpr double kDiceSeconds = 1.8;
constexpr double kStepMove = 0.2;
constexpr double kStepPause = 0.2;
constexpr double kStepLight = 0.8;
/// Shown in the purchase; the dice are counts of the event, not items of the bag.
constexpr int kDiceItem = 6041;
constexpr const char* kHighlight = "csb/Animation/saizhi/saizhi01.csb";

void post(MONOPOLY_FUNCID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kModule, function, payload);
}

/// "1时15分后恢复一次", or only the minutes under an hour.
std::string recoveryText(int64_t minutes) {
    // 75 gives 1 hour 15 minutes, 60 gives 1 hour 0 minutes, and 45 only the minutes.
    const int64_t hours = minutes / 60;
    return hours >= 1 ? fmt::format("{}时{}分后恢复一次", hours, minutes % 60)
                      : fmt::format("{}分后恢复一次", minutes % 60);
}

}  // namespace

monopolyView::monopolyView() {
    setName("monopolyView");
}

void monopolyView::onEnter() {
    View::onEnter();
    onReply(kModule, FUNC_ID_SEND_BASECONFIG, guarded([this](const Json& base) {
                configInfoExistFlag_ = true;
                showMonopolyView(base);
            }));
    onReply(kModule, FUNC_ID_SEND_CHGINFO, &monopolyView::updateMonopolyView);
    onReply(kModule, FUNC_ID_ROLL_DICE, &monopolyView::rollDice);
    onReply(kModule, FUNC_ID_MOVE_ONCE, &monopolyView::moveRole);
    onReply(kModule, FUNC_ID_TRIGGER, &monopolyView::trigerEvent);
    onReply(kModule, FUNC_ID_GO_BACK_START, guarded(&monopolyView::goOrigin));
    // Forgotten on each entry, so that the next change information sets it anew from the server's
    // position.
    startGridIdx_.reset();
    // The layout is loaded on the first entry only. The button stays off until the base
    // configuration arrives.
    if (getChildrenCount() == 0) {
        addLayout("csb/limitTimeActivity/richManView.csb");
        find("btn_go").onClick(Sound::Click, guarded(&monopolyView::onGoPressed));
        find<Button>("btn_go").setEnabled(false);
    }
    post(FUNC_ID_SEND_BASECONFIG);
    post(FUNC_ID_SEND_CHGINFO);
}

Node* monopolyView::grid(int index) const {
    // Indexes count from 0 and nodes from 1: grid 0 is "grad_1". Null if there is no such node.
    return tryFind(fmt::format("grad_{}", index + 1));
}

void monopolyView::showMonopolyView(const Json& base) {
    fillWithMarkup(find("panel_time"), base["TimeDesc"].asText(), WordFonts::defaultBigSize);
    fillWithMarkup(find("panel_rule"), base["ActivityRule"].asText(), WordFonts::defaultBigSize);
    find("panel_buyDice").onClick(Sound::Click, guarded(&monopolyView::onBuyDiceClicked));
    for (const Json& entry : base["GridInfo"]) {
        Node* cell = grid(entry["idx"].asInt(-1));
        if (!cell) continue;
        setPictureIfKnown(cell->find<Sprite>("img_icon"), fmt::format("rm_{}.png", entry["icon"].asInt()));
    }
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    Sprite& token = find<Sprite>("node_role/img_role");
    // Each career takes two picture numbers, told apart by sex: career 2 with sex 1 gives (2 - 1)
    // * 2 + 1 = 3.
    setPictureIfKnown(token, fmt::format("ui_common_role_{}.png",
                                         (toInt(player.getCareer()) - 1) * 2 + toInt(player.getSex())));
    // The configuration is asked for on each entry; without the stop a second pulse would run on
    // top of the first.
    token.stopAllActions();
    token.runAction(act::repeatForever(act::sequence({act::scaleTo(0.5, 1.2F), act::scaleTo(0.5, 0.8F)})));
    find<Button>("btn_go").setEnabled(true);
}

void monopolyView::updateMonopolyView(const Json& change) {
    // Change info before the base configuration is dropped.
    if (!configInfoExistFlag_ || !change.isObject()) return;
    change_ = change;
    realneedyb_ = change["BuyDiceTimeNeedYB"].asInt64();
    find<Label>("txt_count")
        .setString(fmt::format("{}/{}", change["LeftTimes"].asInt64(), change["MaxFreeTimes"].asInt64()));
    // -1, which also stands in for an absent field, hides the line; other negative values show as
    // 0 minutes.
    const int64_t minutes = change["LeftMiniAddFreeTime"].asInt64(-1);
    Label& recovery = find<Label>("txt_desc");
    recovery.setVisible(minutes != -1);
    if (minutes != -1) recovery.setString(recoveryText(std::max<int64_t>(minutes, 0)));
    const int at = std::clamp(change["CurrGridIdx"].asInt(), 0, kLastGrid);
    // Later change information moves the token but leaves this start to the walk and goOrigin.
    if (!startGridIdx_) startGridIdx_ = at;
    placeToken(at);
}

void monopolyView::placeToken(int index) {
    Node* cell = grid(index);
    if (!cell) return;
    Node& token = find("node_role");
    // Ends a move under way, which would otherwise carry the token off again. The pulse runs on
    // the child img_role and goes on.
    token.stopAllActions();
    token.setPosition(cell->getPosition());
}

void monopolyView::onGoPressed() {
    // Before the first change info the button does nothing.
    if (change_.absent()) return;
    if (change_["LeftTimes"].asInt64() > 0) return post(FUNC_ID_ROLL_DICE);
    MessageBoxView::showMessageBoxView(
        {.text = "骰子数量不足，是否立即购买？",
         .buttonsInfo = {
             {.buttonText = "取  消"},
             {.buttonText = "确  认", .buttonCallback = guarded(&monopolyView::onBuyDiceClicked)}}});
}

void monopolyView::rollDice(const Json& roll) {
    const int64_t face = roll["DiceNum"].asInt64();
    if (face <= 0) return;
    find<Button>("btn_go").setEnabled(false);
    Node& dice = find("panel_inner/node_ani");
    dice.removeAllChildren();
    dice.setVisible(true);
    if (const Ref<Node> die = createTimeline_autoRmoveSelf("csb/Animation/saizhi/saizhi.csb", {},
                                                           fmt::format("animation{}", face))) {
        dice.addChild(die);
    }
    // Drops the sequence of an earlier roll, which would hide this die too soon and ask for the
    // move a second time.
    dice.stopAllActions();
    dice.runAction(act::sequence(
        {act::delay(kDiceSeconds), act::hide(), act::call(guarded([] { post(FUNC_ID_MOVE_ONCE); }))}));
}

void monopolyView::moveRole(const Json& move) {
    find<Button>("btn_go").setEnabled(false);
    // The track ends at its last grid: a target beyond it is walked to the end.
    const int target = std::clamp(move["MoveTargIdx"].asInt(), 0, kLastGrid);
    const int from = startGridIdx_.value_or(0);
    // Written back because walkStep dereferences it without a check.
    startGridIdx_ = from;
    walk_.cancel();
    // The direction is settled once for the whole walk: from 5 to 2 it is backward, through 4 and
    // 3.
    walkStep(target, target > from);
}

void monopolyView::walkStep(int target, bool forward) {
    int& at = *startGridIdx_;
    // From 3 to 5 the first call moves to 4, the second to 5, and the third asks for the trigger.
    // A target equal to the start asks at once.
    if (forward ? target <= at : target >= at) {
        return post(FUNC_ID_TRIGGER);
    }
    at = std::clamp(at + (forward ? 1 : -1), 0, kLastGrid);
    Node* cell = grid(at);
    if (cell) find("node_role").runAction(act::moveTo(kStepMove, cell->getPosition()));
    // The callbacks copy the value of at, not the reference, so the light is put out on the grid
    // where it was lit. walk_ takes over each new wait, so that one cancel in moveRole stops the
    // chain.
    walk_ = after(kStepPause, guarded([this, target, forward, at] {
                      Node* reached = grid(at);
                      Node* light = reached ? reached->tryFind("node_ani") : nullptr;
                      if (light) {
                          if (const Ref<Node> glow = createTimeline_repeatePlay(kHighlight))
                              light->addChild(glow);
                      }
                      walk_ = after(kStepLight, guarded([this, target, forward, at] {
                                        if (Node* reached = grid(at)) {
                                            if (Node* light = reached->tryFind("node_ani"))
                                                light->removeAllChildren();
                                        }
                                        walkStep(target, forward);
                                    }));
                  }));
}

void monopolyView::trigerEvent(const Json& trigger) {
    find<Button>("btn_go").setEnabled(true);
    // Kinds without a dialog give null and only free the button.
    if (const Ref<MonopolyDialog> dialog = MonopolyDialog::make(trigger)) UIRootView::addGeneralView(dialog);
}

void monopolyView::goOrigin() {
    placeToken(0);
    // Without this the next walk would start from the grid the token has left.
    startGridIdx_ = 0;
}

void monopolyView::onBuyDiceClicked() {
    // Falls back to 30 while no price above 0 has been received.
    const int64_t price = realneedyb_ > 0 ? realneedyb_ : 30;
    CountDialog::open(
        nullptr, {.itemID = kDiceItem,
                  .unitPrice = price,
                  .owned = MainPlayerModel::getInstance().getYBNum(),
                  .least = 0,
                  .title = "购买骰子",
                  .action = "购  买",
                  .confirmed =
                      [](int count) {
                          post(FUNC_ID_BUY_DICETIMES, Json::object({{"buytimes", count}}));
                      },
                  .unaffordable = [](int) { showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false); }});
}
