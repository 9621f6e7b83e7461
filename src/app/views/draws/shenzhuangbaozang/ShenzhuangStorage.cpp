/*
 * Shows the draw storage group as a paged grid and sends the requests that take its pieces out,
 * tidy them or open the decompose window. The class keeps no items itself: cellAt reads the player
 * model afresh for a position, so a change is shown by refreshing cells. The buttons leave the
 * grid alone; the item-group events redraw it, and their handlers first drop events of other
 * groups. capacity_ is read once in onEnter, and it bounds the filled cells, the count label and
 * takeAll.
 */
#include "app/views/draws/shenzhuangbaozang/ShenzhuangStorage.h"

#include <fmt/core.h>

#include "app/conf/Conf.h"
#include "app/views/character/roleBag/ResolveItemView.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/stage/HotPoints.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "protocol/LocalMsgID.h"
#include "protocol/messages/Item.h"

namespace {

constexpr STORAGE_TYPE kGroup = STORAGE_TYPE::EQUIPDRAW;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

// Asks for the pieces with these IDs to be moved to the bag, in a single request. An empty list
// sends nothing, so takeAll can call this on an empty storage.
void take(std::vector<int64_t> recogIDs) {
    if (!recogIDs.empty())
        player().doAction_GroupItem_operator(kGroup, STORAGE_OP::OP_TakeBag, std::move(recogIDs));
}

}  // namespace

// The first row with a matching id decides. The table is scanned from the start on each call, and
// cellAt calls this for each filled cell.
int ShenzhuangStorage::glowOf(int itemID) {
    for (const Json& row : conf()["EquipLuckDraw_Effect_Show"]) {
        if (row["id"].toInt() == itemID) return row["effect"].asInt();
    }
    return 0;
}

void ShenzhuangStorage::onEnter() {
    addLayout("csb/shenzhuang/shenzhuangBagView.csb");
    capacity_ = player().getGoupCapacity(kGroup);
    grid_ = &ItemGrid::in(find("ScrollView_sto"), {.columns = 6, .pitch = 72, .pageSize = kPageSize});
    grid_->onFillCell(guarded(&ShenzhuangStorage::cellAt));
    grid_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item); }));
    grid_->onPageShown(guarded([this](int page) {
        // The grid counts pages from 0, the label from 1.
        find<Label>("lab_page").setString(fmt::format("{}/{}", page + 1, grid_->getPageCount()));
    }));
    // Whole pages, so that the last one shows its empty cells.
    const int pages = std::max((capacity_ + kPageSize - 1) / kPageSize, 1);
    // The page count is rounded up and is at least 1. With a capacity of 40, (40 + 35) / 36 gives
    // 2 pages and so 72 cells, of which 40 to 71 lie past the capacity and stay empty.
    grid_->reloadData(pages * kPageSize);
    find<Label>("lab_page").setString(fmt::format("1/{}", grid_->getPageCount()));
    bindClick("btn_yjtq", &ShenzhuangStorage::takeAll);
    bindClick("btn_plfj", &ShenzhuangStorage::openDecompose);
    bindClick("btn_tipy", [] { player().doAction_GroupItem_tidy(kGroup); });
    using enum LocalMsgID;
    // The handlers use grid_, so they are registered after it is built. Adding and removing pass
    // true because they change how many pieces wait, which the storage tab's red dot depends on;
    // an update passes false.
    onLocal<LM_ItemGroupChanged>(LM_ITEMGROUP_ADD, guarded([this](const LM_ItemGroupChanged& change) {
                                     onGroupChanged(change, true);
                                 }));
    onLocal<LM_ItemGroupChanged>(LM_ITEMGROUP_REMOVE, guarded([this](const LM_ItemGroupChanged& change) {
                                     onGroupChanged(change, true);
                                 }));
    onLocal<LM_ItemGroupChanged>(LM_ITEMGROUP_UPDATE, guarded([this](const LM_ItemGroupChanged& change) {
                                     onGroupChanged(change, false);
                                 }));
    onLocal<LM_ItemGroupChanged>(LM_ITEMGROUP_TIDY, guarded([this](const LM_ItemGroupChanged& change) {
                                     if (change.getGroupID() != kGroup) return;
                                     // Tidying can move any piece, so all cells are refreshed
                                     // instead of a list of positions.
                                     grid_->updateCells();
                                     showCount();
                                     HotPoints::getInstance().forceUpdateAllHotPoint();
                                 }));
    showCount();
    HotPoints::getInstance().forceUpdateAllHotPoint();
}

GridCell ShenzhuangStorage::cellAt(int pos) const {
    // Positions from capacity_ on are the padding of the last page, and the model is not asked
    // about them.
    const Ref<ItemInfo> item = pos < capacity_ ? player().getGroupItemInfoWithPos(kGroup, pos) : nullptr;
    if (!item) return {};
    ItemBriefInfo info = ItemBriefInfo::inBag(item);
    info.job = Job::JOB_NONE;
    // A better piece that the character cannot wear yet shows the same arrow as one it can.
    if (info.compCombat == ItemVerdict::BetterLater) info.compCombat = ItemVerdict::Better;
    return {.item = item, .info = info, .marksUnusable = false, .glow = glowOf(item->getItemID())};
}

void ShenzhuangStorage::onGroupChanged(const LM_ItemGroupChanged& change, bool recount) {
    // Other groups have pages of their own.
    if (change.getGroupID() != kGroup) return;
    for (const int pos : change.getPosVec()) {
        // Positions outside the grid are skipped, so the grid is never asked to refresh a cell it
        // lacks.
        if (pos >= 0 && pos < grid_->getCellCount()) grid_->updateCell(pos);
    }
    showCount();
    if (recount) HotPoints::getInstance().forceUpdateAllHotPoint();
}

void ShenzhuangStorage::showCount() {
    find<Label>("lab_count")
        .setString(fmt::format("{}/{}", player().getGoupItemList(kGroup).getItemCount(), capacity_));
}

void ShenzhuangStorage::showDetails(const Ref<ItemInfo>& tapped) {
    // Looked up again by its ID, since the piece may have left the storage after the cell was
    // drawn; in that case no dialog opens.
    const Ref<ItemInfo> item = player().getGroupItemInfoWithRecogID(kGroup, tapped->getRecogID());
    if (!item) return;
    const int64_t recogID = item->getRecogID();
    // The button keeps the ID alone, not the item or this view, so it doesn't depend on the tab
    // still being there when pressed.
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(ItemDetailRequest::forMainPlayer(
        item, {{.buttonTitle = "提  取", .buttonCallback = unowned([recogID] { take({recogID}); })}}));
}

void ShenzhuangStorage::takeAll() {
    std::vector<int64_t> recogIDs;
    // Walks positions, not grid cells, so pieces on pages that were not opened are included.
    for (int pos = 0; pos < capacity_; ++pos) {
        if (const Ref<ItemInfo> item = player().getGroupItemInfoWithPos(kGroup, pos))
            recogIDs.push_back(item->getRecogID());
    }
    take(std::move(recogIDs));
}

void ShenzhuangStorage::openDecompose() {
    const Ref<Node> host = host_.lock();
    // The window is added only if it was created and the host still exists.
    if (const Ref<ResolveItemView> window = ResolveItemView::create(ResolveSource::DrawStorage);
        window && host) {
        addOverScreen(*host, window);
    }
}
