#include "app/views/common/Placing.h"

#include <algorithm>
#include <cmath>

#include "app/views/stage/UIRootView.h"
#include "base/Signal.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace {

/// The score panels' widths, how far in from each edge a side's column stands, and how wide its texts may be.
constexpr float kScoreWidths[] = {320, 232};
constexpr float kScoreColumns[] = {72, 58};
constexpr float kScoreTexts[] = {124, 100};

/// Widens `box` by what the shown descendants of `node` draw out of it. A node of no area draws nothing.
void uniteDrawn(const Node& node, Rect& box) {
    for (const Ref<Node>& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const Rect own = child->getWorldBox();
        if (own.size.width > 0 && own.size.height > 0) box = box.united(own);
        uniteDrawn(*child, box);
    }
}

/// A row's box as drawn: a name's underline hangs below it.
Rect drawnBox(const Node& row) {
    Rect box = row.getWorldBox();
    uniteDrawn(row, box);
    return box;
}

/// How tall a point of `node`'s own space is on the screen.
float unitOf(const Node& node) {
    const float height = node.getContentSize().height;
    return height > 0 ? node.getWorldBox().size.height / height : 0;
}

void fitToWholeRows(ListView& list, ListEnd end, Node* frame) {
    if (frame) frame->followLayout();
    list.followLayout();
    const float room = list.getWorldBox().size.height;
    trimToWholeRows(list, end);
    const float spare = room - list.getWorldBox().size.height;
    const float unit = frame ? unitOf(*frame) : 0;
    if (spare <= 0 || unit <= 0) return;
    const Size size = frame->getContentSize();
    frame->setContentSize({size.width, std::max(size.height - spare / unit, 0.f)});
    frame->doLayout();
    trimToWholeRows(list, end);
}

}  // namespace

void shapeScoreSides(Node& panel, int form) {
    const float was = panel.getContentSize().width;
    const float width = kScoreWidths[form];
    panel.setContentSize({width, panel.getContentSize().height});
    for (const Ref<Node>& child : panel.getChildren()) {
        const float x = child->getPosition().x;
        if (std::abs(x - was / 2) < 1) {
            child->setPositionX(width / 2);
            continue;
        }
        child->setPositionX(x < was / 2 ? kScoreColumns[form] : width - kScoreColumns[form]);
        if (auto* label = dynamic_cast<Label*>(child.get())) label->setMaxWidth(kScoreTexts[form]);
    }
}

void addOverScreen(Node& parent, const Ref<Node>& view, std::optional<int> z) {
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    // Under a parent that fills the screen the view keeps its constraints, and so follows a resized window.
    if (parent.getWorldBox() != screen) {
        view->setContentSize(screen.size);
        view->setPosition(parent.convertToNodeSpace({}));
    }
    parent.addChild(view, z.value_or(0));
}

void addAsDialog(Node* parent, const Ref<Node>& view, std::optional<int> z) {
    if (parent) {
        addOverScreen(*parent, view, z);
    } else {
        UIRootView::addDialog(view);
    }
}

void fitFrameToList(Node& frame, const ListView& list, float leastHeight, Node& root) {
    fitFrameBySpare(frame, list.getContentSize().height - list.getItemsLength(), leastHeight, root);
}

void growFrameToList(Node& frame, const ListView& list, float mostHeight, Node& root) {
    const float missing = list.getItemsLength() - list.getContentSize().height;
    const float height = std::min(frame.getContentSize().height + missing, mostHeight);
    if (missing <= 0 || height <= frame.getContentSize().height) return;
    frame.setContentSize({frame.getContentSize().width, height});
    root.doLayout();
}

void trimToWholeRows(ListView& list, ListEnd end) {
    const bool atFoot = end == ListEnd::Foot;
    const auto rest = [&] {
        list.refreshView();
        atFoot ? list.scrollToBottom() : list.scrollToTop();
    };
    list.followLayout();
    rest();
    const Rect view = list.getWorldBox();
    // The edge away from the end it rests at, which may cut a row.
    const float edge = atFoot ? view.top() : view.bottom();
    for (const Ref<Node>& item : list.getItems()) {
        if (!item->isVisible()) continue;
        const Rect box = drawnBox(*item);
        if (box.size.height > view.size.height) continue;
        if (box.bottom() >= edge - 0.5f || box.top() <= edge + 0.5f) continue;
        // In the list's own space, the cut row's near edge becomes the list's end.
        const Size size = list.getContentSize();
        const float height =
            atFoot ? std::floor(list.convertToNodeSpace({view.left(), box.bottom()}).y)
                   : size.height - std::ceil(list.convertToNodeSpace({view.left(), box.top()}).y);
        const float anchor = list.getAnchorPoint().y;
        const float y = list.getPosition().y +
                        (atFoot ? -anchor : 1 - anchor) * (size.height - height) * list.getScaleY();
        list.setContentSize({size.width, height});
        list.setPositionY(y);
        rest();
        return;
    }
}

void keepToWholeRows(ListView& list, ListEnd end, Node* frame) {
    fitToWholeRows(list, end, frame);
    Signal<Size>& resized = Director::getInstance().resized;
    resized.disconnect(list);
    resized.connect(list, list.guarded([kept = Weak<ListView>(list), end, frame = Weak<Node>(frame)] {
        const Ref<Node> around = frame.lock();
        if (const Ref<ListView> held = kept.lock()) fitToWholeRows(*held, end, around.get());
    }));
}

void fitFrameBySpare(Node& frame, float spare, float leastHeight, Node& root) {
    const float height = std::max(leastHeight, frame.getContentSize().height - spare);
    if (spare <= 0 || height >= frame.getContentSize().height) return;
    frame.setContentSize({frame.getContentSize().width, height});
    root.doLayout();
}

void setTextRows(Label& label, int rows, float oneRowMost) {
    if (rows <= 1) {
        label.setMaxWidth(oneRowMost);
        label.setAlignment(Align::Left);
        label.setContentSize({});
        return;
    }
    const float oneRow = label.getContentSize().width;
    label.setMaxWidth(0);
    label.setAlignment(Align::Center);
    // A letter more than the even share, so that the last row takes what is left.
    label.setContentSize({std::ceil(oneRow / static_cast<float>(rows)) + label.getFontSize(), 0});
}
