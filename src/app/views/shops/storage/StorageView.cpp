/*
 * Shows the bag and the warehouse in one window and moves items between them. A double tap or the
 * button in an item's detail sends the server a request; the cells are redrawn when item messages
 * arrive, not when the request goes out. The two grids are built together, once the warehouse's
 * maximum capacity is known, so handlers that can run earlier test the grid pointers first. Locked
 * warehouse cells take their kind and text from a lock table that is rebuilt whenever the
 * warehouse's capacity changes.
 */
#include "app/views/shops/storage/StorageView.h"

#include "app/ConstColors.h"
#include "app/models/BagCapacityCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Labels.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Character.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using enum LocalMsgID;
using enum ModuleID;
constexpr double kTidyDelay = 0.1;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

BagCapacityCache& capacities() {
    return MainPlayerModelEx::getInstance().bag();
}

std::vector<ColoredText> hint(const char* verb) {
    return {{"双击装备快速", GameColorDefine::Color_4},
            {verb, GameColorDefine::Color_6},
            {"装备", GameColorDefine::Color_4}};
}

// An empty position gives a null item and so an unmarked cell. The mark has to be worked out
// before the item is moved into the result, since the move leaves the reference unusable for the
// race check.
GridCell cellOf(Ref<ItemInfo> item) {
    // Hero pieces are kept for heroes, so they are never marked as not for the player.
    const bool marks = item && item->getRace() != TItemRace::ITEM_RACE_HEROEQUIP;
    return {.item = std::move(item), .marksUnusable = marks};
}

void sendTidyBag() {
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_OVERLAP_ITEM, CM_OverlapItem::create());
}

}  // namespace

StorageView::StorageView() : Window({.underGuide = UnderGuide::Close}) {}

// Checks the side that receives the item: a bag item needs room in the warehouse, a warehouse item
// needs room in the bag. When that side is full, only a tip appears and nothing is sent. Otherwise
// the request carries just the item's recog ID, and no local list is touched here.
void StorageView::doAction_popOrpush(const ItemInfo& item, bool isBagItem) {
    if (isBagItem && player().getIsStorageFull()) return showTip("仓库已满，请清理后再操作。");
    if (!isBagItem && player().getIsBagFull()) return showTip("背包已满，请清理后再操作。");
    const auto request = CM_StorageItemOper::create();
    request->setItemRecogID(item.getRecogID());
    NetManager::getInstance().sendMsgToGameServer(
        isBagItem ? ClientMsgID::CM_STORAGEITEM_ADD : ClientMsgID::CM_STORAGEITEM_DEL, request);
}

void StorageView::onOpen() {
    addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .pathTitle = "image/textures/ViewTitles/ui_storage_title_1.png"},
        "csb/storage/storageView.csb", "panel_main"));
    Label_setColorString(find<Label>("panel_bag/lab_panelTips"), hint("寄存"));
    Label_setColorString(find<Label>("panel_storage/lab_panelTips_0"), hint("取出"));
    find("panel_bag/btn_TidyUp").onClick(Sound::Click, sendTidyBag);
    bindClick("panel_storage/btn_TidyUp", &StorageView::onStorageTidyUpButtonClicked);
    // Must exist before the grids are built, because both of them are handed this same object.
    taps_ = make<PendingTap>(*this);
    refreshTidyButtons();
    // Listening starts before the query below is sent, so that its reply finds a handler.
    listen();

    // Without the warehouse's rules the grids would have no size: they are asked for, and built on arrival.
    if (capacities().getStorageMaxCapacity() > 0) {
        buildGrids();
    } else {
        JsonMsg_postToGameServer(MODULE_ID_EXTEND_CAPACITY,
                                 EXTEND_CAPACITY_FUNCID::QUERY_STORAGE_EXTENDCONFIG);
    }
}

