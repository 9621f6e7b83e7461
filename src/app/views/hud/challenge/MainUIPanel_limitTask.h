#pragma once

#include "app/views/stage/View.h"

/// The HUD's buttons for two timed events: the random boss, and the cooperative challenge with its countdown.
class MainUIPanel_limitTask : public View {
protected:
    void onEnter() override;

private:
    void startChallenge();
    void onChallengeInfo(const Json& progress);
    void deleteChallenge();
    void hideButton();
    void tick();
    void showTime();
    void showBubble(const Json& tip);
    void showFinished(bool finished);
    void openPopup();
    Vec2 buttonPlace() const { return face_->getWorldBox().center(); }

    Ref<Node> button_;
    /// The animated, tappable part of the button.
    Ref<Node> face_;
    int secondsLeft_ = 0;
    Handle countdown_;
};
