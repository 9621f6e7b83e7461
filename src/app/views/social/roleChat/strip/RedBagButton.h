#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// Opens the daily red packet, made once and then only shown again. Its animation draws attention while a
/// packet waits, and once a day of its own accord.
class RedBagButton : public StripWidget {
public:
    void open();

protected:
    void onEnter() override;

private:
    void onChangeInfo(const Json& state);
    void play(std::string_view clip);

    Ref<Node> button_;
    Ref<Node> animation_;
    Weak<Node> redBagView_;
};
