#pragma once

#include "engine/scene/Node.h"

/// The switch of one looping banner, low in the middle of the screen and behind the HUD's widgets. Banners
/// that are on together stand above each other.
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
