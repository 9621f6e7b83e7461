#pragma once

#include "base/Json.h"

class HeFuActivityInfoView;

/// The panels of the server-merge window, each drawn afresh from the window's cached replies. A builder does
/// nothing while another kind's panel is chosen.
class HeFuActivityPanels {
public:
    static void createDoublePanel(HeFuActivityInfoView& window);
    static void createAllGiftPanel(HeFuActivityInfoView& window);
    /// The prizes of one all-people gift, claimed from there while it can be.
    static void doAction_showBoxItems(const Json& prizes, int idx, int flag);
    static void createLimitGiftPanel(HeFuActivityInfoView& window);
    static void createRechargePanel(HeFuActivityInfoView& window);
    static void createConsumePanel(HeFuActivityInfoView& window);
    static void createVlgPanel(HeFuActivityInfoView& window);

private:
    struct TwinKind;
    static void createTwinPanel(HeFuActivityInfoView& window, const TwinKind& kind);
};
