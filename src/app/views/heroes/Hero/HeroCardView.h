#pragma once

#include <optional>

#include "app/views/stage/View.h"
#include "protocol/PlayerEnums.h"

class HeroCardInfo;

/// One hero card: its portrait, its stones or level, and the button of its mode. The handbook offers the
/// recruit button, the chooser the one that puts the hero on board. A dead hero's card counts down.
class HeroCardView : public View {
public:
    enum class DisplayInfoType { pictorialHandbook = 0, onboard = 1 };

    void setHeroCardInfo(Ref<HeroCardInfo> card) { heroCardInfo_ = std::move(card); }
    const Ref<HeroCardInfo>& getHeroCardInfo() const { return heroCardInfo_; }
    void showPictorialHandbookInfo() { displayInfoType_ = DisplayInfoType::pictorialHandbook; }
    void showOnboardInfo() { displayInfoType_ = DisplayInfoType::onboard; }
    /// The slot that the onboard button names.
    void setOnboardIndex(int slot) { onboardIndex_ = slot; }
    void setReliveCountDownTime(int seconds) { reliveCountDownTime_ = seconds; }
    void updateHeroCardDisplay();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void updateButtonsVisibleStatus();
    void updateReliveInfoDisplay();
    void reliveTimeUpdate();
    void setPortraitGrey(bool grey);
    /// The card's frame alone: the recruit button on it stays bright, as it takes the tap.
    void setFrameGrey(bool grey);
    void sendStatus(HeroCardStatus status, std::optional<int> readyIdx) const;
    void onRecruitButtonClicked() const;
    void onBoardButtonClicked() const;
    void onReliveButtonClicked() const;
    void onHeroClicked() const;

    Ref<HeroCardInfo> heroCardInfo_;
    DisplayInfoType displayInfoType_ = DisplayInfoType::pictorialHandbook;
    int onboardIndex_ = 1;
    int reliveCountDownTime_ = 0;
    Handle timer_;
};
