/*
 * Runs the turntable dialog as a loop between the player's taps, the model that talks to the
 * server, and the wheel. A tap sets status_ and asks the model for a turn; its result is spun to,
 * or shown at once when the animation is skipped, and claimed after a short delay. The answer to
 * the claim either returns status_ to Idle or, in Auto, leads to the next turn. Change infos
 * redraw the ring, the cost and the free countdown along the way. The ring is drawn from drawn_, a
 * copy of the model's list, which also decides where the highlight lands.
 */
#include "app/views/events/turnTable/Dlg_TurnTable.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/common/wheel/WheelRing.h"
#include "app/views/events/turnTable/Model_TurnTable.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/messages/Player.h"

namespace {

constexpr const char* kGuide = "guide_turnTable";
constexpr double kRedrawDelay = 2;
constexpr double kClaimDelay = 0.25;
constexpr double kNextAutoDelay = 0.5;
/// The tip's box holds a line at least and five at most.
constexpr float kLeastTipHeight = 24;
constexpr float kMostTipHeight = 112;
constexpr PrizeLook kRingLook{.side = 76};

/// The one open dialog, for the opener.
struct OpenTurnTable : Object {
    // Held weakly, so that this record doesn't keep a closed dialog alive and openWindows() can
    // make a new one once the old is gone.
    Weak<Dlg_TurnTable> dialog;
};

bool knownItem(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID) != nullptr;
}

}  // namespace

Dlg_TurnTable::Dlg_TurnTable() : Window({.guides = {kGuide}, .guideViewName = "guide_TurnTable_View"}) {
    setName("Dlg_TurnTable");
    model_ = make<Model_TurnTable>();
    model_->addNotifyWidget(this);
    // The model's listener and its first requests start when the dialog enters.
    addChild(model_);
}

void Dlg_TurnTable::openWindows(int /*tabIndex*/) {
    if (!UIRootView::getInstance() || gameInstance<OpenTurnTable>().dialog.lock()) return;
    const auto dialog = make<Dlg_TurnTable>();
    gameInstance<OpenTurnTable>().dialog = dialog;
    UIRootView::addSettingView(dialog);
}

void Dlg_TurnTable::onOpen() {
    Node& layout = addLayout("csb/turnTable/Dlg_TurnTable.csb");
    layout.setName("layout");
    Node& close = find("btn_close");
    close.onClick(Sound::Close, guarded(&View::close));
    View_Guide::registerGuideWidget_click(close, kGuide, "btn_trunTable_close");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    ring_ = &find("panel_ani").add<WheelRing>();
    setupControls();
    onNet<SM_IntValueChanged>(ServerMsgID::SM_INTVALUE_CHANGED, &Dlg_TurnTable::intValueChanged);
}

void Dlg_TurnTable::onClose() {
    // A close in mid-turn may come before the claim timer has run, so the end of the turn is sent
    // here.
    if (status_ != Idle) Model_TurnTable::doAction_endTurn();
    model_->removeNotifyWidget(this);
}

void Dlg_TurnTable::setupControls() {
    status_ = Idle;
    Button& once = find<Button>("btn_once");
    once.setEnabled(true);
    once.onClick(Sound::Click, guarded(&Dlg_TurnTable::onOnceClicked));
    View_Guide::registerGuideWidget_click(once, kGuide, "btn_trunTable_turnOnce");
    Button& autoTurn = find<Button>("btn_auto");
    autoTurn.setEnabled(true);
    autoTurn.onClick(Sound::Click, guarded(&Dlg_TurnTable::onAutoClicked));
    isSkipAni_ = Game_UserDefault::get(kSkipKey, false).asBool();
    find<CheckBox>("chk_box_1").setSelected(isSkipAni_);
    // The panel takes the taps; the check box is set from isSkipAni_ and just shows it.
    find("touchPanel").onClick(Sound::Click, guarded(&Dlg_TurnTable::onSkipTapped));
}

void Dlg_TurnTable::onSkipTapped() {
    isSkipAni_ = !isSkipAni_;
    find<CheckBox>("chk_box_1").setSelected(isSkipAni_);
    // A change during a spin holds for the next start, and is not kept.
    if (status_ == Idle) Game_UserDefault::set(kSkipKey, isSkipAni_);
}

void Dlg_TurnTable::onRefresh_baseInfo(const Json& info) {
    Node& coins = find("myres");
    coins.removeAllChildren();
    // The old widget is removed with its parent's children, so coins_ is a weak reference that is
    // set anew with each base info.
    coins_ = &coins.add<Widget_ResPlusList>(std::vector<int>{info["needitem"]["itemid"].asInt()}, true);
    Node& tip = find("panel_content/node_richText");
    tip.removeAllChildren();
    const std::string text = info["spTip"].asText();
    find("panel_tip").setVisible(!text.empty());
    if (!text.empty()) {
        fillWithMarkupFitted(tip, text, WordFonts::defaultMiddleSize, kLeastTipHeight, kMostTipHeight)
            .setAlignment(Align::Center);
    }
}

