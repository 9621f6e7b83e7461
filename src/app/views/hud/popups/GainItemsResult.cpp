/*
 * Turns a pushed prize list into a window of item cells, set out in one or two centred rows. The
 * JSON is kept on construction and read when the window opens. Cells are built first and arranged
 * afterwards, because the layout depends on how many records name a known item.
 */
#include "app/views/hud/popups/GainItemsResult.h"

#include <algorithm>
#include <span>

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace {

constexpr int kMostPrizes = 10;
constexpr size_t kMostInOneRow = 5;
constexpr float kCellPitch = 120;
constexpr float kRowPitch = 140;

/// Null for an item that the static data lacks.
Ref<Node> makeCell(const Json& record) {
    const Prize prize = Prize::from(record);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize.id);
    if (!item) return nullptr;
    Ref<Node> cell = loadLayout("csb/common/singleItemInfo.csb");
    Node& slot = cell->find("Node_1");
    PrizeCell::showIn(slot, prize, {.glows = false});
    if (record["hintflag"] == 1) {
        slot.addChild(createTimeline_repeatePlay("csb/Animation/uikuang_all/01.csb")).centerInParent();
    }
    Label& name = cell->find<Label>("Text_1");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    return cell;
}

void addRow(Node& holder, std::span<const Ref<Node>> cells, float y) {
    // Centres the row on x = 0. Three cells stand at -120, 0 and 120, four at -180, -60, 60 and
    // 180.
    float x = -static_cast<float>(std::ssize(cells) - 1) * kCellPitch / 2;
    for (const Ref<Node>& cell : cells) {
        holder.addChild(cell).setPosition({x, y});
        x += kCellPitch;
    }
}

}  // namespace

void GainItemsResult::onRecv_openItem(const Json& prizes) {
    // Anything but a table is ignored, and no window opens.
    if (prizes.isTable()) UIRootView::addServerItemInfoView(make<GainItemsResult>(prizes["prizelist"]));
}

void GainItemsResult::onOpen() {
    addLayout("csb/common/GainItemsResult.csb");
    find("panel_touch_exit").onClick(guarded(&View::close));

    std::vector<Ref<Node>> cells;
    // The limit applies to records, not cells: an unknown item among the first ten is dropped
    // without an eleventh taking its place.
    for (int i = 0; i < std::min(prizeList_.size(), kMostPrizes); ++i) {
        if (Ref<Node> cell = makeCell(prizeList_[i])) cells.push_back(std::move(cell));
    }
    Node& holder = find("node_ani");
    if (cells.size() <= kMostInOneRow) {
        addRow(holder, cells, 0);
        return;
    }
    Node& panel = find("panel_touch");
    panel.setContentSize({panel.getContentSize().width, panel.getContentSize().height + kRowPitch});
    // The panel has just grown by one row's height, so its contents are laid out again.
    panel.doLayout();
    // An odd count puts the extra cell in the second row: seven cells are split into three and
    // four.
    addRow(holder, std::span(cells).first(cells.size() / 2), kRowPitch / 2);
    addRow(holder, std::span(cells).subspan(cells.size() / 2), -kRowPitch / 2);
}
