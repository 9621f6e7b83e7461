#pragma once

#include "app/views/stage/Window.h"
#include "protocol/EquipPos.h"

/// Applies a star scroll from the bag to a worn piece below its stars: the scroll's stars replace the
/// piece's.
class EquipUpStarView : public Window {
public:
    /// The stars of the scroll that the player opened in the bag.
    explicit EquipUpStarView(int stars);

protected:
    void onOpen() override;

private:
    void confirm(EquipPos position);
    void onApplied(const Json& reply);

    int stars_;
};