void Dlg_TurnTable::onRefresh_freeInfo(const Json& info) {
    // The first change info fills the empty ring at once; later ones wait for kRedrawDelay, and
    // each new one starts that wait again.
    if (!hasDelayRefresh_) {
        hasDelayRefresh_ = true;
        refresh_reward();
    } else {
        // A prize just won stays in sight a while after the server's next change info.
        redrawTimer_.cancel();
        redrawTimer_ = after(kRedrawDelay, guarded(&Dlg_TurnTable::refresh_reward));
    }
    Node& discount = find("discountInfo");
    discount.removeAllChildren();
    const std::string line = info["discountinfo"].asText();
    discount.setVisible(!line.empty());
    if (!line.empty()) {
        RichText& text = fillWithMarkup(discount, line, WordFonts::defaultMiddleSize);
        text.setAlignment(Align::Right);
    }
    refreshCost();
    runFreeCountdown(info["leftsec"].asInt64());
    // There is no coin widget until the first base info has come.
    if (const Ref<Widget_ResPlusList> coins = coins_.lock()) coins->updateCount();
}

void Dlg_TurnTable::refresh_reward() {
    refresh_drawlist();
    find("img_reward_what").setVisible(true);
    Node& prize = find("icon_reward");
    prize.removeAllChildren();
    prize.setVisible(false);
}

void Dlg_TurnTable::refresh_drawlist() {
    drawn_ = model_->info_free()["drawlist"];
    // A list that is missing keeps the last slot count, while the loop below still empties the
    // cells.
    if (drawn_.isArray()) slots_ = drawn_.size();
    const int slots = ring_->slots();
    // Runs over the wheel's own slots, not slots_, so that cells beyond a shorter list are cleared
    // too. Slots count from 1, entries from 0.
    for (int slot = 1; slot <= slots; ++slot) {
        Node* cell = ring_->marker(slot)->seek("cell");
        if (!cell) continue;
        cell->removeAllChildren();
        const Json entry = drawn_[slot - 1];
        if (entry.absent() || !knownItem(entry["itemid"].asInt())) continue;
        Prize prize = Prize::from(entry);
        prize.effect = std::max(entry["effect"].asInt(), 0);
        PrizeCell::showIn(*cell, prize, kRingLook).setTag(entry["tagid"].asInt());
    }
}

void Dlg_TurnTable::refreshCost() {
    const Json& info = model_->info_free();
    // A change of gold can call this before the first change info has come.
    if (info.absent()) return;
    const bool free = info["leftsec"].asInt64() == 0;
    find("lab_free").setVisible(free);
    find("panel_cost").setVisible(!free);
    const Json& base = model_->info_base();
    const bool byCoins = model_->getEnoughResStatus() == Model_TurnTable::LuckyCoins;
    Sprite& icon = find<Sprite>("panel_cost/img_cost");
    Label& count = find<Label>("panel_cost/lab_cost");
    if (byCoins) {
        const Ref<ItemInfo> coin =
            LocalDataManager::getInstance().lookupItemInfo(base["needitem"]["itemid"].asInt());
        // The picture number is padded to four digits: 57 gives ui_itm0057.png. A coin that the
        // static data lacks leaves the former picture.
        if (coin) icon.setPicture(fmt::format("ui_itm{:04}.png", coin->getPicID()));
        count.setString(std::to_string(base["needitem"]["num"].asInt64()));
        count.setTextColor(GameColorDefine::White);
    } else {
        icon.setPicture("money/YB");
        updateDiscountPrice(count, base["needyb"].asInt64(), info["onediscountyb"].asInt64(),
                            MainPlayerModel::getInstance().getYBNum());
    }
}

void Dlg_TurnTable::runFreeCountdown(int64_t seconds) {
    Label& countdown = find<Label>("lab_free_info");
    // Each change info brings a new time left, so a countdown still running on this label is
    // stopped before another starts.
    CountdownLabel::stop(countdown);
    countdown.setVisible(seconds > 0);
    if (seconds <= 0) return;
    // Only the labels change at 0: a start still waits for the server's next change info.
    CountdownLabel::start(countdown, seconds, {.suffix = "后免费"}, guarded([this] {
                              find("lab_free").setVisible(true);
                              find("panel_cost").setVisible(false);
                          }),
                          CountdownForm::StepAtOnce);
}