void StorageView::listen() {
    onReply(MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::QUERY_STORAGE_EXTENDCONFIG, guarded([this] {
                // The reply may come when the grids already stand, and building again would set
                // them up twice. A maximum that is still zero leaves the window without grids.
                if (!bag_ && capacities().getStorageMaxCapacity() > 0) buildGrids();
            }));
    // Each message names one position, so only that cell is redrawn. The buttons are refreshed as
    // well, since an added or deleted item can take a side from empty to filled or back.
    for (const LocalMsgID id : {LM_ADD_BAGITEM, LM_BAGITEM_UPDATE, LM_DEL_BAGITEM, LM_TIDY_BAGITEM}) {
        onLocal<LM_ItemChanged>(id, guarded([this](const LM_ItemChanged& change) {
                                    if (bag_) bag_->updateCell(change.getPos());
                                    refreshTidyButtons();
                                }));
    }
    for (const LocalMsgID id : {LM_ADD_STORAGEITEM, LM_STORAGEITEM_UPDATE, LM_DEL_STORAGEITEM}) {
        onLocal<LM_ItemChanged>(id, guarded([this](const LM_ItemChanged& change) {
                                    if (storage_) storage_->updateCell(change.getPos());
                                    refreshTidyButtons();
                                }));
    }
    // The server's merge has ended: the player model now tidies its own bag list. Tidying can
    // affect more than one position, so all cells are redrawn instead of a single one.
    onNet(NetMsgID::SM_OVERLAP_ITEM_END, guarded([this] {
              player().tidyUpBagItem();
              if (bag_) bag_->updateCells();
          }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &StorageView::onIntValue);
}

void StorageView::buildGrids() {
    // Setting this pointer also marks the grids as built for the handlers in listen and for
    // onIntValue.
    bag_ = &ItemGrid::in(find("panel_bag/scroll_bag"), {.columns = kColumns, .pitch = kPitch});
    bag_->onFillCell(guarded(&StorageView::bagCell));
    bag_->shareTaps(taps_, kBagGrid);
    bag_->onItemTapped(
        guarded([this](int, const Ref<ItemInfo>& item) { singleHitStorageorBag(item, true); }));
    // The callback uses nothing of the window, only the item and a function that needs no
    // instance, so it goes without the guard that the callbacks capturing this have.
    bag_->onItemDoubleTapped(
        unowned([](int, const Ref<ItemInfo>& item) { doAction_popOrpush(*item, true); }));
    bag_->onLockedTapped([](int) {});
    // The larger number wins, so no open cell is left out: with a maximum of 100 and a capacity of
    // 120, 120 cells are drawn. With a capacity of 40, positions 40 to 99 are drawn locked.
    bag_->reloadData(std::max(capacities().getBagMaxCapacity(), player().getBagCapacity()));

    storage_ = &ItemGrid::in(find("panel_storage/scroll_storage"), {.columns = kColumns, .pitch = kPitch});
    storage_->onFillCell(guarded(&StorageView::storageCell));
    storage_->shareTaps(taps_, kStorageGrid);
    storage_->onItemTapped(
        guarded([this](int, const Ref<ItemInfo>& item) { singleHitStorageorBag(item, false); }));
    storage_->onItemDoubleTapped(
        unowned([](int, const Ref<ItemInfo>& item) { doAction_popOrpush(*item, false); }));
    // Only a cell that ingots open sends a request. Cells waiting for a level or a VIP level
    // ignore the tap; their text already tells what they need.
    storage_->onLockedTapped(guarded([this](int pos) {
        if (locks_.kindAt(pos) == StorageLock::YB)
            JsonMsg_postToGameServer(MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::REQ_STORAGE_EXTEND);
    }));
    // Has to be set before the call below, which uses it both to count the locks and to size the
    // grid.
    storageCells_ = std::max(capacities().getStorageMaxCapacity(), player().getStorageCapacity());
    updateStoragePageCapacity();

    // The bag is merged through the server first, then the warehouse sorted here.
    after(kTidyDelay, sendTidyBag);
    after(2 * kTidyDelay, guarded(&StorageView::onStorageTidyUpButtonClicked));
}

// Runs when the grids are built and again when the warehouse's space changes. It needs the
// warehouse grid to exist.
void StorageView::updateStoragePageCapacity() {
    const Json config = Json::object({{"LevelExtend", capacities().getStorageLevelExtendConfigInfo()},
                                      {"VipExtend", capacities().getStorageVipExtendConfigInfo()},
                                      {"LevelExtendMaxNum", capacities().getStorageLevelExtendMaxNum()},
                                      {"VipExtendMaxNum", capacities().getStorageVipExtendMaxNum()}});
    // The locks are replaced before the reload, because storageCell reads its text from them while
    // the grid fills its cells.
    locks_ = StorageLocks(config, player().getStorageCapacity(), storageCells_, player().getLevel(),
                          MainPlayerModelEx::getInstance().vip().getFreeVIPCurLv());
    storage_->reloadData(storageCells_);
}

GridCell StorageView::bagCell(int pos) const {
    if (pos < player().getBagCapacity()) return cellOf(player().getBagItemInfoWithPos(pos));
    return {.locked = true};
}

// Positions below the current capacity show their item or stay empty; the rest are locked. An
// ingot cell is locked with an empty text, since labelAt only words level and VIP locks.
GridCell StorageView::storageCell(int pos) const {
    if (pos < player().getStorageCapacity()) return cellOf(player().getStorageItemInfoWithPos(pos));
    return {.locked = true, .lockText = locks_.labelAt(pos)};
}

// The button keeps the item's recog ID and not the item itself, and looks it up again in the same
// side's list when pressed. If the item has left that side while its detail was open, the lookup
// gives nothing and no request is sent.
void StorageView::singleHitStorageorBag(const Ref<ItemInfo>& item, bool isBagItem) const {
    const int64_t recogID = item->getRecogID();
    ItemDetailButton move{.buttonTitle = isBagItem ? "寄  存" : "取  出",
                          .buttonCallback = unowned([recogID, isBagItem] {
                              const Ref<ItemInfo> current =
                                  isBagItem ? player().getBagItemInfoWithRecogID(recogID)
                                            : player().getStorageItemList().getItemInfoWithRecogID(recogID);
                              if (current) doAction_popOrpush(*current, isBagItem);
                          })};
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
        ItemDetailRequest::forMainPlayer(item, {std::move(move)}));
}

