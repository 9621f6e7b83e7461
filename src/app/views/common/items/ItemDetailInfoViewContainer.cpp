/*
 * Makes the item-detail layer's container on first need, then swaps the view it holds under tag
 * 100 for the new one.
 */
#include "app/views/common/items/ItemDetailInfoViewContainer.h"

#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/stage/UIRootView.h"

namespace {

constexpr int kViewTag = 100;

}  // namespace

void ItemDetailInfoViewContainer::addItemDetailInfoView(const Ref<ItemDetailInfoView>& view) {
    if (!UIRootView::getItemDetailInfoViewContainer()) {
        UIRootView::addItemDetailInfoViewContainer(make<ItemDetailInfoViewContainer>());
    }
    // A guide may have turned the container away.
    if (Node* container = UIRootView::getItemDetailInfoViewContainer()) {
        // The old view goes first, since both carry the same tag.
        container->removeChildByTag(kViewTag);
        container->addChild(view, 0, kViewTag);
    }
}
