/*
 * Shows a chosen entry in a field and keeps the list of entries in a separate popup node. The
 * popup is attached to the running scene while open, and having a parent is what marks it as open.
 * Rows are built on first entering the scene; picking one stores the index, updates the field,
 * closes the popup and calls back, in that order.
 */
#include "app/views/common/DropDownListView.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace {
constexpr int kPopupZOrder = 1000;
}

DropDownListView::DropDownListView(int style) {
    const Ref<Node> layout =
        loadLayout(fmt::format("csb/common/DropDownList{}.csb", std::clamp(style, 1, 3)));
    setContentSize(layout->getContentSize());
    addChild(layout).centerInParent();
    for (const char* name : {"Image_BG", "Button_DropDown"}) {
        find(name).onClick(guarded([this] { setOpen(!popup_->getParent()); }));
    }

    itemListView_ = find<ListView>("ListView_Content");
    itemListView_->setContentSize(itemListView_->getContentSize());
    itemListView_->moveTo(*popup_);
    itemListView_->onItemSelected(guarded(&DropDownListView::setSelectedIndex));
    // A touch elsewhere closes the list, and still reaches what it was meant for.
    popup_->setTouchListener({.began = guarded([this](const Touch& touch) {
                                  // A touch on the field is left to its own buttons: if it closed
                                  // the list here, the click that follows would open it again.
                                  if (!hitTest(touch.location)) setOpen(false);
                                  return false;
                              }),
                              .swallow = false});
}

void DropDownListView::onEnter() {
    // `buildRows` takes the template cell out, so rows are built only once. Entries and a maximum
    // height must therefore be set before the first entry.
    if (seek("Panel_Cell")) buildRows();
    showSelection();
}

void DropDownListView::buildRows() {
    const Ref<Node> cell = find("Panel_Cell");
    cell->removeFromParent();
    for (const std::string& entry : listItemInfo_) {
        itemListView_->pushBackItem(cell->clone()).find<Label>("Text_Content").setString(entry);
    }
    const auto [width, layoutHeight] = itemListView_->getContentSize();
    const float rowsHeight = cell->getContentSize().height * static_cast<float>(listItemInfo_.size());
    // Five rows of 36 need 180, which a maximum of 120 cuts to 120; two rows take just 72.
    itemListView_->setContentSize({width, std::min(rowsHeight, maxHeight_ > 0 ? maxHeight_ : layoutHeight)});
}

void DropDownListView::setSelectedIndex(int index) {
    selectedIndex_ = index;
    // Outside the scene the index is only stored, and `onEnter` checks and shows it later.
    if (!isRunning()) return;
    showSelection();
    setOpen(false);
    callback_(selectedIndex_);
}

void DropDownListView::showSelection() {
    // An empty list also gives index 0, with an empty text.
    if (selectedIndex_ < 0 || selectedIndex_ >= std::ssize(listItemInfo_)) selectedIndex_ = 0;
    find<Label>("Text_CurSelected").setString(listItemInfo_.empty() ? "" : listItemInfo_[selectedIndex_]);
}

void DropDownListView::setOpen(bool open) {
    // Removed in either case, so an open popup is never added a second time.
    popup_->removeFromParent();
    if (!open) return;
    const Rect field = getWorldBox();
    // The bottom of the field is the room below it. At 200, a list 180 high hangs down to 20; at
    // 100 it does not fit, and rises from the field's top.
    const bool fitsBelow = field.bottom() >= itemListView_->getContentSize().height;
    itemListView_->setAnchorPoint(fitsBelow ? Anchor::TopLeft : Anchor::BottomLeft);
    itemListView_->setPosition({field.left(), fitsBelow ? field.bottom() : field.top()});
    // As a child of the scene, the popup does not leave with this field, which is why `onExit`
    // closes it.
    Director::getInstance().getRunningScene()->addChild(popup_, kPopupZOrder);
}
