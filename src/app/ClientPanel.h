#pragma once

#include "protocol/PanelID.h"

/// Panels that only a HUD button opens. Their areas register openers for them as for any other panel; the
/// numbers are negative, so no request of the server's can name one.
namespace ClientPanel {
inline constexpr PanelID Setting{-1};
/// The gold-fighting packs, as a window.
inline constexpr PanelID GoldStore{-2};
inline constexpr PanelID TreasureBowl{-3};
inline constexpr PanelID LowPriceEveryBuy{-4};
/// The funds, on the frame's default fund.
inline constexpr PanelID Fund{-5};
/// The recharge activities, on the rebate tab.
inline constexpr PanelID RechargeRebate{-6};
/// The server-merge activities, with the player model's configuration.
inline constexpr PanelID HeFuActivity{-7};
}  // namespace ClientPanel
