#pragma once

#include "engine/scene/Node.h"

/// Straight strokes in the node's colour: `<line>`. Without any, it is a rule along the longer side of its
/// box.
class Line : public Node {
public:
    Line();

    /// In the node's own space.
    void addSegment(Vec2 from, Vec2 to);
    /// Replaces the strokes by a path through `points`.
    void setPoints(const std::vector<Vec2>& points);
    void clear();
    void setThickness(float points);

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;

private:
    struct Segment {
        Vec2 from, to;
    };
    std::vector<Segment> segments_;
    float thickness_ = 1;
};
