#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// The free-VIP and drink panels of the HUD, which stand on the strip's layer.
class StripHostedPanels : public StripWidget {
public:
    /// Whether the drink offer is up.
    bool isDrinkShown() const;

protected:
    void onEnter() override;
};

/// Records a voice message while held, on a phone; on the desktop a tap writes the module switches to the
/// log.
class StripRecordButton : public StripWidget {
protected:
    void onEnter() override;
    void onExit() override;

private:
    Ref<Node> recordBtn_;
};

/// Takes the player to the escort cart, while the task panel shows the cart.
class CartButton : public StripWidget {
protected:
    void onEnter() override;
};
