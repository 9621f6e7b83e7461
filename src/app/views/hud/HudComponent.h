#pragma once

#include "core/Listening.h"
#include "engine/scene/Node.h"

class MainUIView;

/// One duty of the HUD: an unseen child of it, so that its listeners and timers end when the HUD leaves. It
/// sets itself up in `onEnter`, when the HUD's layout stands.
class HudComponent : public Listening<Node> {
protected:
    MainUIView& hud() const;
    /// The root of the HUD's layout.
    Node& root() const;
};
