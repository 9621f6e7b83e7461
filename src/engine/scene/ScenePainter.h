#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

/// Walks a scene in drawing order. It works out transforms only for what moved, and allocates nothing.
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
    };
    using Children = std::span<const Ref<Node>>;

    explicit ScenePainter(Canvas& canvas) : canvas_(canvas), clip_(canvas.clip()) {}
    void visit(Node& node, const Inherited& parent);
    void visitChildren(const Node& node, Children children, const Inherited& inherited);
    void drawSelf(const Node& node, int opacity, bool grey);

    Canvas& canvas_;
    Rect clip_;
};
