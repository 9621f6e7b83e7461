#pragma once

#include "app/views/stage/Window.h"

/// A red packet that someone sent: every touch grabs, and it flies off by itself after 1.6 s. With `won` it
/// is the result instead, which shows the bound ingots and closes after 2 s.
class RobRedBagView : public Window {
public:
    /// The grab dialog for a broadcast; nothing while a result shows, and the open one is kept.
    static void showRob(const Json& packet);
    /// The result of a grab, unless one shows.
    static void showResult(const Json& reply);

    RobRedBagView(const Json& payload, bool result);

protected:
    void onOpen() override;

private:
    Json payload_;
    bool result_;
};
