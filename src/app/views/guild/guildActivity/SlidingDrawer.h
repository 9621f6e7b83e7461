#pragma once

#include "base/Callback.h"
#include "engine/scene/Node.h"

/// A drawer of the guild's pages: its inner panel slides out of the holder's left edge, to an x of its own
/// width, and back to 0, at 500 points a second. While open the holder takes every touch, so that a touch
/// anywhere on it closes the drawer; the switch, which rides on the inner panel, toggles it. The content
/// shows only while the drawer is out or on its way.
///
///     drawer_ = &SlidingDrawer::in(find("panel_drawer"), find("panel_inner"), find("btn_switch"), ...);
class SlidingDrawer : public Node {
public:
    static constexpr float kPointsPerSecond = 500;

    /// Adds the drawer to `holder`, closed. `arrow`, mirrored while open, and `content` may be null.
    static SlidingDrawer& in(Node& holder, Node& inner, Node& toggleButton, Node* arrow, Node* content);

    SlidingDrawer(Node& inner, Node* arrow, Node* content);

    /// Hears each opening, after the slide has begun.
    void onOpened(Callback<> opened) { opened_ = std::move(opened); }
    void toggle();
    void close();
    bool isOpen() const { return open_; }

private:
    void slideTo(float x);

    Weak<Node> inner_, arrow_, content_;
    Callback<> opened_;
    bool open_ = false;
};
