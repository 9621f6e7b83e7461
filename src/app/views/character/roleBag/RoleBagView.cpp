/*
 * Shows the player's bag as a grid with its locked cells and leads to composing, tidying,
 * decomposing and the storage. Each cell is filled on demand by cellAt from the player model and
 * from locks_, so listeners only have to ask the grid for an update. reloadCells rebuilds locks_
 * and the grid together when the capacity or the rules of extension change. The state shared by
 * the static functions, the open bag and the item last shown, lives in BagState.
 */
#include "app/views/character/roleBag/RoleBagView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/BagCapacityCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/character/roleBag/BagItemMenu.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using enum LocalMsgID;
using enum ModuleID;

constexpr int kCellsPerPage = 25;
constexpr float kCellPitch = 83, kCellGap = 8;
constexpr double kLimitTipSeconds = 5;
constexpr const char* kResolveGuide = "guide_resolveItem_1";
constexpr const char* kResolveTarget = "btn_resolveItem";

// The bag is held weakly so that this state does not keep a closed view alive. The item is held
// strongly and is not cleared on exit, so it outlasts the view.
struct BagState : Object {
    Weak<RoleBagView> openBag;
    Ref<ItemInfo> currentItem;
};

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

int positionOf(const ItemInfo& item) {
    return player().getBagItemList().getItemPosWithRecogID(item.getRecogID());
}

void confirm(std::string question, Callback<> action) {
    MessageBoxView::showMessageBoxView(
        {.text = std::move(question), .buttonsInfo = cancelAndConfirm(std::move(action))}, nullptr, {},
        /*useContainer=*/true);
}

// Asks first, since one request composes everything in the bag.
void showTipWithCompose() {
    confirm("是否将背包内可合成道具全部合成到最高等级", [] {
        JsonMsg_postToGameServer(MODULE_ID_BAGITEM_COMPOSE, BAGITEM_COMPOSE_FUNCID::FUNC_COMPOSE_ALL,
                                 Json::object({{"composetype", ItemComposeType::ALL}}));
    });
}

}  // namespace

std::vector<std::string> RoleBagView::guides() {
    return {"guide_equipItem_1", "guide_equipItem_2", kResolveGuide};
}

void RoleBagView::doAction_findGuideItem(std::string_view guideTag, std::string_view widgetName, int itemID) {
    const Ref<RoleBagView> bag = gameInstance<BagState>().openBag.lock();
    const Ref<ItemInfo> item = player().getBagItemInfoWithItemID(itemID);
    // Does nothing while no bag is open or the player lacks the item.
    if (!bag || !item) return;
    const int pos = positionOf(*item);
    // The cell is handed to the guide only after the grid has scrolled to it; a position outside
    // the open cells registers nothing.
    if (bag->jumpToBagPos(pos))
        View_Guide::registerGuideWidget_click(*bag->grid_->cellAt(pos), guideTag, widgetName);
}

void RoleBagView::showbagItemInfo(const Ref<ItemInfo>& item) {
    gameInstance<BagState>().currentItem = item;
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
        ItemDetailRequest::forMainPlayer(item, bagItemMenu(item)));
}

Ref<ItemInfo> RoleBagView::getCurSeledItemInfo() {
    return gameInstance<BagState>().currentItem;
}

void RoleBagView::onEnter() {
    gameInstance<BagState>().openBag = this;
    // Sorting moves the items, so the one to warn about is looked up first.
    const Ref<ItemInfo> expiring = player().getBagItemInfoWithPos(expiringPos_.value_or(-1));
    // Done before the grid exists, so the first fill already shows the sorted order.
    player().tidyUpBagItem();
    JsonMsg_postToGameServer(MODULE_ID_PET, PET_FUNCID::FUNC_SEND_ALL_PET_INFO);

    addLayout("csb/roleBag/roleBagView.csb");
    bindButtons();
    buildGrid();
    listen();

    for (const std::string& guide : guides()) View_Guide::postGuideEvent(guide, "openRoleBagView");
    View_Guide::registerGuideWidget_click(find("Button_PLFJ"), kResolveGuide, kResolveTarget);
    // The tip finds the item's new position by its ID, as expiringPos_ is out of date after the
    // sorting. It needs the grid and is left out when the bag is full.
    if (expiring && !player().getIsBagFull()) showLimitTips(*expiring);
}

void RoleBagView::onExit() {
    // Another bag may have opened and registered itself before this one leaves; its entry must not
    // be wiped.
    if (Weak<RoleBagView>& open = gameInstance<BagState>().openBag; open.lock().get() == this) open = {};
    View_Guide::unregisterGuideWidget(kResolveGuide, kResolveTarget);
}

void RoleBagView::bindButtons() {
    bindClick("Button_YJHC", showTipWithCompose);
    bindClick("Button_TidyUp", [] {
        // The server merges the stacks first. The local sorting follows when SM_OVERLAP_ITEM_END
        // arrives, as set up in listen.
        NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_OVERLAP_ITEM, CM_OverlapItem::create());
    });
    bindClick("Button_PLFJ", [] {
        JsonMsg_postToGameServer(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_OPEN_BATCH_DECOMPOSE);
        View_Guide::postGuideEvent(kResolveGuide, "waitOpenWindow_ResolveItemView");
    });
    bindClick("Button_CK",
              [] { JsonMsg_postToGameServer(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_OPEN_QUICKSTORAGE); });
}

