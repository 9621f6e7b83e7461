#pragma once

#include "app/views/hud/HudComponent.h"

class SM_AckJsonFunction;

/// Hands each reply to the pushed view that an area has registered for it. Nothing is shown for the replies
/// that arrive while there is no HUD.
class PushedViews : public HudComponent {
protected:
    void onEnter() override;

private:
    void onRecv_JsonMsg(const SM_AckJsonFunction& reply);
};
