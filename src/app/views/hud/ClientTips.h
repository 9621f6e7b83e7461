#pragma once

#include "app/views/hud/HudComponent.h"

class SM_MobileClientTip;

/// The server's tips that open and close panels, announce a skill or a better item, and point at the attack
/// button. A forced guide drops them.
class ClientTips : public HudComponent {
protected:
    void onEnter() override;

private:
    void onClientTip(const SM_MobileClientTip& tip) const;
    void showAttackTips() const;
};
