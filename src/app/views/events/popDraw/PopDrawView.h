#pragma once

#include <optional>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class WheelRing;

/// A draw that the server pops up: eight prizes round an arrow. A tap asks for a draw; the arrow turns four
/// times round and stops on the slot drawn while a highlight runs from slot to slot at a steady pace; the
/// prize is marked there and claimed. Slots drawn before carry a mark. Closing mid-spin still claims.
class PopDrawView : public Window {
public:
    PopDrawView();

    /// Shows the spins left, the description and the slots; absent data changes nothing.
    void updateByData(const Json& data);
    bool isSpinning() const { return status_ != 0; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    void onStartReply(const Json& reply);
    void showRules(const Json& rules);
    void onUpdate_gain();
    void doAction_endTurn();
    void setSpinButton();

    Json objBaseData_;
    std::optional<int> resultIndex_;
    /// The position of the slot that the spin lands on.
    int landed_ = 0;
    /// The entries of the last prizes drawn.
    int slots_ = 8;
    int status_ = 0;
    Ref<WheelRing> ring_;
};
