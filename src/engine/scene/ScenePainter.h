#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

/// Walks a scene in drawing order. It works out transforms only for what moved, draws again only what
/// changed, copies the rest from the last frame, and allocates nothing. A frame in which nothing changed
/// shows the last one again. A subtree that only moved by whole pixels, drawn whole, copies its drawing
/// moved.
class ScenePainter {
public:
    static void paint(Node& scene, Canvas& canvas);

private:
    /// What a node hands down to its children.
    struct Inherited {
        const Affine& transform;
        bool moved;
        int opacity;
        bool grey;
        /// The children's quads of the last frame are still there: where the parent's began then, and the
        /// frame in which it drew its children.
        bool cached;
        /// The same, where the parent moved: they are still there, but not where they are to be drawn.
        bool known;
        /// The opacity, greyness or clip of the parent or above changed.
        bool restyled;
        int lastStart;
        uint32_t walk;
        /// Where the parent's quads begin in this frame.
        int start;
    };
    using Children = std::span<const Ref<Node>>;

    explicit ScenePainter(Canvas& canvas) : canvas_(canvas), clip_(canvas.limit()) {}
    /// True when something below is to be drawn again next frame.
    bool visit(Node& node, const Inherited& parent);
    bool visitChildren(const Node& node, Children children, const Inherited& inherited);
    bool drawSelf(Node& node, const Inherited& inherited, bool grey);
    /// Whether a node whose transform was `before` moved only by whole pixels, which it then leaves in
    /// `shift_`.
    bool movedByWholePixels(const Affine& before, const Affine& after);

    Canvas& canvas_;
    Rect clip_;
    Vec2 shift_;
};
