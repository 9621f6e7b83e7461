#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// A line of the server's over the chat: a text, or a count-down that stays on its last second.
class StripNotice : public StripWidget {
protected:
    void onEnter() override;

private:
    void updateRoit(const Json& notice);
    void showText(const std::string& markup);
    void countDown();

    Handle countdown_;
    std::string format_;
    int64_t left_ = 0;
};
