#include "app/views/guild/roleRelated/GuildStoreView.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/guild/roleRelated/GuildExchangeRecordView.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildStoreOptions.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/guild/roleRelated/WarehouseSetView.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using Option = GuildStoreShowOption;
constexpr STORAGE_TYPE kStore = STORAGE_TYPE::GUILDSTORE;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

Ref<ItemInfo> storeItem(int64_t recogID) {
    return player().getGroupItemInfoWithRecogID(kStore, recogID);
}

/// Whether the filters in force let a warehouse piece show.
bool passes(const ItemInfo& item, bool checkBind) {
    if (isGuildStoreShowOptionOn(Option::Affordable) &&
        (item.getGuildStoreScore() > player().getGuildStoreScore() || (checkBind && item.isBound())))
        return false;
    const Job job = item.getNeedJob();
    return !isGuildStoreShowOptionOn(Option::OwnJob) || job == Job::JOB_NONE || job == player().getCareer();
}

const std::vector<ColoredText> hint(const char* verb) {
    return {{"双击装备快速", GameColorDefine::Color_5},
            {verb, GameColorDefine::Color_6},
            {"装备", GameColorDefine::Color_5}};
}

}  // namespace

int GuildStoreView::storeCells(int capacity) {
    return capacity <= 0 ? 0 : (capacity + kColumns - 1) / kColumns * kColumns;
}

std::vector<int64_t> GuildStoreView::depositable() const {
    std::vector<int64_t> ids;
    for (const Ref<ItemInfo>& item : player().getBagItemList().getAllItemInfoVec()) {
        if (item->getGuildStoreScore() > 0 && !item->isBound()) ids.push_back(item->getRecogID());
    }
    return ids;
}

std::vector<int64_t> GuildStoreView::keptStoreItems() const {
    std::vector<int64_t> ids;
    for (const Ref<ItemInfo>& item : player().getGoupItemList(kStore).getAllItemInfoVec()) {
        if (passes(*item, true)) ids.push_back(item->getRecogID());
    }
    return ids;
}

void GuildStoreView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/GuildStoreView.csb");
    Label_setColorString(page.find<Label>("panel_bag/lab_panelTips"), hint("寄存"));
    Label_setColorString(page.find<Label>("panel_store/lab_panelTips"), hint("取出"));
    taps_ = make<PendingTap>(*this);
    bag_ = &ItemGrid::in(page.find("panel_bag/sv"));
    bag_->onFillCell(guarded(&GuildStoreView::bagCell));
    bag_->shareTaps(taps_, kBagGrid);
    bag_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item, false); }));
    bag_->onItemDoubleTapped(unowned([](int, const Ref<ItemInfo>& item) {
        if (!player().getBagItemInfoWithRecogID(item->getRecogID())) return showTip("道具信息失效！");
        player().doAction_GuildStore_push({item->getRecogID()});
    }));
    store_ = &ItemGrid::in(page.find("panel_store/tabStore"));
    store_->onFillCell(guarded(&GuildStoreView::storeCell));
    store_->shareTaps(taps_, kStoreGrid);
    store_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item, true); }));
    store_->onItemDoubleTapped(unowned([](int, const Ref<ItemInfo>& item) {
        if (!storeItem(item->getRecogID())) return showTip("道具信息失效！");
        player().doAction_GuildStore_pop({item->getRecogID()});
    }));
    for (const auto& [panel, option] : {std::pair("panel_showCanExchargeItem", Option::Affordable),
                                        std::pair("panel_showCanExchargeJobItem", Option::OwnJob)}) {
        Node& holder = page.find(panel);
        holder.find<CheckBox>("chkBox").setSelected(isGuildStoreShowOptionOn(option));
        holder.onClick(guarded([this, option] { toggle(static_cast<int>(option)); }));
    }
    for (const char* record : {"btnRecord_store", "btnRecord_excharge"})
        page.find(record).onClick([] { sendGuildOp(GuildOpCode::GOP_GET_RESOURCE_LOG); });
    page.find("btnSetting").onClick(Sound::Close, [] {
        UIRootView::addGeneralView(make<WarehouseSetView>());
    });
    applyPermissions();

    onNet(NetMsgID::SM_GUILDSTORE_LIST, guarded(&GuildStoreView::refreshStore));
    onNet<SM_ItemAdd>(NetMsgID::SM_GUILDSTORE_ADD,
                      guarded([this](const SM_ItemAdd& added) { onAdded(added.getItemInfo()); }));
    onNet(NetMsgID::SM_GUILDSTORE_DEL, guarded(&GuildStoreView::refreshStore));
    onNet(NetMsgID::SM_BAGITEM_ADD, guarded(&GuildStoreView::refreshBag));
    onNet<SM_ItemDel>(NetMsgID::SM_BAGITEM_DEL, &GuildStoreView::onBagRemoved);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &GuildStoreView::onIntValue);
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &GuildStoreView::onGuildOp);

    player().tidyUpBagItem();
    player().doAction_GroupItem_tidy(kStore);
    refreshScore();
    refreshBag();
    refreshStore();
    player().doAction_GuildStore_req();
}

