#include "app/views/common/Placing.h"

#include <algorithm>

#include "app/views/stage/UIRootView.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"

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
    const float spare = list.getContentSize().height - list.getItemsLength();
    const float height = std::max(leastHeight, frame.getContentSize().height - spare);
    if (spare <= 0 || height >= frame.getContentSize().height) return;
    frame.setContentSize({frame.getContentSize().width, height});
    root.doLayout();
}
