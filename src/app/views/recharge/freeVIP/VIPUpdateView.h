#pragma once

#include "app/views/stage/Window.h"

/// Raises the free VIP level by one: it asks as it opens, presents the new level when the server agrees, and
/// leads on to the free VIP screen ten seconds later or when its button is pressed.
class VIPUpdateView : public Window {
public:
    static constexpr int kCountdownSeconds = 10;

    void playUpdateSucccessAnimation(int level);

protected:
    void onOpen() override;

private:
    void onUpgrade(const Json& result);
    void tick();
    /// The frame, and the text's list with it, close up over a short privilege text, so that no blank band
    /// stands between it and the countdown; a longer text of a later level takes the layout's room again.
    void closeUpOverText();

    Handle scheduleTimeCountDown_;
    int counter_ = 0;
    float frameHeight_ = 0;
};
