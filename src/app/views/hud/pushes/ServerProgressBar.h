#pragma once

#include "app/views/hud/HudComponent.h"

/// The timed bar that the server shows while the player drinks or gathers, with the day's drinks below it.
class ServerProgressBar : public HudComponent {
public:
    /// True from a show to the next hide, also once the bar is full.
    bool isDrinking() const { return commonLoadingBar_ && commonLoadingBar_->isVisible(); }

protected:
    void onEnter() override;

private:
    void show(const Json& request);
    void hide();
    void showDrinksLeft(const Json& info);

    /// Made on first use.
    Ref<Node> commonLoadingBar_;
};
