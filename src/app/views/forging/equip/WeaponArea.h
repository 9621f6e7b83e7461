#pragma once

#include "app/views/stage/View.h"

/// The worn weapon over the furnace, with its name, or a note that none is worn.
class WeaponArea : public View {
public:
    WeaponArea();

    /// Draws the weapon again when it, or its look, has changed since the last drawing, or when `always`.
    void reload(bool always);
    /// Where effects play over the weapon.
    Node& weapon() const { return find("node_weapon"); }

private:
    int64_t recogID_ = -1;
    int iconID_ = -1;
};
