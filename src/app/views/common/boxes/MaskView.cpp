/*
 * Puts a mask on the root view under a fixed tag, by which it can be removed without a handle.
 * With no root view, showing still returns a mask, which is then on no screen.
 */
#include "app/views/common/boxes/MaskView.h"

#include "app/Const.h"
#include "app/views/stage/MainView.h"

Ref<MaskView> MaskView::showMaskView() {
    const auto mask = make<MaskView>();
    if (MainView* root = MainView::getInstance())
        root->addChild(mask, ViewZOrder::MaskViewZOrder, ViewTag::MaskViewTag);
    return mask;
}

void MaskView::hideMaskView() {
    if (MainView* root = MainView::getInstance()) root->removeChildByTag(ViewTag::MaskViewTag);
}

void MaskView::onEnter() {
    addLayout("common/MaskView");
}
