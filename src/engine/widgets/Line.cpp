/*
 * Draws the stored segments in order, or a single centred stroke along the longer side of the box
 * when there are none. Each change to the segments or the thickness asks for a repaint.
 */
#include "engine/widgets/Line.h"

#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"

Line::Line() {
    applyStyle(*this, "line", "default");
}

void Line::addSegment(Vec2 from, Vec2 to) {
    segments_.push_back({from, to});
    repaint();
}

void Line::clear() {
    segments_.clear();
    repaint();
}

void Line::setThickness(float points) {
    thickness_ = points;
    repaint();
}

void Line::setPoints(const std::vector<Vec2>& points) {
    clear();
    // Four points give three segments. One point or none leaves the list empty, so draw falls back
    // to the rule.
    for (size_t i = 1; i < points.size(); ++i) addSegment(points[i - 1], points[i]);
}

bool Line::configure(const Attribute& attribute) {
    if (attribute.is("thickness")) {
        setThickness(attribute.number());
    } else if (attribute.is("points")) {
        const std::vector<float> numbers = attribute.numbers();
        // Checked before pairs are read, since an odd count would take numbers[i + 1] past the
        // end.
        if (numbers.size() % 2 != 0) throw Error("points come in pairs of numbers");
        std::vector<Vec2> points;
        for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
        setPoints(points);
    } else {
        return Node::configure(attribute);
    }
    return true;
}

Ref<Node> Line::cloneSelf() const {
    return make<Line>(*this);
}

void Line::draw(Canvas& canvas) const {
    for (const Segment& segment : segments_) canvas.line(segment.from, segment.to, thickness_, Color::White);

    const Size size = getContentSize();
    if (!segments_.empty() || size == Size()) return;
    // A box of 200 by 10 gives a reach of 100 across, so the stroke runs from (0, 5) to (200, 5).
    const Vec2 reach = size.width >= size.height ? Vec2(size.width / 2, 0) : Vec2(0, size.height / 2);
    canvas.line(size.center() - reach, size.center() + reach, thickness_, Color::White);
}
