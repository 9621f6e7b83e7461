/*
 * Both accessors need a `MainUIView` as direct parent; another type makes the cast throw
 * `std::bad_cast`.
 */
#include "app/views/hud/HudComponent.h"

#include "app/views/hud/MainUIView.h"

MainUIView& HudComponent::hud() const {
    return dynamic_cast<MainUIView&>(*getParent());
}

Node& HudComponent::root() const {
    return hud().mainUIViewRootLayer();
}