void StorageView::onIntValue(const SM_IntValueChanged& change) {
    // Changes of other objects are ignored. Testing the bag's grid covers the warehouse's too, as
    // both are made in the same call, and updateStoragePageCapacity uses the latter without a test
    // of its own.
    if (change.getObjID() != player().getObjID() || !bag_) return;
    // The bag's grid already has cells up to its maximum, so a redraw is enough: when the capacity
    // goes from 40 to 45, positions 40 to 44 turn from locked to open. The warehouse also needs
    // its locks counted anew.
    if (change.getType() == IntValueType::INTVALUE_BAG_SPACE) bag_->updateCells();
    if (change.getType() == IntValueType::INTVALUE_STORE_SPACE) updateStoragePageCapacity();
}

// Called once on opening and after each item message, so the buttons follow the lists even before
// the grids are built.
void StorageView::refreshTidyButtons() {
    // A side that holds nothing has nothing to merge or sort.
    const std::pair<const char*, const ItemList*> sides[] = {
        {"panel_bag/btn_TidyUp", &player().getBagItemList()},
        {"panel_storage/btn_TidyUp", &player().getStorageItemList()}};
    for (const auto& [path, items] : sides) {
        auto& button = find<Button>(path);
        const bool any = items->getItemCount() > 0;
        button.setEnabled(any);
        button.setBright(any);
    }
}

// Sorts in the player model without sending anything, unlike the bag's button, which asks the
// server and waits for its end message. The redraw therefore follows at once. The button is bound
// before the grids exist, hence the test.
void StorageView::onStorageTidyUpButtonClicked() {
    player().tidyUpStorageItem();
    if (storage_) storage_->updateCells();
}