void GuildStoreView::refreshBag() {
    bagItems_ = depositable();
    bag_->reloadData(player().getBagCapacity());
}

// The pieces after the one that left move a cell back; the rest of the grid stays as it is drawn.
void GuildStoreView::onBagRemoved(const SM_ItemDel& removed) {
    const auto at = std::ranges::find(bagItems_, removed.getItemRecogID());
    if (at == bagItems_.end()) return;
    const int first = static_cast<int>(at - bagItems_.begin());
    bagItems_.erase(at);
    for (int pos = first; pos <= std::ssize(bagItems_); ++pos) bag_->updateCell(pos);
}

void GuildStoreView::refreshStore() {
    storeItems_ = keptStoreItems();
    store_->reloadData(storeCells(player().getGoupCapacity(kStore)));
}

void GuildStoreView::refreshScore() {
    Label_setColorString(find<Label>("lab_storeScore"),
                         {{"仓库积分：", GameColorDefine::Color_1},
                          {std::to_string(player().getGuildStoreScore()), GameColorDefine::Green_1}});
}

void GuildStoreView::applyPermissions() {
    appliedPower_ = player().getPowerLv();
    const bool manager = isGuildManager(appliedPower_);
    find("panel_footEx_president").setVisible(manager);
    find("panel_footEx_member").setVisible(!manager);
}

GridCell GuildStoreView::bagCell(int pos) const {
    if (pos >= std::ssize(bagItems_)) return {};
    return {.item = player().getBagItemInfoWithRecogID(bagItems_[static_cast<size_t>(pos)])};
}

GridCell GuildStoreView::storeCell(int pos) const {
    if (pos >= std::ssize(storeItems_)) return {};
    return {.item = storeItem(storeItems_[static_cast<size_t>(pos)])};
}

// Only the chief and the managers may destroy, which the detail view does itself.
void GuildStoreView::showDetails(const Ref<ItemInfo>& item, bool inStore) {
    const Ref<ItemInfo> current =
        inStore ? storeItem(item->getRecogID()) : player().getBagItemInfoWithRecogID(item->getRecogID());
    if (!current) return showTip("道具信息失效！");
    std::vector<ItemDetailButton> buttons;
    if (inStore && isGuildManager(player().getPowerLv()))
        buttons.push_back({.buttonTitle = ITEM_ACTION::DestroyGuildStoreItem_Button});
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
        ItemDetailRequest::forMainPlayer(current, std::move(buttons)));
}

// A piece that the filters hide changes nothing in sight.
void GuildStoreView::onAdded(const Ref<ItemInfo>& item) {
    if (item && !passes(*item, false)) return;
    refreshStore();
}

void GuildStoreView::onIntValue(const SM_IntValueChanged& change) {
    if (change.getObjID() != player().getObjID() ||
        change.getType() != IntValueType::INTVALUE_GUILD_STORAGE_SCORE)
        return;
    refreshScore();
    if (isGuildStoreShowOptionOn(Option::Affordable)) refreshStore();
}

void GuildStoreView::onGuildOp(const SM_GuildOpResult& result) {
    if (result.getPowerLv() != appliedPower_) applyPermissions();
    if (result.getOpID() == GuildOpCode::GOP_GET_RESOURCE_LOG) {
        if (GuildView* window = GuildView::getInstance())
            window->addChild(make<GuildExchangeRecordView>(result.getLogVec()));
    }
    player().doAction_GuildStore_req();
}

void GuildStoreView::toggle(int option) {
    const auto which = static_cast<Option>(option);
    const bool on = !isGuildStoreShowOptionOn(which);
    setGuildStoreShowOption(which, on);
    const char* panel =
        which == Option::Affordable ? "panel_showCanExchargeItem" : "panel_showCanExchargeJobItem";
    find(panel).find<CheckBox>("chkBox").setSelected(on);
    refreshStore();
}
