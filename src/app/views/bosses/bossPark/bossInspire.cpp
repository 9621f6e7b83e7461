/*
 * Lets the player choose how many cheers to buy, holds the server's quote for that count and sends
 * the purchase. The opening and each change of the count through the stepper run
 * postMsg_query_needYB, whose reply passes through onRecv into price_ and onto the label. The info
 * reply takes the other branch of onRecv: it fills the texts, puts the count back to 1 and binds
 * the step buttons. The label's colour and buy both compare price_ with funds(), so they agree.
 */
#include "app/views/bosses/bossPark/bossInspire.h"

#include "app/ConstColors.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Bosses.h"
#include "protocol/messages/Player.h"

namespace {

using enum BOSS_HOME_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_SINGLE_BOSS_HOME;

// Both kinds of ingots pay alike: 30 of one and 20 of the other cover a price of 50.
int64_t funds() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return player.getYBNum() + player.getBindYBNum();
}

}  // namespace

// Before onOpen has set the stepper, or once it is gone, the count reads as 1.
int bossInspire::count() const {
    const Ref<CountStepper> stepper = stepper_.lock();
    return stepper ? stepper->getCount() : 1;
}

void bossInspire::onOpen() {
    addLayout("csb/bossPark/bossInspire");
    onReply(kModule, &bossInspire::onRecv);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &bossInspire::intValueChanged);
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              if (request["panelID"].toInt() == toInt(PanelID::CheerUpPanel)) close();
          }));
    find("btn_close").onClick("sound/113.mp3", guarded(&View::close));
    find("btn_buy").onClick(Sound::Click, guarded(&bossInspire::buy));
    // The stepper has to be in place before the price query at the end, because count() reads it
    // for the message.
    auto& stepper = CountStepper::over(find<Label>("lab_count"), 1, kMostCheers, {120, 30});
    stepper.onCountChanged(guarded([this](int) { postMsg_query_needYB(); }));
    stepper_ = &stepper;
    updateNeedCostYBUI();
    JsonMsg_postToGameServer(kModule, FUNC_ID_REQ_CHEERUP_INFO);
    postMsg_query_needYB();
}

void bossInspire::onRecv(FuncID function, const Json& reply) {
    switch (function.as<BOSS_HOME_FUNCID>()) {
        case FUNC_ID_REQ_CHEERUP_INFO: return updateView(reply);
        case FUNC_ID_REQ_CHEERUP_NEEDYB: price_ = reply["needyb"].asInt64(); return updateNeedCostYBUI();
        default: return;
    }
}

void bossInspire::updateView(const Json& info) {
    find<Label>("lab_tip").setString(info["TipInfo"].asText());
    find<Label>("lab_power").setString(info["PowerInfo"].asText());
    curCheerTimes_ = info["CurCheerTimes"].asInt();
    const Ref<CountStepper> stepper = stepper_.lock();
    if (!stepper) return;
    // The count starts again without a new quote; the price shown is the one held now.
    stepper->onCountChanged({});
    stepper->setCount(1);
    stepper->onCountChanged(guarded([this](int) { postMsg_query_needYB(); }));
    updateNeedCostYBUI();
    // Info can arrive again while the same stepper stands, so the buttons are bound at the first
    // arrival alone.
    if (stepsBound_) return;
    stepsBound_ = true;
    using enum CountStepper::Overshoot;
    // From 5, ten down would land on -5, so the tens clamp; a single step passes a bound only when
    // the count already stands on it.
    stepper->bindStep(find("btn_sub10"), -10, Clamp);
    stepper->bindStep(find("btn_sub1"), -1, Ignore);
    stepper->bindStep(find("btn_add1"), 1, Ignore);
    stepper->bindStep(find("btn_add10"), 10, Clamp);
}

void bossInspire::postMsg_query_needYB() {
    // Zero replaces the old quote at once, so the price of the former count does not stand beside
    // the new count while the server answers.
    price_ = 0;
    updateNeedCostYBUI();
    JsonMsg_postToGameServer(kModule, FUNC_ID_REQ_CHEERUP_NEEDYB, Json::object({{"CheerUpTimes", count()}}));
}

void bossInspire::updateNeedCostYBUI() {
    auto& label = find<Label>("lab_price");
    label.setString(std::to_string(price_));
    label.setColor(funds() >= price_ ? TextColor::cl_white : TextColor::cl_red);
}

void bossInspire::intValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    // funds() adds both currencies, so a change in either can turn the price white or red without
    // a new quote.
    if (change.getType() == IntValueType::INTVALUE_GAMEGOLD ||
        change.getType() == IntValueType::INTVALUE_BINDGAMEGOLD)
        updateNeedCostYBUI();
}

void bossInspire::buy() {
    // A press while a quote is out sends at the price 0, and the server decides.
    if (price_ <= funds()) {
        JsonMsg_postToGameServer(kModule, FUNC_ID_DO_CHEERUP, Json::object({{"CheerUpTimes", count()}}));
    } else {
        showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    }
}
