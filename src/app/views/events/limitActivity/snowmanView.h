#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class CountStepper;
class Message;

/// Where snowballs are handed in for the snowman event's score: a slot for each kind with the number carried,
/// and a count to hand in. The server's push opens it; a touch beside the slots closes it.
class snowmanView : public Window {
public:
    /// `info`: the kinds of snowball, in slot order.
    explicit snowmanView(Json info);

protected:
    void onOpen() override;

private:
    void onMainPlayerBagItemChanged(const Message& change);
    void showView();
    void showUseView(const Json& idx, int most);

    Json info_;
    Weak<Node> snowmanUseView_;
    Weak<CountStepper> stepper_;
};
