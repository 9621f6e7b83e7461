#pragma once

#include <cstdint>
#include <string>

#include "app/views/stage/Window.h"

/// Tells the player the amount of a cash red packet that the server has given. A touch anywhere closes it.
class CashRedBagView : public Window {
public:
    explicit CashRedBagView(int64_t cents) : Window({.underGuide = UnderGuide::Stay}), cents_(cents) {}

    static Ref<CashRedBagView> create(int64_t cents) { return make<CashRedBagView>(cents); }
    /// "￥1.5元" for 150 cents: yuan without trailing zeros.
    static std::string moneyText(int64_t cents);

protected:
    void onOpen() override;

private:
    int64_t cents_;
};
