/*
 * Turns a scroll offset and its limit into one mark for each axis that can scroll. `show` stores
 * the state and repaints on a change; `draw` lets `markAlong` work out each mark's place and
 * length.
 */
#include "engine/widgets/ScrollIndicator.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace {

constexpr float kThickness = 3;
constexpr float kMargin = 2;
constexpr float kShortest = 20;
constexpr Color kMarkColor = Color::rgb(0xc8963e).withAlpha(130);

struct Span {
    float start, length;
};

// `limit` must be above 0, which `draw` checks. A view of 104 with offset 52 and limit 104 has a
// track of 100, so the mark is 50 long and starts at 27. Overscroll leaves it at the track's end.
Span markAlong(float view, float offset, float limit) {
    const float track = view - 2 * kMargin;
    const float length = std::min(track, std::max(kShortest, track * view / (view + limit)));
    return {kMargin + (track - length) * std::clamp(offset / limit, 0.0f, 1.0f), length};
}

}  // namespace

void ScrollIndicator::show(Size view, Vec2 offset, Vec2 limit) {
    setNaturalSize(view);
    if (offset == offset_ && limit == limit_) return;
    offset_ = offset;
    limit_ = limit;
    repaint();
}

Ref<Node> ScrollIndicator::cloneSelf() const {
    return make<ScrollIndicator>(*this);
}

void ScrollIndicator::draw(Canvas& canvas) const {
    const Size view = getContentSize();
    if (limit_.x > 0) {
        const Span mark = markAlong(view.width, offset_.x, limit_.x);
        canvas.fill({{mark.start, kMargin}, {mark.length, kThickness}}, kMarkColor);
    }
    if (limit_.y > 0) {
        const Span mark = markAlong(view.height, offset_.y, limit_.y);
        // Offsets count down from the top but y points up, so the vertical mark is flipped.
        const Vec2 corner{view.width - kMargin - kThickness, view.height - mark.start - mark.length};
        canvas.fill({corner, {kThickness, mark.length}}, kMarkColor);
    }
}
