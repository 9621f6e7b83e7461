/*
 * Turns server messages into per-hero records and answers lookups from them. The constructor binds
 * message IDs to handlers, and these handlers fill the card vector, the maps keyed by hero ID and
 * the hero bag, then announce local notices where the line-up, health, bag or mode changed.
 * Handlers find existing records through the same public lookups that callers use, so a missing
 * record shows as null in both places. The called hero, its mode and the card bonus are not stored
 * here but read from MainPlayerModel on demand. The hero bag is a second view of the player's bag:
 * it shares the item objects but has its own cell order.
 */
#include "core/player/HeroManager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/Math.h"
#include "core/MainPlayerModel.h"

using enum ServerMsgID;

namespace {

// A needed job of 0 fits any job: with job 2, pieces that need 0 or 2 fit and one that needs 1
// does not.
bool fitsJob(const ItemInfo& item, int job) {
    const int needJob = toInt(item.getNeedJob());
    return needJob == 0 || needJob == job;
}

}  // namespace

Ref<HeroAbility> HeroAbility::from(const SM_HeroAbility& message) {
    const auto record = make<HeroAbility>();
    record->heroID_ = message.getHeroID();
    record->recogID_ = message.getHeroRecogID();
    record->job_ = message.getJob();
    record->sex_ = message.getSex();
    record->level_ = message.getLevel();
    record->nextExp_ = message.getNextExp();
    record->dress_ = message.getShowDress();
    record->weapon_ = message.getShowWeapon();
    record->wing_ = message.getShowWing();
    Abilities abilities = message.getAbilities();
    // Both maxima have to be read before the move below, which hands the contents of this local
    // over to the record. They then go in together with the current values.
    const int maxHP = abilities.value(AllTAbility::ABILITY_MAXHP);
    const int maxMP = abilities.value(AllTAbility::ABILITY_MAXMP);
    record->setAbilities(std::move(abilities));
    record->setHP(message.getHP(), maxHP);
    record->setMP(message.getMP(), maxMP);
    return record;
}

// The check against the list size also covers an empty list, where even index 0 gives null.
Ref<MagicInfo> HeroMagicList::getMagicInfoWithIndex(int index) const {
    return index >= 0 && index < getMagicNum() ? learnt_[index] : nullptr;
}

// Dereferences each entry unchecked, which relies on the handlers never putting a null skill into
// the list.
Ref<MagicInfo> HeroMagicList::getMagicInfoWithID(int magicID) const {
    const auto found = std::ranges::find_if(
        learnt_, [magicID](const Ref<MagicInfo>& magic) { return magic->getMagicID() == magicID; });
    return found == learnt_.end() ? nullptr : *found;
}

HeroManager::HeroManager() {
    // The capacity serves isFull and getCapacity only; ItemList::add does not enforce it, so
    // followBag tests kBagCells itself.
    bag_.setCapacity(kBagCells);
    keep<SM_HeroCardsInfo>(SM_HEROCARDS_INFO, &HeroManager::replaceCards);
    keep<HeroCardInfo>(SM_HEROCARD_UPDATE, &HeroManager::updateCard);
    keep<SM_HeroAbility>(SM_HERO_ABILITY, &HeroManager::onAbility);
    keep<SM_HeroMagicList>(SM_HERO_MAGICLIST, &HeroManager::onMagicList);
    keep<SM_HeroMagicAdd>(SM_HERO_MAGICADD, &HeroManager::onMagicAdd);
    keep<SM_HeroMagicStatus>(SM_HERO_MAGICSTATUS, &HeroManager::onMagicStatus);
    keep<SM_HeroMagicStatus>(SM_HERO_MAGICDEL, &HeroManager::onMagicDel);
    // Stores the message object itself as the record instead of copying its fields. The next
    // message for the same hero replaces the pointer, so a Ref taken earlier goes on showing the
    // earlier training.
    keep<SM_HeroTrainingInfo>(SM_HERO_UPDATE_TRAININGINFO, guarded([this](SM_HeroTrainingInfo& message) {
                                  trainings_[message.getHeroID()] = &message;
                              }));
    keep<SM_HeroEquipList>(SM_HERO_EQUIP_LIST, &HeroManager::onEquipList);
    keep<SM_HeroEquipAdd>(SM_HERO_EQUIP_ADD, &HeroManager::onEquipAdd);
    keep<SM_HeroEquipDel>(SM_HERO_EQUIP_DEL, &HeroManager::onEquipDel);
    keep<SM_HeroItemChange>(SM_HERO_ITEM_UPDATE, &HeroManager::onItemChange);
    keep<SM_HeroItemChange>(SM_HERO_ITEM_CHANGE, &HeroManager::onItemChange);
    keep<SM_IntValueChanged>(SM_INTVALUE_CHANGED, &HeroManager::onIntValue);
    // These four messages concern the player's bag, not the hero's. The handler ignores their
    // content and compares whole bags, so the player's bag must already hold the change when it
    // runs.
    for (const ServerMsgID id : {SM_BAGITEM_LIST, SM_BAGITEM_ADD, SM_BAGITEM_DEL, SM_ITEM_CHANGE})
        keep<Message>(id, guarded([this] { followBag(); }));
    every(1.0, guarded(&HeroManager::tickRelive));
}

