#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class Widget_CommonTabViewBackground;

/// The tabs of the recharge frame, the numbers that `showRechargeView` takes.
enum class tabType { Type_Recharge = 1, Type_MonthCard = 2, Type_SuperVip = 3 };

/// The one window of recharge products, privilege cards and paid VIP levels, a tab each under its module
/// switch. Pages are made on their tab's first choice and kept while the frame lives.
class RechargeFrameView : public Window {
public:
    /// Turns the open frame to the tab, or opens one on it.
    static void showRechargeView(std::optional<int> tab = {});
    /// Null, after a hint, when the asked tab's switch is closed.
    static Ref<RechargeFrameView> create(std::optional<int> tab = {});

    explicit RechargeFrameView(int firstTab);

    /// Ignores the switches: a focus asked for is shown.
    void setViewFocus(std::optional<int> tab);
    int curPageType() const { return curPageType_; }

protected:
    void onOpen() override;

private:
    void updateContentUi(int tab);

    Weak<Widget_CommonTabViewBackground> frame_;
    int curPageType_;
};
