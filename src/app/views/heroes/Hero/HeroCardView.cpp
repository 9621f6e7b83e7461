/*
 * Draws one hero's state on a card and turns taps on it into server requests. The setters only
 * store the hero, mode, slot and wait; updateHeroCardDisplay then draws them. A redraw starts from
 * the buttons of the mode, goes on to the hero's status and ends with the wait for revival, so a
 * later step overrides the visibility that an earlier one chose. The click handlers send a request
 * and leave the card as drawn, so a new status shows only at the next redraw.
 */
#include "app/views/heroes/Hero/HeroCardView.h"
#include "app/views/common/Pictures.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/ViewFunctions.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Shell.h"

void HeroCardView::onEnter() {
    addLayout("csb/Hero/HeroCard.csb");
    setContentSize(find("card").getContentSize());
    find("Button_Recruit").onClick(Sound::Click, guarded(&HeroCardView::onRecruitButtonClicked));
    find("Button_Onboard").onClick(Sound::Click, guarded(&HeroCardView::onBoardButtonClicked));
    find("Button_Relive").onClick(Sound::Click, guarded(&HeroCardView::onReliveButtonClicked));
    find("Button_Hero").onClick(guarded(&HeroCardView::onHeroClicked));
    // updateHeroCardDisplay draws nothing while the card is not running, so a hero set before the
    // entry gets its first drawing here.
    if (heroCardInfo_) updateHeroCardDisplay();
}

void HeroCardView::onExit() {
    timer_.cancel();
    // A card that enters again draws nothing until setHeroCardInfo gives it a hero; the mode, slot
    // and wait are kept.
    heroCardInfo_ = nullptr;
}

void HeroCardView::updateButtonsVisibleStatus() {
    const bool handbook = displayInfoType_ == DisplayInfoType::pictorialHandbook;
    find("Button_Recruit").setVisible(handbook);
    Button& onboard = find<Button>("Button_Onboard");
    onboard.setVisible(!handbook);
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    // The map is keyed by the slot number as text, so slot 1 is looked up as "1". Without a hero
    // manager the slot counts as free.
    const bool taken = heroes && heroes->getOnboardHeroCardMap().contains(std::to_string(onboardIndex_));
    onboard.setTitleText(taken ? "替  换" : "上  阵");
}

void HeroCardView::updateHeroCardDisplay() {
    if (!isRunning() || !heroCardInfo_) return;
    updateButtonsVisibleStatus();
    const HeroCardInfo& card = *heroCardInfo_;
    Label& name = find<Label>("Text_HeroName");
    name.setString(card.getHeroName());
    // Quality counts from 1 and the colours from 0, so quality 1 takes colour 0.
    name.setTextColor(EquipColor(card.getQuality() - 1));
    // A hero or job that the theme has no picture for keeps the layout's.
    setPictureIfKnown(find<Sprite>("Sprite_HeroAvatar"),
                      fmt::format("image/textures/Hero/HeroAvatar/hero_{}.png", card.getHeroID()));
    setPictureIfKnown(find<Sprite>("Sprite_HeroJob"),
                      fmt::format("ui_common_hero_job_{}.png", toInt(card.getJob())));
    Label& rank = find<Label>("Text_RankLv");
    rank.setVisible(card.getRankLv() != 0);
    rank.setString(fmt::format("{}阶", card.getRankLv()));
    Label& info = find<Label>("Text_Info");
    if (card.getStatus() == HeroCardStatus::notRecruited) {
        info.setString(fmt::format("{}/{}", card.getCurPics(), card.getMaxPics()));
        // The stones replace the visibility that the mode gave: 30/50 hides the button and 50/50
        // shows it.
        find("Button_Recruit").setVisible(card.getCurPics() >= card.getMaxPics());
        setPortraitGrey(true);
        setFrameGrey(true);
    } else {
        info.setString(fmt::format("{}级", card.getLevel()));
        find("Button_Recruit").setVisible(false);
        setPortraitGrey(false);
        setFrameGrey(false);
        // A hero who is on board already has no use for the button, which
        // updateButtonsVisibleStatus has just shown for this mode.
        if (displayInfoType_ == DisplayInfoType::onboard && card.getStatus() == HeroCardStatus::onboard)
            find("Button_Onboard").setVisible(false);
    }
    // This must come last: a running wait hides both buttons and greys the portrait, whatever the
    // status chose above.
    updateReliveInfoDisplay();
}