int HeroManager::getCurCalledHeroID() const {
    return static_cast<int>(
        MainPlayerModel::getInstance().getIntValue(IntValueType::INTVALUE_SELECTED_HEROID));
}

HeroMode HeroManager::getCurCalledHeroMode() const {
    return static_cast<HeroMode>(
        MainPlayerModel::getInstance().getIntValue(IntValueType::INTVALUE_HERO_AIMODE));
}

int HeroManager::getHeroCardAddAbility() const {
    return static_cast<int>(
        MainPlayerModel::getInstance().getIntValue(IntValueType::INTVALUE_HEROCARD_ADDABILITY));
}

// Only slots 1 to 3 are taken, so an onboard card with slot 0 is left out. Should two cards claim
// one slot, try_emplace keeps the one that comes first in the card order.
std::map<std::string, Ref<HeroCardInfo>> HeroManager::getOnboardHeroCardMap() const {
    std::map<std::string, Ref<HeroCardInfo>> slots;
    for (const Ref<HeroCardInfo>& card : cards_) {
        const int slot = card->getReadyIdx();
        if (card->getStatus() == HeroCardStatus::onboard && slot >= 1 && slot <= 3)
            slots.try_emplace(std::to_string(slot), card);
    }
    return slots;
}

HeroManager::Cards HeroManager::getRecruitedHeroCardVec() const {
    Cards recruited;
    std::ranges::copy_if(cards_, std::back_inserter(recruited), [](const Ref<HeroCardInfo>& card) {
        return card->getStatus() != HeroCardStatus::notRecruited;
    });
    return recruited;
}

int HeroManager::getHeroCardCntWithJobID(int job) const {
    return static_cast<int>(std::ranges::count_if(
        cards_, [job](const Ref<HeroCardInfo>& card) { return job == 0 || toInt(card->getJob()) == job; }));
}

// Counts over the filtered copy, so job 0 here means every recruited card, whatever its job.
int HeroManager::getRecruitedHeroCardCntWithJobID(int job) const {
    return static_cast<int>(std::ranges::count_if(
        getRecruitedHeroCardVec(),
        [job](const Ref<HeroCardInfo>& card) { return job == 0 || toInt(card->getJob()) == job; }));
}

bool HeroManager::getIsHeroRecruitedByHeroStoneItemID(int itemID) const {
    return std::ranges::any_of(cards_, [itemID](const Ref<HeroCardInfo>& card) {
        return card->getStoneItemID() == itemID && card->getStatus() != HeroCardStatus::notRecruited;
    });
}

Ref<HeroCardInfo> HeroManager::getHeroCardInfoWithHeroID(int heroID) const {
    const auto found = std::ranges::find_if(
        cards_, [heroID](const Ref<HeroCardInfo>& card) { return card->getHeroID() == heroID; });
    return found == cards_.end() ? nullptr : *found;
}

// Uses find rather than operator[], so asking about an unknown hero does not leave an empty record
// in the map.
template <class T>
Ref<T> HeroManager::lookup(const std::map<int, Ref<T>>& records, int heroID) {
    const auto found = records.find(heroID);
    return found == records.end() ? nullptr : found->second;
}

Ref<HeroAbility> HeroManager::getHeroAbilityWithHeroID(int heroID) const {
    return lookup(abilities_, heroID);
}

Ref<HeroMagicList> HeroManager::getHeroMagicListWithHeroID(int heroID) const {
    return lookup(magics_, heroID);
}

