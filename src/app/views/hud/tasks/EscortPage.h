#pragma once

#include "app/views/hud/events/HudBanner.h"
#include "app/views/stage/View.h"

/// The task panel's page on the player's escort cart.
class EscortPage : public View {
public:
    /// Shows `hppercent` and `leftseconds`. The first update that finds the cart's records also shows the
    /// cart.
    void update(const Json& info);
    void end();
    /// Follows the automatic escort, without telling the server.
    void setAutomatic(bool on);

protected:
    void onEnter() override;

private:
    void showCart(const Json& cart, const Json& change);
    void showRewards(std::string_view prizeList);
    void toggleAutomatic();

    bool showsCart_ = false;
    bool isAutoBiaoche_ = false;
    HudBanner autoYabiaoAnimationNode_{"csb/Animation/Effect_ZiDongZDXL_UI/Effect_ZiDongYaBiao_UI.csb"};
};