void RoleBagView::buildGrid() {
    // 75-point cells, 8 apart, with 8 above the first row and below the last.
    grid_ = ItemGrid::in(find("scroll_bag"), {.pitch = kCellPitch, .gap = kCellGap});
    grid_->onFillCell(guarded(&RoleBagView::cellAt));
    grid_->onItemTapped(guarded([this](int /*pos*/, const Ref<ItemInfo>& item) {
        showbagItemInfo(item);
        removeLimitTips();
    }));
    grid_->onLockedTapped(guarded([this](int pos) {
        // Cells that wait for a level or a VIP level carry a label and are not for sale, so a tap
        // on them does nothing.
        if (locks_.isForSale(pos)) showTipsWithYB();
    }));
    // Last, because the reload fills cells through the callback set above.
    reloadCells();
}

void RoleBagView::listen() {
    for (const LocalMsgID id : {LM_BAGITEM_UPDATE, LM_ADD_BAGITEM, LM_DEL_BAGITEM, LM_TIDY_BAGITEM}) {
        // The position from the message is enough: the grid asks cellAt for the present content,
        // whether the item was added, changed or removed.
        onLocal<LM_ItemChanged>(
            id, guarded([this](const LM_ItemChanged& change) { grid_->updateCell(change.getPos()); }));
    }
    // The arrows on the cells compare with what is worn.
    for (const LocalMsgID id : {LM_ADD_EQUIP, LM_DEL_EQUIP})
        onLocal(id, guarded([this] { grid_->updateCells(); }));

    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &RoleBagView::intValueChanged);
    onNet(NetMsgID::SM_OVERLAP_ITEM_END, [] { player().tidyUpBagItem(); });
    onReply(MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::QUERY_BAG_EXTENDINFO,
            &RoleBagView::onExtendInfo);
}

void RoleBagView::reloadCells() {
    MainPlayerModelEx& model = MainPlayerModelEx::getInstance();
    // Must precede the reload, as cellAt reads the locks while the grid is filled.
    locks_ = BagLocks(model.bag().getBagExtendConfigInfo(), model.bag().getBagExtendChangeInfo(),
                      player().getBagCapacity(), model.vip().getFreeVIPCurLv());
    // The larger of the two counts is used, so a capacity beyond the configured maximum still
    // shows all of its cells.
    grid_->reloadData(std::max(model.bag().getBagMaxCapacity(), player().getBagCapacity()));
}

GridCell RoleBagView::cellAt(int pos) const {
    // With a capacity of 50, two labels and five cells for sale, positions 0 to 49 show items, 50
    // and 51 a label, 52 to 56 a lock without text, and later ones stay blank.
    if (pos < player().getBagCapacity()) return {.item = player().getBagItemInfoWithPos(pos)};
    std::string label = locks_.labelAt(pos);
    // The order of the fields matters: the label is tested before it is moved into lockText.
    return {.locked = !label.empty() || locks_.isForSale(pos), .lockText = std::move(label)};
}

void RoleBagView::intValueChanged(const SM_IntValueChanged& change) {
    // The message names the object and the kind of value it concerns; only the player's own bag
    // space changes the grid.
    if (change.getObjID() == player().getObjID() && change.getType() == IntValueType::INTVALUE_BAG_SPACE)
        reloadCells();
}

void RoleBagView::onExtendInfo(const Json& data) {
    // Too few ingots open the dialog for the missing resource and leave the grid as it is; any
    // other answer reloads it.
    if (data["AckCode"] == AckCode::YBLess)
        return showLessResDialog(LessResErrorCode::Less_YuanBao, "", false);
    reloadCells();
}

bool RoleBagView::jumpToBagPos(int pos) {
    // Locked cells are refused too, since the capacity bounds the range as well as the grid's
    // size.
    if (pos < 0 || pos >= std::min(player().getBagCapacity(), grid_->getCellCount())) return false;
    // Scrolls to the start of the page of 25 that holds the cell: position 37 goes to 25.
    grid_->scrollToCell(pos - pos % kCellsPerPage);
    return true;
}

void RoleBagView::showLimitTips(const ItemInfo& item) {
    const int pos = positionOf(item);
    // The jump comes before the measuring below, because scrolling moves the cell.
    if (!jumpToBagPos(pos)) return;
    Node& hint = find("img_bg");
    // The item's name is escaped so that its characters cannot be read as markup.
    hint.find<RichText>("panel").setString(
        fmt::format("<font size='15' color='0xFFA524'>【</font><font size='15' color='{}'>{}</font>"
                    "<font size='15' color='0xFFA524'>】还有1小时就要过期了哦，快去使用吧！</font>",
                    c4bToHexStr(EquipColor(item.getQuality())), RichText::escape(item.getName())));

    // It stands on the cell, and leans towards the middle of the grid so that it stays on the screen.
    const Node& cell = *grid_->cellAt(pos);
    const Size size = cell.getContentSize();
    const Vec2 top =
        hint.getParent()->convertToNodeSpace(cell.convertToWorldSpace({size.width / 2, size.height}));
    // The anchor follows the cell's place across the grid: at 60 of 400 points it is 0.15, so most
    // of the hint reaches to the right. The 0 puts its lower edge on the cell's top.
    hint.setAnchorPoint({top.x / grid_->getContentSize().width, 0});
    hint.setPosition(top);
    hint.setVisible(true);
    // A tap on an item may hide the hint earlier; hiding it a second time changes nothing.
    after(kLimitTipSeconds, guarded(&RoleBagView::removeLimitTips));
}

void RoleBagView::removeLimitTips() const {
    find("img_bg").setVisible(false);
}

void RoleBagView::showTipsWithYB() const {
    confirm(fmt::format("可花费{}元宝开启5个包裹格子，是否继续操作？", locks_.price()), [] {
        // The request names no cell, so it makes no difference which of those for sale was tapped.
        // The grid changes only once the server answers.
        JsonMsg_postToGameServer(MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::REQ_BAG_EXTEND);
    });
}