Ref<SM_HeroTrainingInfo> HeroManager::getHeroTrainingInfoWithHeroID(int heroID) const {
    return lookup(trainings_, heroID);
}

Ref<EquipList> HeroManager::getHeroEquipListWithHeroID(int heroID) const {
    return lookup(equipment_, heroID);
}

// Rebuilds the bag from a sorted copy. Clearing drops the cells but not the capacity, and adding
// the pieces one by one then fills cells from 0 without gaps. The new order lasts, because
// followBag leaves a held piece in whatever cell it finds it.
void HeroManager::tidyUpItemsByJob(int job) {
    ItemList::Items items = bag_.getAllItemInfoVec();
    std::ranges::stable_sort(items, [job](const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) {
        // False sorts before true, so the negated test puts fitting pieces first. Rank and stars
        // are negated to run downwards: within one sub-race, rank 5 gives -5 and comes before rank
        // 3 with -3. Pieces equal in all four keep their former order, since the sort is stable.
        return std::tuple(!fitsJob(*a, job), a->getSubRace(), -a->getEquipRank(), -a->getStarNum()) <
               std::tuple(!fitsJob(*b, job), b->getSubRace(), -b->getEquipRank(), -b->getStarNum());
    });
    bag_.clear();
    for (const Ref<ItemInfo>& item : items) bag_.add(item);
}

// Swaps in the new list while the former one stays at hand, since the notices depend on comparing
// the two. A card in both lists is compared by status, a new card counts as formerly not
// recruited, and a card that vanished is handled in the second loop.
void HeroManager::replaceCards(const SM_HeroCardsInfo& message) {
    const Cards former = std::exchange(cards_, {});
    for (const Ref<HeroCardInfo>& card : message.getCards()) {
        // Skips null cards and repeated hero IDs, so the first card for an ID wins and later
        // lookups by ID have one answer.
        if (!card || getHeroCardInfoWithHeroID(card->getHeroID())) continue;
        cards_.push_back(card);
        const auto before = std::ranges::find_if(
            former, [&card](const Ref<HeroCardInfo>& old) { return old->getHeroID() == card->getHeroID(); });
        followStatus(before == former.end() ? HeroCardStatus::notRecruited : (*before)->getStatus(), card);
    }
    // The first loop only sees cards in the new list. An onboard hero that is missing from it
    // would otherwise leave the line-up without a notice.
    for (const Ref<HeroCardInfo>& old : former) {
        if (old->getStatus() == HeroCardStatus::onboard && !getHeroCardInfoWithHeroID(old->getHeroID())) {
            const auto notice = LM_HeroNotice::create();
            notice->setHeroID(old->getHeroID());
            announce(LocalMsgID::LM_HERO_REST, notice);
        }
    }
}

void HeroManager::updateCard(const HeroCardInfo& message) {
    const Ref<HeroCardInfo> card = getHeroCardInfoWithHeroID(message.getHeroID());
    if (!card) {
        // An unknown hero is appended at the end, so the order of the known cards does not move.
        cards_.push_back(make<HeroCardInfo>(message));
        return followStatus(HeroCardStatus::notRecruited, cards_.back());
    }
    // Status and slot are saved first because the assignment below overwrites the card in place.
    // Overwriting keeps the object, so a Ref held elsewhere sees the new values.
    const HeroCardStatus former = card->getStatus();
    const int formerSlot = card->getReadyIdx();
    *card = message;
    // An onboard hero whose slot is unchanged, for example when only other card values moved,
    // needs no notice. A move from slot 1 to slot 3 passes this test and is announced as a new
    // boarding, with no rest notice before it.
    if (former == HeroCardStatus::onboard && card->getStatus() == HeroCardStatus::onboard &&
        formerSlot == card->getReadyIdx())
        return;
    followStatus(former, card);
}

// Being onboard now always gives the boarding notice, whatever the former status, so callers must
// filter out unchanged cards if they want silence. Leaving the line-up gives the rest notice, and
// a change between two other statuses gives none.
void HeroManager::followStatus(HeroCardStatus former, const Ref<HeroCardInfo>& card) {
    if (card->getStatus() == HeroCardStatus::onboard) {
        const auto notice = LM_HeroOnBoard::create();
        notice->setHeroID(card->getHeroID());
        notice->setReadyIdx(card->getReadyIdx());
        announce(LocalMsgID::LM_HERO_ON_BOARD, notice);
    } else if (former == HeroCardStatus::onboard) {
        const auto notice = LM_HeroNotice::create();
        notice->setHeroID(card->getHeroID());
        announce(LocalMsgID::LM_HERO_REST, notice);
    }
}