void Dlg_TurnTable::onOnceClicked() {
    if (status_ != Idle) return;
    // The delayed redraw is brought forward: it hides the last prize and puts the model's newest
    // list on the ring before the spin, and the cancelled timer can't redraw in the middle of it.
    redrawTimer_.cancel();
    refresh_reward();
    isAutoTurnByYB_ = false;
    // Set before the start is posted, because postMsg_startTurn() puts it back to Idle when the
    // player can't pay.
    status_ = Once;
    postMsg_startTurn();
}

void Dlg_TurnTable::onAutoClicked() {
    switch (status_) {
        case Idle:
            redrawTimer_.cancel();
            refresh_reward();
            // Fixes for the whole run whether it may go on without coins. A run begun with coins
            // stops when they no longer suffice; one begun without them goes on until
            // postMsg_startTurn() finds nothing to pay with.
            isAutoTurnByYB_ = model_->getEnoughResStatus() < Model_TurnTable::LuckyCoins;
            status_ = Auto;
            postMsg_startTurn();
            // The start may have failed for lack of means and set Idle with the caption already
            // put back.
            if (status_ == Auto) setAutoCaption(true);
            break;
        case Auto:
            // The turn under way still finishes and is claimed; onRefresh_endTurn() then stops the
            // run. Another tap before that returns to Auto, and the run goes on.
            status_ = AutoStopping;
            setAutoCaption(false);
            break;
        case AutoStopping:
            status_ = Auto;
            setAutoCaption(true);
            break;
        default: break;
    }
}

void Dlg_TurnTable::setAutoCaption(bool running) {
    find<Button>("btn_auto").setTitleText(running ? "停止" : "自动转");
}

void Dlg_TurnTable::postMsg_startTurn() {
    const Json& info = model_->info_free();
    // A free turn needs no means at all, but it counts as free only once a change info is there to
    // say so.
    if (model_->getEnoughResStatus() > 0 || (info.present() && info["leftsec"].asInt64() == 0)) {
        return Model_TurnTable::doAction_startTurn();
    }
    showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    status_ = Idle;
    setAutoCaption(false);
}

void Dlg_TurnTable::onRefresh_startTurn() {
    // Read when the turn's result arrives, not when the button is tapped.
    if (isSkipAni_) return onUpdate_gain();
    const SpinPlan plan{.slots = slots_,
                        .target = SpinStepper::targetOf(drawn_, model_->info_turnReslut()["idx"].asInt())};
    // Without a slot to land on, the prize shows at once.
    if (!ring_->spin(plan, guarded(&Dlg_TurnTable::onUpdate_gain))) onUpdate_gain();
}

// The end of the spin, a skipped animation and a wheel that can't spin all lead here. An item that
// the static data lacks leaves the box empty, but the claim is still scheduled, as the turn can't
// end without it.
void Dlg_TurnTable::onUpdate_gain() {
    find("img_reward_what").setVisible(false);
    Node& box = find("icon_reward");
    box.removeAllChildren();
    box.setVisible(true);
    const Json& won = model_->info_turnReslut();
    if (knownItem(won["itemid"].asInt())) {
        PrizeCell::showIn(box, Prize::from(won), {.side = 96, .named = true}).setName("cell_won");
        if (const Ref<Node> burst =
                createTimeline_autoRmoveSelf("csb/Animation/shenzhuangbaozang/shenzhuangbaozang_02.csb")) {
            box.addChild(burst);
        }
    }
    claimTimer_ = after(kClaimDelay, guarded(&Dlg_TurnTable::claim));
    View_Guide::postGuideEvent(kGuide, "endTurnAni");
}

void Dlg_TurnTable::claim() {
    Model_TurnTable::doAction_endTurn();
}

void Dlg_TurnTable::onRefresh_endTurn(const Json& reply) {
    // A refused claim ends an automatic run as well. Once and AutoStopping also end here, since
    // Auto alone goes on to another turn.
    if (reply["retcode"].asInt() != 0 || status_ != Auto) {
        status_ = Idle;
        return setAutoCaption(false);
    }
    // Say a run began with coins for two turns: after the second claim the status is below
    // LuckyCoins, so the run stops with this message and doesn't start spending ingots unasked.
    if (!isAutoTurnByYB_ && model_->getEnoughResStatus() < Model_TurnTable::LuckyCoins) {
        status_ = Idle;
        setAutoCaption(false);
        MessageBoxView::showMessageBoxView(
            {.text = "当前所持有幸运币数量为0，您可以使用元宝继续进行转盘操作。",
             .buttonsInfo = {{.buttonText = "知道了"}}});
        return;
    }
    claimTimer_ = after(kNextAutoDelay, guarded([this] {
                            if (status_ == Auto) postMsg_startTurn();
                        }));
}

void Dlg_TurnTable::intValueChanged(const SM_IntValueChanged& change) {
    // The message can concern other objects and other values; just the player's own gold bears on
    // the cost shown.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID() ||
        change.getType() != IntValueType::INTVALUE_GAMEGOLD)
        return;
    refreshCost();
}
