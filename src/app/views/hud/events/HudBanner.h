#pragma once

#include "engine/scene/Node.h"

/// The switch of one looping banner, low in the middle of the screen or in the nearest room clear of the HUD
/// and the names in the world. Banners that are on together stand above each other and move as one.
class HudBanner {
public:
    explicit HudBanner(std::string_view file) : file_(file) {}

    /// Gives the banner only when this call has made it.
    Node* show();
    void hide();
    void setShown(bool shown);

private:
    std::string_view file_;
    Weak<Node> banner_;
};