// Stores a new record for each message, so a Ref from an earlier lookup keeps the old values and
// has to be fetched again. The record is in the map before the notice goes out.
void HeroManager::onAbility(const SM_HeroAbility& message) {
    const Ref<HeroAbility> former = getHeroAbilityWithHeroID(message.getHeroID());
    const Ref<HeroAbility> fresh = HeroAbility::from(message);
    abilities_[message.getHeroID()] = fresh;
    // Only the four health and mana figures decide on the notice. A message that raises the level
    // but leaves 500 of 500 HP and the same MP is stored silently; the first message for a hero is
    // always announced.
    if (former && std::tuple(former->getHP(), former->getMaxHP(), former->getMP(), former->getMaxMP()) ==
                      std::tuple(fresh->getHP(), fresh->getMaxHP(), fresh->getMP(), fresh->getMaxMP()))
        return;
    const auto notice = LM_HeroNotice::create();
    notice->setHeroID(message.getHeroID());
    announce(LocalMsgID::LM_HERO_HPMP_CHANGED, notice);
}

// Builds a whole new list instead of editing the old one, so skills absent from the message
// disappear. Null and repeated skills are dropped here, which the lookup by ID depends on.
void HeroManager::onMagicList(const SM_HeroMagicList& message) {
    const auto list = make<HeroMagicList>();
    for (const Ref<MagicInfo>& magic : message.getMagics()) {
        if (magic && !list->getMagicInfoWithID(magic->getMagicID())) list->learnt_.push_back(magic);
    }
    list->learnable_ = message.getLearnable();
    magics_[message.getHeroID()] = list;
}

void HeroManager::onMagicAdd(const SM_HeroMagicAdd& message) {
    const Ref<MagicInfo>& magic = message.getMagicInfo();
    if (!magic) return;
    // operator[] creates a null entry for a hero without a list, and the reference lets the next
    // line fill that same entry. A skill can thus arrive before any full list.
    Ref<HeroMagicList>& list = magics_[message.getHeroID()];
    if (!list) list = make<HeroMagicList>();
    // A skill already learnt is overwritten in place, which keeps its index and the object that
    // others may hold.
    if (const Ref<MagicInfo> held = list->getMagicInfoWithID(magic->getMagicID())) {
        *held = *magic;
    } else {
        list->learnt_.push_back(magic);
    }
}

// A status for an unknown hero or an unlearnt skill is ignored; it creates neither a list nor a
// skill.
void HeroManager::onMagicStatus(const SM_HeroMagicStatus& message) {
    if (const Ref<HeroMagicList> list = getHeroMagicListWithHeroID(message.getHeroID())) {
        if (const Ref<MagicInfo> magic = list->getMagicInfoWithID(message.getMagicID()))
            magic->setIsSwitchOpen(message.getIsOpen());
    }
}

// Shares its message type with the status handler, but only the IDs count here and the open flag
// is not read. Later skills move down one index, and a list that becomes empty stays in the map.
void HeroManager::onMagicDel(const SM_HeroMagicStatus& message) {
    if (const Ref<HeroMagicList> list = getHeroMagicListWithHeroID(message.getHeroID())) {
        std::erase_if(list->learnt_, [&message](const Ref<MagicInfo>& magic) {
            return magic->getMagicID() == message.getMagicID();
        });
    }
}

// A message without a list still stores an empty one, so the hero's former pieces go and the
// lookup gives an empty list instead of null.
void HeroManager::onEquipList(const SM_HeroEquipList& message) {
    const auto list = EquipList::create();
    if (const Ref<EquipList>& given = message.getEquipList()) {
        for (const Ref<EquipInfo>& entry : given->getEntries()) {
            // Entries without an item or outside the hero positions are dropped, the same test
            // that onEquipAdd applies to a single piece.
            if (entry && entry->getItemInfo() && EquipPos_Hero.contains(entry->getPos()))
                list->put(entry->getPos(), entry->getItemInfo());
        }
    }
    equipment_[message.getHeroID()] = list;
}

