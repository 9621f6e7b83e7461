#include "app/views/common/items/ItemGrid.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

namespace {

constexpr int kMaxCells = 5000;
constexpr float kNaturalPitch = ItemGridLook{}.pitch;
constexpr double kDoubleTapSeconds = 0.5;
constexpr int kItemZOrder = 1, kSelectionZOrder = 3;

void fillSlot(ItemFace& slot, const GridCell& cell) {
    slot.show("background", !cell.item);
    slot.show("img_lock", cell.locked && cell.lockText.empty());
    if (auto* label = slot.show<Label>("lab_lock", cell.locked && !cell.lockText.empty())) {
        label->setString(cell.lockText);
    }
    slot.show("img_prohibit", cell.item && cell.marksUnusable && ItemGrid::isUnusable(*cell.item));
    if (!cell.item) return slot.removeChildByTag(ItemGrid::kItemCellTag);

    ItemBriefInfo info = cell.info ? *cell.info : ItemBriefInfo::inBag(cell.item);
    auto* shown = dynamic_cast<ItemBriefInfoView*>(slot.getChildByTag(ItemGrid::kItemCellTag));
    if (shown && shown->info().style == info.style) return shown->update(std::move(info));
    slot.removeChildByTag(ItemGrid::kItemCellTag);
    slot.addChild(make<ItemBriefInfoView>(std::move(info)), kItemZOrder, ItemGrid::kItemCellTag)
        .centerInParent();
}

}  // namespace

ItemGrid& ItemGrid::in(Node& holder, ItemGridLook look) {
    return holder.add<ItemGrid>(holder.getContentSize(), look);
}

bool ItemGrid::isUnusable(const ItemInfo& item) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return !item.suits(player.getCareer(), player.getSex()) ||
           item.getRace() == TItemRace::ITEM_RACE_HEROEQUIP ||
           item.checkCtrlFlag(CtrlFlag::ITEMFLAG_ONLY_HERO);
}

ItemGrid::ItemGrid(Size size, ItemGridLook look) : ScrollView(size), look_(look) {
    setScrollBarEnabled(false);
}

void ItemGrid::reloadData(int count) {
    count = std::clamp(count, 0, kMaxCells);
    if (selected_ >= count) select(-1);
    for (int pos = count; pos < getCellCount(); ++pos) {
        if (slots_[pos]) slots_[pos]->removeFromParent();
    }
    slots_.resize(count);
    updateCells();

    const int rows = (count + look_.columns - 1) / look_.columns;
    setInnerContainerSize({getContentSize().width, static_cast<float>(rows) * look_.pitch});
    for (int pos = 0; pos < count; ++pos) {
        if (slots_[pos]) slots_[pos]->setPosition(centerOf(pos));
    }
    showCellsInSight();
}

void ItemGrid::updateCell(int pos) {
    if (!contains(pos) || !slots_[pos]) return;
    const GridCell cell = source_(pos);
    fillSlot(*slots_[pos], cell);
    if (!cell.item && selected_ == pos) select(-1);
}

void ItemGrid::updateCells() {
    for (int pos = 0; pos < getCellCount(); ++pos) updateCell(pos);
}

Node* ItemGrid::cellAt(int pos) {
    if (!contains(pos)) return nullptr;
    if (!slots_[pos]) {
        const auto slot = make<ItemFace>("common/items/GridSlot");
        slot->setName(fmt::format("cell_{}", pos));
        slot->setAnchorPoint(Anchor::Center);
        slot->setScale(look_.pitch / kNaturalPitch);
        slot->setPosition(centerOf(pos));
        slot->onClick(guarded([this, pos] { tap(pos); }));
        slots_[pos] = addChild(slot);
        updateCell(pos);
    }
    return slots_[pos].get();
}

void ItemGrid::select(int pos) {
    pendingTap_.cancel();
    if (selected_) slots_[*selected_]->removeChildByTag(kSelectionTag);
    selected_.reset();
    if (!cellAt(pos)) return;
    selected_ = pos;
    slots_[pos]->replaceAnimation("csb/Animation/beibaokuang/beibaokuang.csb", kSelectionZOrder,
                                  kSelectionTag);
}

void ItemGrid::scrollToCell(int pos) {
    const int row = pos / look_.columns;
    scrollTo({0, static_cast<float>(row) * look_.pitch});
}

Vec2 ItemGrid::centerOf(int pos) const {
    const Size inner = getInnerContainerSize();
    const float left = std::floor((inner.width - static_cast<float>(look_.columns) * look_.pitch) / 2);
    const Vec2 place = Vec2{pos % look_.columns, pos / look_.columns} + Anchor::Center;
    return {std::floor(left + place.x * look_.pitch), std::ceil(inner.height - place.y * look_.pitch)};
}

void ItemGrid::showCellsInSight() {
    const float top = std::max(getScrollOffset().y, 0.0f);
    const int firstRow = static_cast<int>(top / look_.pitch);
    const int endRow = static_cast<int>(std::ceil((top + getContentSize().height) / look_.pitch));
    for (int pos = firstRow * look_.columns; pos < endRow * look_.columns; ++pos) cellAt(pos);
}

void ItemGrid::tap(int pos) {
    const GridCell cell = source_(pos);
    if (!cell.item) {
        pendingTap_.cancel();
        if (cell.locked) lockedTapped_(pos);
        return;
    }
    const bool second = pendingTap_.isLive() && selected_ == pos;
    select(pos);
    if (second) return doubleTapped_(pos, cell.item);
    if (!doubleTapped_) return tapped_(pos, cell.item);

    pendingTap_ = after(kDoubleTapSeconds, guarded([this, pos, recogID = cell.item->getRecogID()] {
                            const Ref<ItemInfo> item = source_(pos).item;
                            if (item && item->getRecogID() == recogID) tapped_(pos, item);
                        }));
}
