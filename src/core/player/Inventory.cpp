/*
 * Gives one front to the bag, the warehouse, three group stores and the worn items, each kept by
 * an object of its own. Reads are forwarded to the list inside the store concerned. Sorting
 * happens locally through the store's tidy, whereas using, wearing or moving items only sends a
 * request and leaves the lists untouched. Group calls go through store, which turns the group into
 * an array index. Once stopKeepingItems has run, the stores no longer follow messages.
 */
#include "core/player/Inventory.h"

#include "base/Math.h"
#include "core/NetManager.h"
#include "core/player/ItemStore.h"
#include "core/player/WornItems.h"

namespace {

// The message is optional because a plain list request consists of its ID alone.
void send(ClientMsgID id, const Ref<Message>& message = nullptr) {
    NetManager::getInstance().sendMsgToGameServer(id, message);
}

void sendEquipChange(ClientMsgID id, int64_t recogID, EquipPos pos) {
    const auto request = CM_EquipChange::create();
    request->setRecogID(recogID);
    request->setPos(pos);
    send(id, request);
}

// Serves the guild store and the world store alike: both send the same body, and only the message
// ID tells which store and action is meant.
void sendGuildStoreItems(ClientMsgID id, Inventory::RecogIDs items) {
    const auto request = CM_GuildStoreItems::create();
    request->setRecogIDVec(std::move(items));
    send(id, request);
}

}  // namespace

// The three groups must stand in the numeric order of STORAGE_TYPE, beginning with EQUIPDRAW,
// because store computes their index from the enum value.
Inventory::Inventory()
    : bag_(ItemStore::forBag()),
      storage_(ItemStore::forStorage()),
      groups_{ItemStore::forGroup(STORAGE_TYPE::EQUIPDRAW), ItemStore::forGroup(STORAGE_TYPE::GUILDSTORE),
              ItemStore::forGroup(STORAGE_TYPE::WORLDSTORE)},
      worn_(make<WornItems>()) {}

// Defined here, where ItemStore and WornItems are complete types; the header only declares them.
Inventory::~Inventory() = default;

const ItemList& Inventory::getBagItemList() const {
    return bag_->items();
}

bool Inventory::hasMoreItems(int itemID, BindKind kind, int further) const {
    // The total includes the piece in hand, hence the strict comparison: with 3 pieces, 2 further
    // ones are there but 3 are not. Bound and unbound pieces are counted apart.
    return getBagItemList().getItemTotalCnt(itemID, kind == BindKind::Bound) > further;
}

void Inventory::tidyUpBagItem() {
    bag_->tidy(LocalMsgID::LM_TIDY_BAGITEM);
}

// The cooldown type and time are taken from the item and travel with the request.
void Inventory::useItem(const ItemInfo& item) {
    const auto request = CM_UseItem::create();
    request->setRecogID(item.getRecogID());
    request->setUseCount(1);
    request->setCDType(item.getCDType());
    request->setCDTime(item.getCDTime());
    send(NetMsgID::CM_USEITEM, request);
}

const EquipList& Inventory::getEquipList() const {
    return worn_->list();
}

void Inventory::equipTakeOn(const ItemInfo& item, EquipPos pos) {
    sendEquipChange(NetMsgID::CM_TAKEON, item.getRecogID(), pos);
}

// Takes the whole worn entry, as the request needs both the item's ID and the position it leaves.
void Inventory::equipTakeOff(const EquipInfo& worn) {
    sendEquipChange(NetMsgID::CM_TAKEOFF, worn.getRecogID(), worn.getPos());
}

const ItemList& Inventory::getStorageItemList() const {
    return storage_->items();
}

void Inventory::tidyUpStorageItem() {
    storage_->tidy(std::nullopt);
}

const ItemList& Inventory::getGoupItemList(STORAGE_TYPE group) const {
    return store(group).items();
}

void Inventory::doAction_GroupItem_tidy(STORAGE_TYPE group) {
    store(group).tidy(LocalMsgID::LM_ITEMGROUP_TIDY);
}

// One message covers each group and operation, told apart by its fields. The ID list is taken by
// value and moved on, so a caller can hand over its vector without a copy.
void Inventory::doAction_GroupItem_operator(STORAGE_TYPE group, STORAGE_OP operation, RecogIDs items) {
    const auto request = CM_GroupItemOper::create();
    request->setGroup(group);
    request->setOperation(operation);
    request->setRecogIDVec(std::move(items));
    send(NetMsgID::CM_TAKE_CENTER_PRIZE, request);
}

void Inventory::doAction_GuildStore_req() {
    send(NetMsgID::CM_REQ_GUILDSTORE_LIST);
}

void Inventory::doAction_GuildStore_push(RecogIDs items) {
    sendGuildStoreItems(NetMsgID::CM_REQ_GUILDSTORE_PUT, std::move(items));
}

void Inventory::doAction_GuildStore_pop(RecogIDs items) {
    sendGuildStoreItems(NetMsgID::CM_REQ_GUILDSTORE_DRAW, std::move(items));
}

void Inventory::doAction_GuildStore_destroy(RecogIDs items) {
    sendGuildStoreItems(NetMsgID::CM_REQ_GUILDSTORE_DESTROY, std::move(items));
}

void Inventory::doAction_WorldStore_req() {
    send(NetMsgID::CM_REQ_WORLDSTORE_LIST);
}

void Inventory::doAction_WorldStore_push(RecogIDs items) {
    sendGuildStoreItems(NetMsgID::CM_REQ_WORLDSTORE_PUT, std::move(items));
}

void Inventory::doAction_WorldStore_pop(RecogIDs items) {
    sendGuildStoreItems(NetMsgID::CM_REQ_WORLDSTORE_DRAW, std::move(items));
}

// Value types not named here fall through without effect, so a caller may pass on values that have
// nothing to do with stores.
void Inventory::applyCapacity(IntValueType type, int64_t cells) {
    using enum IntValueType;
    if (type == INTVALUE_BAG_SPACE) bag_->setCapacity(cells);
    if (type == INTVALUE_STORE_SPACE) storage_->setCapacity(cells);
    if (type == INTVALUE_EQUIPDRAW_STORAGE_SPACE) store(STORAGE_TYPE::EQUIPDRAW).setCapacity(cells);
    if (type == INTVALUE_GUILD_STORAGE_SPACE) store(STORAGE_TYPE::GUILDSTORE).setCapacity(cells);
}

// Ends the subscriptions but keeps the objects, so the getters still have lists to return.
void Inventory::stopKeepingItems() {
    bag_->endSubscriptions();
    storage_->endSubscriptions();
    for (const Ref<ItemStore>& group : groups_) group->endSubscriptions();
    worn_->endSubscriptions();
}

// EQUIPDRAW gives index 0 and the next two enum values 1 and 2. Any other group makes at throw, a
// lower one too, since its negative difference becomes a huge unsigned index. Being const, it
// serves both the getters and the calls that change a store.
ItemStore& Inventory::store(STORAGE_TYPE group) const {
    return *groups_.at(toInt(group) - toInt(STORAGE_TYPE::EQUIPDRAW));
}
