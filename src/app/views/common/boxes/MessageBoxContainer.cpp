/*
 * Keeps a single message box in a shared container, creating the container when there is none.
 * While a guide runs the new box is dropped, and a box already shown stays.
 */
#include "app/views/common/boxes/MessageBoxContainer.h"

#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"

namespace {
constexpr int kBoxTag = 100;
}

void MessageBoxContainer::show(const Ref<Node>& box) {
    if (!UIRootView::getMessageBoxContainer())
        UIRootView::addMessageBoxContainer(make<MessageBoxContainer>());
    auto* container = dynamic_cast<MessageBoxContainer*>(UIRootView::getMessageBoxContainer());
    if (container && !View_Guide::isGuide()) container->addMessageBoxInfoView(box);
}

void MessageBoxContainer::addMessageBoxInfoView(const Ref<Node>& box) {
    // The shared tag finds the previous box; it must go before the new one takes the tag.
    removeChildByTag(kBoxTag);
    addChild(box, 0, kBoxTag);
}
