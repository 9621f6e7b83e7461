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

    Handle scheduleTimeCountDown_;
    int counter_ = 0;
};