void HeroManager::onEquipAdd(const SM_HeroEquipAdd& message) {
    const Ref<EquipInfo>& entry = message.getEquipInfo();
    if (!entry || !entry->getItemInfo() || !EquipPos_Hero.contains(entry->getPos())) return;
    Ref<EquipList>& list = equipment_[message.getHeroID()];
    if (!list) list = EquipList::create();
    list->put(entry->getPos(), entry->getItemInfo());
}

void HeroManager::onEquipDel(const SM_HeroEquipDel& message) {
    if (const Ref<EquipList> list = getHeroEquipListWithHeroID(message.getHeroID()))
        list->remove(message.getPos());
}

// Replaces a worn piece in the position where it is found; an item that this hero does not wear is
// ignored.
void HeroManager::onItemChange(const SM_HeroItemChange& message) {
    const Ref<EquipList> list = getHeroEquipListWithHeroID(message.getHeroID());
    const Ref<ItemInfo>& fresh = message.getItemInfo();
    if (!list || !fresh) return;
    // The ID in the message names the piece to replace, which may differ from that of the new
    // item: with 700 in the message and an item 701, the position of 700 receives 701. An ID of 0
    // means that the item's own ID is used.
    const int64_t recogID = message.getItemRecogID() != 0 ? message.getItemRecogID() : fresh->getRecogID();
    if (const std::optional<EquipPos> pos = list->getPosWithRecogID(recogID)) list->put(*pos, fresh);
}

// Changes of other objects' values are dropped first. The notices carry no value, so a listener
// reads it through the getters, which ask MainPlayerModel.
void HeroManager::onIntValue(const SM_IntValueChanged& message) {
    if (message.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (message.getType() == IntValueType::INTVALUE_HERO_AIMODE) announce(LocalMsgID::LM_HERO_MODE_CHANGED);
    if (message.getType() == IntValueType::INTVALUE_HEROCARD_ADDABILITY)
        announce(LocalMsgID::LM_HERO_CARD_ADD_ABILITY_CHANGED);
}

// Works in two passes: the first refreshes or removes what the hero bag holds, the second adds
// what is new. Removal must come first, so that freed cells can be reused. With A, B and C in
// cells 0 to 2, losing B and gaining D puts D in cell 1, while A and C stay.
void HeroManager::followBag() {
    const ItemList& playerBag = MainPlayerModel::getInstance().getBagItemList();
    const auto announceCell = [](LocalMsgID id, int pos, const Ref<ItemInfo>& item) {
        const auto notice = LM_HeroBagItem::create();
        notice->setPos(pos);
        notice->setItemInfo(item);
        announce(id, notice);
    };
    for (int pos = 0; pos < bag_.extent(); ++pos) {
        const Ref<ItemInfo> held = bag_.getItemInfoWithPos(pos);
        if (!held) continue;
        const Ref<ItemInfo> now = playerBag.getItemInfoWithRecogID(held->getRecogID());
        if (now && now->getRace() == TItemRace::ITEM_RACE_HEROEQUIP) {
            // The same piece may now be represented by another object. It is swapped in without a
            // notice, since its cell did not change.
            if (now != held) bag_.put(pos, now);
            continue;
        }
        // Writes a gap instead of closing it, so the other pieces keep their positions. The
        // removed item is still held here for the notice.
        bag_.put(pos, nullptr);
        announceCell(LocalMsgID::LM_HERO_BAG_ITEM_DEL, pos, held);
    }
    for (const Ref<ItemInfo>& item : playerBag.getItemInfoVecWithItemRace(TItemRace::ITEM_RACE_HEROEQUIP)) {
        // Pieces beyond 96 are left out until a later run finds a free cell. As add fills the
        // first gap, this test also keeps positions within 0 to 95.
        if (bag_.getItemPosWithRecogID(item->getRecogID()) >= 0 || bag_.getItemCount() >= kBagCells) continue;
        announceCell(LocalMsgID::LM_HERO_BAG_ITEM_ADD, bag_.add(item), item);
    }
}

void HeroManager::tickRelive(double seconds) {
    // The waits are whole seconds, so the elapsed time is rounded: 1.02 counts as 1. A wait of 3
    // becomes 2, and one shorter than the elapsed time stops at 0 instead of going negative.
    const int elapsed = static_cast<int>(std::lround(seconds));
    for (const Ref<HeroCardInfo>& card : cards_) {
        if (card->getWaitReliveSec() > 0)
            card->setWaitReliveSec(std::max(card->getWaitReliveSec() - elapsed, 0));
    }
}
