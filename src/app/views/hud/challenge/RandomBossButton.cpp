/*
 * Shows the boss energy as a filling bar and pops a tip when it is full. A full energy report sets
 * the maximum and draws at once, while a later value change only sets target_ and lets a timer
 * raise shown_ towards it. Both paths end in drawPercent, which sizes the bar and picks the state,
 * and setState shows or hides the parts and the tip. The flying sprites are decoration and don't
 * change the bar.
 */
#include "app/views/hud/challenge/RandomBossButton.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Labels.h"
#include "app/views/hud/challenge/FingerTip.h"
#include "app/views/hud/challenge/FlyingEnergy.h"
#include "app/views/stage/HudLanes.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Bosses.h"
#include "protocol/messages/Hud.h"
#include "protocol/messages/Player.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_RANDOM_BOSS;
// The pause between two steps of the fill, not its whole length: 2 percent every 0.2 s makes 10
// percent a second.
constexpr double kFillSeconds = 0.2;
constexpr double kFillStep = 2;
constexpr double kUnseenPercent = 1;
// The bar runs between these shares of its height, since a ball's poles show next to nothing.
constexpr double kLowestShare = 0.1;
constexpr double kHighestShare = 0.9;
constexpr int kTipActionTag = 999;
constexpr double kTipFadeSeconds = 0.25;
constexpr double kTipSeconds = 20;
constexpr int kSpritesOfBigGain = 4;

}  // namespace

void RandomBossButton::onEnter() {
    Node& button = addLayout("csb/interaction/bossBtn.csb");
    gain_ = find("panel_gain");
    tip_ = find("Image_tips");
    // The tip's place and the bar's height are taken from the untouched layout, because showTip
    // and drawPercent change both later.
    tipHome_ = tip_->getPosition();
    fullHeight_ = gain_->getContentSize().height;
    find("btn_boss").onClick(guarded([this] {
        hideTip();
        JsonMsg_postToGameServer(kModule, NEW_RANDOM_BOSS_FUNCID::FUNC_CLICK_BOSS_BUTTON);
    }));
    find("Image_boss").add<FingerTip>(FingerTip::ActionType::RandomBoss, "emoqixi_ani").centerInParent();
    Model_ModuleSwitch::registerModuleButton(Module_Switch_ID::MODULE_SWITCH_NEW_RANDOM_BOSS, button);

    onReply(kModule, CLIENT_GUIDE_FUNCID::FUNC_SEND_CHG_INFO, &RandomBossButton::showAttempts);
    onReply(kModule, NEW_RANDOM_BOSS_FUNCID::FUNC_UPDATE_ENERGYINFO, &RandomBossButton::onEnergyInfo);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &RandomBossButton::onIntValueChanged);
    onNet<SM_UIEffect>(NetMsgID::SM_UIEFFECT, &RandomBossButton::onUIEffect);
    // Asked for last, when the handlers for the answers are registered.
    JsonMsg_postToGameServer(kModule, CLIENT_GUIDE_FUNCID::FUNC_SEND_CHG_INFO);
}

void RandomBossButton::showAttempts(const Json& change) {
    const int left = change["leftTimes"].asInt();
    // The count turns red at 0 and is green from 1 upwards.
    Label_setColorString(find<Label>("Text_1"),
                         {{"剩余", GameColorDefine::RandBoss},
                          {std::to_string(left), left < 1 ? GameColorDefine::Red : GameColorDefine::Green},
                          {"次", GameColorDefine::RandBoss}});
}

void RandomBossButton::onEnergyInfo(const Json& energy) {
    maxEnergy_ = energy["maxenergy"].asInt64();
    target_ = percentOf(energy["curenergy"].asInt64(), maxEnergy_);
    // A fill timer that is still running needs no cancel here: its next step finds shown_ at
    // target_ and stops.
    drawPercent(target_);
}

void RandomBossButton::onIntValueChanged(const SM_IntValueChanged& change) {
    // The message can concern other objects and other values; only the player's own boss energy
    // counts.
    if (change.getType() != IntValueType::INTVALUE_NEW_RANDOM_BOSS_ENERGY ||
        change.getObjID() != MainPlayerModel::getInstance().getObjID()) {
        return;
    }
    target_ = percentOf(change.getValue(), maxEnergy_);
    fillTimer_.cancel();
    // Until a first percentage has been drawn there is nothing to animate from, so only the target
    // is kept.
    if (shown_) fillTimer_ = every(kFillSeconds, guarded(&RandomBossButton::fillStep));
}

void RandomBossButton::onUIEffect(const SM_UIEffect& effect) {
    const bool big = effect.getFunctionID() == UI_Effect_FunctionID::ADD_NEWRANDOMBOSS_ENERGY_BIG;
    if (!big && effect.getFunctionID() != UI_Effect_FunctionID::ADD_NEWRANDOMBOSS_ENERGY_SMALL) return;
    // The effect's two parameters are the map cell from which the sprites rise.
    flyEnergyTo(find("btn_boss"), {.picture = "ui_mainView_devil_breath.png",
                                   .count = big ? kSpritesOfBigGain : 1,
                                   .from = {effect.getParam1(), effect.getParam2()}});
}

void RandomBossButton::fillStep() {
    // From 40 to a target of 47 the steps are 42, 44, 46 and 47, and the last one stops the timer.
    // A target below the shown value is reached in a single step, since the smaller number wins.
    drawPercent(std::min(*shown_ + kFillStep, target_));
    if (*shown_ >= target_) fillTimer_.cancel();
}

void RandomBossButton::drawPercent(double percent) {
    shown_ = percent;
    setState(percent <= kUnseenPercent ? State::Hidden : percent < 100 ? State::Charging : State::Full);
    // Maps 0 to 100 percent onto 0.1 to 0.9 of the full height, so 50 percent gives 0.5 and 75
    // percent gives 0.7. At 1 percent or less the bar is sized too, but hidden by its state.
    const double share = kLowestShare + (kHighestShare - kLowestShare) * percent / 100;
    gain_->setContentSize({gain_->getContentSize().width, fullHeight_ * share});
}

void RandomBossButton::setState(State state) {
    // Updates that keep the state must not restart the tip. A tip dismissed by a tap thus stays
    // away until the energy has left the full state and reached it again.
    if (state == state_) return;
    state_ = state;
    gain_->setVisible(state != State::Hidden);
    find("img_ani").setVisible(state == State::Charging);
    find("ani_full").setVisible(state == State::Full);
    if (state == State::Full) {
        showTip();
    } else {
        hideTip();
    }
}

void RandomBossButton::showTip() {
    tip_->setVisible(true);
    // Beside the button where there is room, else nearby, clear of the HUD and the names in the world.
    tip_->setPosition(tipHome_);
    // Placing starts from the home position restored above, so shifts from earlier showings don't
    // add up.
    HudLanes::placeClear(*tip_);
    HudLanes::holdPlace(*tip_);
    // The fade-in needs a transparent start, as an interrupted showing may have left some other
    // opacity.
    tip_->setOpacity(0);
    tip_->runAction(act::sequence({act::fadeIn(kTipFadeSeconds), act::delay(kTipSeconds),
                                   act::fadeOut(kTipFadeSeconds), act::hide()}),
                    kTipActionTag);
}

void RandomBossButton::hideTip() {
    // Hiding alone would leave the fade sequence running, and it would then mix with that of the
    // next showing.
    tip_->stopActionByTag(kTipActionTag);
    tip_->setVisible(false);
}
