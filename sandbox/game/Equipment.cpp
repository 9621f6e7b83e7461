/*
 * Keeps the record of each worn piece in the character's "worn" section, keyed by the position's
 * number, and tells the client of every piece put on or taken off. Wearing, dressing and taking
 * off share put and moveToBag, which edit the section and send the messages. Job, sex and level
 * are checked before that, in objectionTo, so put itself trusts its caller. What a piece is and
 * gives is asked of the Bag, and the Attributes are refreshed once the worn set has changed.
 */
#include "sandbox/game/Equipment.h"

#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum EquipPos;
using enum TItemRace;

/// The positions that take the item: one, or the two hands.
std::vector<EquipPos> positionsFor(const ItemInfo& item) {
    // A sub race counts from the first position of its group, so the same rule serves the normal
    // pieces and the suit pieces.
    const auto withOtherHand = [&](EquipPos group) -> std::vector<EquipPos> {
        for (const EquipPos left : {EQUIPPOS_L_ARMRING, EQUIPPOS_L_RING}) {
            // 0 is the left hand and 1 the position after it. Either yields both hands, so a ring
            // made for one hand can go on the other.
            const int hand = item.getSubRace() - toInt(left);
            if (hand == 0 || hand == 1) return {group + toInt(left), group + toInt(left) + 1};
        }
        return {group + item.getSubRace()};
    };
    switch (item.getRace()) {
        case ITEM_RACE_NORMALEQUIP: return withOtherHand(EQUIPPOS_HELMET);
        case ITEM_RACE_SUITEQUIP: return withOtherHand(EQUIPPOS_SUIT_HELMET);
        case ITEM_RACE_ZODIAC: return {EQUIPPOS_ZODIAC_1 + item.getSubRace()};
        case ITEM_RACE_WING: return {EQUIPPOS_WING};
        case ITEM_RACE_GUANGHUAN: return {EQUIPPOS_GUANGHUAN};
        case ITEM_RACE_HAT: return {EQUIPPOS_HAT};
        case ITEM_RACE_FACE: return {EQUIPPOS_FACE};
        case ITEM_RACE_SHIELD: return {EQUIPPOS_SHIELD};
        case ITEM_RACE_BLOODCHIT: return {EQUIPPOS_BLOOD_CHIT};
        case ITEM_RACE_WILD_WEAPON: return {EQUIPPOS_WILD_WEAPON};
        // The list is never empty, which placeFor needs for front() and back().
        default: return {EQUIPPOS_NONE};
    }
}

}  // namespace

Equipment::Equipment(Session& session) : Handler(session), worn_(session.character().section("worn")) {
    on(ClientMsgID::CM_TAKEON, &Equipment::onTakeOn);
    on(ClientMsgID::CM_TAKEOFF, &Equipment::onTakeOff);
}

void Equipment::onEnter() {
    const auto list = EquipList::create();
    // Only filled positions are listed; the client learns of an empty one by its absence.
    for (const EquipPos position : EquipPos_All) {
        if (at(position).present()) list->editEntries().push_back(describe(position));
    }
    session_.send(ServerMsgID::SM_EQUIP_LIST, list);
}

Ref<EquipInfo> Equipment::describe(EquipPos position) const {
    const auto entry = EquipInfo::create();
    entry->setPos(position);
    entry->setItemInfo(session_.get<Bag>().describe(at(position)));
    return entry;
}

Abilities Equipment::abilities() const {
    Abilities total;
    for (const Json& record : worn_) {
        const Ref<ItemInfo> item = session_.get<Bag>().describe(record);
        // The pointers reach into item, which must therefore outlive this loop.
        for (const Abilities* some :
             {&item->getBaseAbilities(), &item->getStrengthAbilities(), &item->getRandomAbilities(),
              &item->getWashAbilities(), &item->getSoulAbilities()}) {
            total.add(*some);
        }
    }
    return total;
}

std::vector<EquipPos> equipPositionsFor(const ItemInfo& item) {
    return positionsFor(item);
}

