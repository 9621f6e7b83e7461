#pragma once

#include "app/views/hud/HudComponent.h"

/// The band of activity buttons along the top, with its fold toggle and its two floating menus.
class UpperGroup : public HudComponent {
protected:
    void onEnter() override;

private:
    void setUnfolded(bool unfolded);

    Ref<Node> upperButtonGroupNode_;
};
