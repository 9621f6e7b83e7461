#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// One phase of the open-server sale: its first gift, the discount, the former and the current price in
/// ingots, and a buy button or a sold-out mark. It draws from the player model's cache alone.
class OpenServerGiftView : public Window {
public:
    void updateDisplay();

protected:
    void onOpen() override;

private:
    void onIntValueChanged(const SM_IntValueChanged& change);
    void buy() const;

    struct Offer {
        int idx;
        int64_t needyb;
    };
    std::optional<Offer> offer_;
};
