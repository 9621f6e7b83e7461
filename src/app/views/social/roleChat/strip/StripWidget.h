#pragma once

#include "core/Listening.h"
#include "engine/scene/Node.h"

class ChatMsgView;

/// One widget of the chat strip's layer: an unseen child of the strip, so that its listeners and timers end
/// when the strip leaves. It sets itself up in `onEnter`, when the strip's layout stands.
class StripWidget : public Listening<Node> {
protected:
    ChatMsgView& strip() const;
    /// The root of the strip's layout, "Panel_1".
    Node& root() const;
};
