#pragma once

#include "core/Listening.h"
#include "engine/scene/Node.h"

enum class NotifyTag;
class LM_ClickLinkNode;

/// The base of a screen, a page or a panel: a node that fills its parent and can listen. It loads its layout
/// and registers its listeners in `onEnter`; they end when it exits.
class View : public Listening<Node> {
public:
    View();

    Handle onNotify(NotifyTag name, Callback<> listener);
    /// Hears the links tapped in a text of this view, and no other; `LM_CLICK_LINK_NODE` still reaches all.
    Handle onOwnLink(Callback<void(const LM_ClickLinkNode& link)> listener);

    /// Removes the view. Code may go on after it.
    void close() { removeFromParent(); }

protected:
    /// Gives the click sound and a handler (a member function or a `Callback`) to the descendant of that
    /// name.
    template <class F>
    Node& bindClick(std::string_view name, F handler) {
        Node& node = find(name);
        if constexpr (std::is_member_function_pointer_v<F>) {
            node.onClick(Sound::Click, guarded(handler));
        } else {
            node.onClick(Sound::Click, std::move(handler));
        }
        return node;
    }
};
