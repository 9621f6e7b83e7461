/*
 * Lines nodes up in a column or row by the boxes they have now, without resizing them. `place`
 * walks the visible nodes with a running offset from the top left and hands each middle to
 * `centerAt`; `lengthOf` adds up the same sizes and gaps.
 */
#include "engine/widgets/Arrangement.h"

#include <algorithm>

namespace {

float middleAcross(Gravity gravity, float room, float size, float padding) {
    if (gravity == Gravity::Center) return room / 2;
    return gravity == Gravity::Start ? padding + size / 2 : room - padding - size / 2;
}

}  // namespace

float Lineup::lengthOf(const std::vector<Ref<Node>>& nodes) const {
    float length = 0;
    int count = 0;
    for (const Ref<Node>& node : nodes) {
        if (!node->isVisible()) continue;
        const Size size = node->getBoundingBox().size;
        length += horizontal ? size.width : size.height;
        ++count;
    }
    // Three nodes of 10 with gap 2 and padding 5 take 30 + 4 + 10 = 44; with none visible, only
    // the padding is left.
    return length + gap * static_cast<float>(std::max(count - 1, 0)) + 2 * padding;
}

void Lineup::place(const std::vector<Ref<Node>>& nodes, Size room) const {
    float next = padding;
    for (const Ref<Node>& node : nodes) {
        if (!node->isVisible()) continue;
        const Size size = node->getBoundingBox().size;
        const Vec2 fromTopLeft =
            horizontal ? Vec2(next + size.width / 2, middleAcross(gravity, room.height, size.height, padding))
                       : Vec2(middleAcross(gravity, room.width, size.width, padding), next + size.height / 2);
        // Positions count upwards from the bottom, so the distance from the top is turned round.
        centerAt(*node, {fromTopLeft.x, room.height - fromTopLeft.y});
        next += (horizontal ? size.width : size.height) + gap;
    }
}

void centerAt(Node& node, Vec2 point) {
    node.setPosition(node.getPosition() + point - node.getBoundingBox().center());
}
