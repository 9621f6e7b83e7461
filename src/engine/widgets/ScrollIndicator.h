#pragma once

#include "engine/scene/Node.h"

/// The slim marks along the right and lower edge of a scroll view that show which part of the content is in
/// sight.
class ScrollIndicator : public Node {
public:
    /// An axis whose `limit` is 0 gets no mark.
    void show(Size view, Vec2 offset, Vec2 limit);

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;

private:
    Vec2 offset_;
    Vec2 limit_;
};
