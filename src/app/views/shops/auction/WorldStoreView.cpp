#include "app/views/shops/auction/WorldStoreView.h"

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/guild/roleRelated/GuildStoreOptions.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using Option = GuildStoreShowOption;
constexpr STORAGE_TYPE kStore = STORAGE_TYPE::WORLDSTORE;
constexpr const char* kPanels[] = {"", "panel_showCanExchargeItem", "panel_showCanExchargeJobItem"};

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

Ref<ItemInfo> storeItem(int64_t recogID) {
    return player().getGroupItemInfoWithRecogID(kStore, recogID);
}

std::vector<ColoredText> hint(const char* verb) {
    return {{"双击装备快速", GameColorDefine::Color_5},
            {verb, GameColorDefine::Color_6},
            {"装备", GameColorDefine::Color_5}};
}

int storeCells(int capacity) {
    return capacity <= 0
               ? 0
               : (capacity + WorldStoreView::COLS - 1) / WorldStoreView::COLS * WorldStoreView::COLS;
}

}  // namespace

bool WorldStoreView::passes(const ItemInfo& item, bool checkBind) const {
    if (affordableOnly_ &&
        (item.getGuildStoreScore() > player().getWorldStoreScore() || (checkBind && item.isBound())))
        return false;
    const Job job = item.getNeedJob();
    return !ownJobOnly_ || job == Job::JOB_NONE || job == player().getCareer();
}

std::vector<int64_t> WorldStoreView::keptStoreItems() const {
    std::vector<int64_t> ids;
    for (const Ref<ItemInfo>& item : player().getGoupItemList(kStore).getAllItemInfoVec()) {
        if (passes(*item, true)) ids.push_back(item->getRecogID());
    }
    return ids;
}

void WorldStoreView::onEnter() {
    Node& page = addLayout("csb/auction/WorldStoreView.csb");
    Label_setColorString(page.find<Label>("panel_bag/lab_panelTips"), hint("寄存"));
    Label_setColorString(page.find<Label>("panel_store/lab_panelTips"), hint("取出"));
    affordableOnly_ = isGuildStoreShowOptionOn(Option::Affordable);
    ownJobOnly_ = isGuildStoreShowOptionOn(Option::OwnJob);
    for (const Option option : {Option::Affordable, Option::OwnJob}) {
        Node& holder = page.find(kPanels[static_cast<int>(option)]);
        holder.find<CheckBox>("chkBox").setSelected(option == Option::Affordable ? affordableOnly_
                                                                                 : ownJobOnly_);
        holder.onClick(guarded([this, option] { toggle(static_cast<int>(option)); }));
    }

    taps_ = make<PendingTap>(*this);
    bag_ = &ItemGrid::in(page.find("panel_bag/sv"));
    bag_->onFillCell(guarded(&WorldStoreView::bagCell));
    bag_->shareTaps(taps_, kBagGrid);
    bag_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item, false); }));
    bag_->onItemDoubleTapped(unowned([](int, const Ref<ItemInfo>& item) {
        if (!player().getBagItemInfoWithRecogID(item->getRecogID())) return showTip("道具信息失效！");
        player().doAction_WorldStore_push({item->getRecogID()});
    }));
    store_ = &ItemGrid::in(page.find("panel_store/tabStore"));
    store_->onFillCell(guarded(&WorldStoreView::storeCell));
    store_->shareTaps(taps_, kStoreGrid);
    store_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item, true); }));
    store_->onItemDoubleTapped(unowned([](int, const Ref<ItemInfo>& item) {
        if (!storeItem(item->getRecogID())) return showTip("道具信息失效！");
        player().doAction_WorldStore_pop({item->getRecogID()});
    }));

    onNet(NetMsgID::SM_WORLDSTORE_LIST, guarded(&WorldStoreView::refreshStore));
    onNet<SM_ItemAdd>(NetMsgID::SM_WORLDSTORE_ADD,
                      guarded([this](const SM_ItemAdd& added) { onAdded(added.getItemInfo()); }));
    onNet(NetMsgID::SM_WORLDSTORE_DEL, guarded(&WorldStoreView::refreshStore));
    onNet(NetMsgID::SM_BAGITEM_ADD, guarded(&WorldStoreView::refreshBag));
    onNet(NetMsgID::SM_BAGITEM_DEL, guarded(&WorldStoreView::refreshBag));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &WorldStoreView::onIntValue);

    player().tidyUpBagItem();
    player().doAction_GroupItem_tidy(kStore);
    refreshScore();
    refreshBag();
    refreshStore();
    player().doAction_WorldStore_req();
}

void WorldStoreView::refreshBag() {
    bagItems_.clear();
    for (const Ref<ItemInfo>& item : player().getBagItemList().getAllItemInfoVec()) {
        if (item->getGuildStoreScore() > 0 && !item->isBound()) bagItems_.push_back(item->getRecogID());
    }
    bag_->reloadData(player().getBagCapacity());
}

void WorldStoreView::refreshStore() {
    storeItems_ = keptStoreItems();
    store_->reloadData(storeCells(player().getGoupCapacity(kStore)));
}

void WorldStoreView::refreshScore() {
    Label_setColorString(find<Label>("lab_storeScore"),
                         {{"仓库积分：", GameColorDefine::Color_1},
                          {std::to_string(player().getWorldStoreScore()), GameColorDefine::Green_1}});
}

GridCell WorldStoreView::bagCell(int pos) const {
    if (pos >= std::ssize(bagItems_)) return {};
    return {.item = player().getBagItemInfoWithRecogID(bagItems_[static_cast<size_t>(pos)])};
}

GridCell WorldStoreView::storeCell(int pos) const {
    if (pos >= std::ssize(storeItems_)) return {};
    return {.item = storeItem(storeItems_[static_cast<size_t>(pos)])};
}

void WorldStoreView::showDetails(const Ref<ItemInfo>& item, bool inStore) const {
    const Ref<ItemInfo> current =
        inStore ? storeItem(item->getRecogID()) : player().getBagItemInfoWithRecogID(item->getRecogID());
    if (!current) return showTip("道具信息失效！");
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(ItemDetailRequest::forMainPlayer(current));
}

// A piece that the filters hide changes nothing in sight.
void WorldStoreView::onAdded(const Ref<ItemInfo>& item) {
    if (item && !passes(*item, false)) return;
    refreshStore();
}

void WorldStoreView::onIntValue(const SM_IntValueChanged& change) {
    if (change.getObjID() != player().getObjID() ||
        change.getType() != IntValueType::INTVALUE_WORLDSTORE_SCORE)
        return;
    refreshScore();
    if (affordableOnly_) refreshStore();
}

void WorldStoreView::toggle(int option) {
    const auto which = static_cast<Option>(option);
    bool& on = which == Option::Affordable ? affordableOnly_ : ownJobOnly_;
    on = !on;
    setGuildStoreShowOption(which, on);
    find(kPanels[option]).find<CheckBox>("chkBox").setSelected(on);
    refreshStore();
}
