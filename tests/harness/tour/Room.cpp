/*
 * Measures how a page fills its height and how a list's edge cuts its rows, both from world boxes.
 * The empty band comes from a sweep up the sorted vertical spans of the content that shows; the
 * cut rows from each row's overlap with the view.
 */
#include "tests/harness/tour/Room.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "tests/harness/tour/Box.h"

namespace {

bool isContent(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !trim(label->getString()).empty();
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Button*>(&node) ||
           dynamic_cast<const ProgressBar*>(&node);
}

Box seenBox(const Node& node, const Node& area) {
    const auto* label = dynamic_cast<const Label*>(&node);
    Box box = Box::of(label ? node.nodeToWorld().apply(label->getTextBox()) : node.getWorldBox());
    // Clipping by `area` itself is left to the last line, which cuts to its box whether or not it
    // clips.
    for (const Node* each = node.getParent(); each && each != &area; each = each->getParent()) {
        if (each->isClippingEnabled()) box = box.within(Box::of(each->getWorldBox()));
    }
    return box.within(Box::of(area.getWorldBox()));
}

}  // namespace

float largestEmptyBand(const Node& area) {
    const Box whole = Box::of(area.getWorldBox());
    std::vector<std::pair<float, float>> spans;
    for (const Ref<Node>& node : Driver::shownBelow(area)) {
        if (node.get() == &area || !isContent(*node)) continue;
        const Box box = seenBox(*node, area);
        if (!box.isEmpty()) spans.emplace_back(box.bottom, box.top);
    }
    std::ranges::sort(spans);
    float largest = 0;
    float reached = whole.bottom;
    // Spans may overlap or nest, so `reached` keeps the highest top so far. In an area from 0 to
    // 100, spans 10-50, 20-30 and 70-95 leave gaps of 10, none, 20 and 5: the result is 20. With
    // no spans it is the whole height.
    for (const auto& [bottom, top] : spans) {
        largest = std::max(largest, bottom - reached);
        reached = std::max(reached, top);
    }
    return std::max(largest, whole.top - reached);
}

std::vector<float> rowsCutByTheView(const ScrollView& list) {
    const Rect view = list.getWorldBox();
    std::vector<float> cut;
    for (const Ref<Node>& row : list.getInnerContainer().getChildren()) {
        const Rect box = row->getWorldBox();
        // A row taller than the view could never stand whole in it.
        if (!row->isVisible() || box.size.height > view.size.height) continue;
        const float shown = box.intersects(view) ? box.intersection(view).size.height : 0;
        // Half a point of slack absorbs rounding: a 40-point row counts as cut from 0.5 to 39.5
        // points shown.
        if (shown >= 0.5f && shown <= box.size.height - 0.5f) cut.push_back(shown);
    }
    return cut;
}