void HeroCardView::updateReliveInfoDisplay() {
    Node& waiting = find("Node_WaitForRelive");
    // Cancelling first keeps one timer to a card, however often it is redrawn during a wait, and
    // leaves none running when the wait is 0.
    timer_.cancel();
    if (reliveCountDownTime_ <= 0) return waiting.setVisible(false);
    find("Button_Recruit").setVisible(false);
    find("Button_Onboard").setVisible(false);
    waiting.setVisible(true);
    setPortraitGrey(true);
    // Written at the redraw, so that a card used again never shows the wait of the one before.
    find<Label>("Text_ReliveCountDownTime").setString(Time_sencondToHHMMSS(reliveCountDownTime_));
    timer_ = every(1.0, guarded([this](double) { reliveTimeUpdate(); }));
}

void HeroCardView::reliveTimeUpdate() {
    // The seconds left live in the field, so a redraw in mid-wait goes on from them. With 2 left,
    // the first tick writes 1 and the second reaches 0 and ends the wait.
    --reliveCountDownTime_;
    if (reliveCountDownTime_ > 0) {
        find<Label>("Text_ReliveCountDownTime").setString(Time_sencondToHHMMSS(reliveCountDownTime_));
        return;
    }
    find("Node_WaitForRelive").setVisible(false);
    // Only a recruited hero who is not on board gets the button back, as in a full redraw of the
    // chooser.
    if (heroCardInfo_ && heroCardInfo_->getStatus() == HeroCardStatus::recruited &&
        displayInfoType_ == DisplayInfoType::onboard)
        find("Button_Onboard").setVisible(true);
    timer_.cancel();
    setPortraitGrey(false);
}

void HeroCardView::setPortraitGrey(bool grey) {
    imageView_setGray(find("Sprite_HeroAvatar"), grey);
}

void HeroCardView::setFrameGrey(bool grey) {
    find("card").setGrey(grey, false);
}

// Serves both recruiting and going on board, told apart by the status. The slot is set only when
// one is given, so a recruit request carries none.
void HeroCardView::sendStatus(HeroCardStatus status, std::optional<int> readyIdx) const {
    if (!heroCardInfo_) return;
    const auto request = CM_HeroCardChangeStatus::create();
    request->setHeroID(heroCardInfo_->getHeroID());
    request->setStatus(status);
    request->setCurPics(heroCardInfo_->getCurPics());
    request->setLevel(heroCardInfo_->getLevel());
    if (readyIdx) request->setReadyIdx(*readyIdx);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HEROCARD_CHGSTATUS, request);
}

void HeroCardView::onRecruitButtonClicked() const {
    sendStatus(HeroCardStatus::recruited, {});
}

void HeroCardView::onBoardButtonClicked() const {
    sendStatus(HeroCardStatus::onboard, onboardIndex_);
}

void HeroCardView::onReliveButtonClicked() const {
    if (!heroCardInfo_) return;
    const auto request = CM_HeroRelive::create();
    request->setHeroID(heroCardInfo_->getHeroID());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_RELIVE, request);
}

void HeroCardView::onHeroClicked() const {
    if (!heroCardInfo_) return;
    // Played here and not handed to onClick as for the other buttons, so that a card without a
    // hero stays silent.
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_HERO_COMPARE_INFO,
                             Json::object({{"heroid", heroCardInfo_->getHeroID()}}));
}