EquipPos Equipment::placeFor(const ItemInfo& item) const {
    const std::vector<EquipPos> positions = positionsFor(item);
    // With the left ring worn and the right hand free this gives the right; with both worn, the
    // left, whose ring is then replaced. For a single position front and back are the same, so the
    // test fails and front is taken.
    return at(positions.front()).present() && at(positions.back()).absent() ? positions.back()
                                                                            : positions.front();
}

// An empty text means that the player may wear the item. The first failing test decides what the
// player is told.
std::string Equipment::objectionTo(const ItemInfo& item) const {
    const Character& character = session_.character();
    if (placeFor(item) == EQUIPPOS_NONE) return "该物品不能穿戴";
    if (item.getNeedJob() != Job::JOB_NONE && toInt(item.getNeedJob()) != character.job())
        return "职业不符，无法穿戴";
    if (item.getNeedSex() != Sex::NONE && toInt(item.getNeedSex()) != character.sex())
        return "性别不符，无法穿戴";
    if (item.getNeedLv() > session_.get<Attributes>().level()) return "等级不足，无法穿戴";
    return "";
}

void Equipment::wear(int64_t recogID, EquipPos wanted) {
    Bag& bag = session_.get<Bag>();
    const Json record = bag.items().find(recogID);
    if (record.absent()) return;
    const Ref<ItemInfo> item = bag.describe(record);
    if (const std::string objection = objectionTo(*item); !objection.empty()) return session_.say(objection);

    // The wanted position counts only if the item fits there; the default, EQUIPPOS_NONE, falls
    // through to placeFor.
    const bool fits = std::ranges::count(positionsFor(*item), wanted) > 0;
    // The piece leaves the bag before put, which may send the old piece there, so a swap needs no
    // spare slot.
    bag.items().remove(record);
    put(fits ? wanted : placeFor(*item), record);
}

void Equipment::dress(const Json& record) {
    const EquipPos position = placeFor(session_.get<Bag>().templateOf(record["ItemID"].asInt()));
    if (position == EQUIPPOS_NONE)
        throw Error(fmt::format("item {} cannot be worn", record["ItemID"].asInt()));
    put(position, record);
}

void Equipment::put(EquipPos position, const Json& record) {
    // The old piece must go first, or the next line would overwrite its record and lose it.
    if (at(position).present()) moveToBag(position);
    worn_.set(std::to_string(toInt(position)), record);
    // Before the player has entered, the piece is only stored; onEnter sends the whole list.
    if (!session_.hasEntered()) return;
    session_.send(ServerMsgID::SM_EQUIP_ADD, describe(position));
    session_.get<Attributes>().refresh();
}

// Neither looks for room in the bag nor refreshes the Attributes; both are left to the callers.
void Equipment::moveToBag(EquipPos position) {
    // Read before the position is cleared, since the bag gets this record at the end.
    const Json record = at(position);
    worn_.set(std::to_string(toInt(position)), {});
    const auto message = SM_EquipDel::create();
    message->setPos(position);
    session_.send(ServerMsgID::SM_EQUIP_DEL, message);
    session_.get<Bag>().items().add(record);
}

bool Equipment::discard(int64_t recogID) {
    for (const auto& [position, record] : worn_.members()) {
        if (record["RecogID"].asInt64() != recogID) continue;
        // The walk ends with this match, so it never goes on over members that were just changed.
        // The piece does not go to the bag.
        worn_.set(position, {});
        const auto message = SM_EquipDel::create();
        message->setPos(static_cast<EquipPos>(std::stoi(position)));
        session_.send(ServerMsgID::SM_EQUIP_DEL, message);
        session_.get<Attributes>().refresh();
        return true;
    }
    return false;
}

void Equipment::onTakeOn(const CM_EquipChange& request) {
    wear(request.getRecogID(), request.getPos());
}

void Equipment::onTakeOff(const CM_EquipChange& request) {
    const Json record = at(request.getPos());
    if (record.absent()) return;
    Bag& bag = session_.get<Bag>();
    if (bag.describe(record)->checkCtrlFlag(CtrlFlag::ITEMFLAG_NOTAKEOFF))
        return session_.say("该装备不能卸下");
    // Asked here because moveToBag adds the piece without looking.
    if (bag.items().isFull()) return session_.say("背包已满");
    moveToBag(request.getPos());
    session_.get<Attributes>().refresh();
}

}  // namespace sandbox
