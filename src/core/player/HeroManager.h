#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/player/CombatAttributes.h"
#include "core/player/ItemList.h"
#include "core/player/StateKeeper.h"
#include "protocol/messages/Hero.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

/// A hero's fighting values and looks, as the last `SM_HERO_ABILITY` gave them.
class HeroAbility : public Object, public CombatAttributes {
public:
    static Ref<HeroAbility> from(const SM_HeroAbility& message);

    int getHeroID() const { return heroID_; }
    int64_t getHeroRecogID() const { return recogID_; }
    Job getJob() const { return job_; }
    Sex getSex() const { return sex_; }
    int getLevel() const { return level_; }
    /// The gold of the next level.
    int64_t getNextExp() const { return nextExp_; }
    int getShowDress() const { return dress_; }
    int getShowWeapon() const { return weapon_; }
    int getShowWing() const { return wing_; }

private:
    int heroID_ = 0;
    int64_t recogID_ = 0;
    Job job_ = Job::JOB_NONE;
    Sex sex_ = Sex::NONE;
    int level_ = 0;
    int64_t nextExp_ = 0;
    int dress_ = 0;
    int weapon_ = 0;
    int wing_ = 0;
};

/// A hero's learnt skills, and those that it may learn.
class HeroMagicList : public Object {
public:
    int getMagicNum() const { return static_cast<int>(learnt_.size()); }
    /// From 0; nothing out of range.
    Ref<MagicInfo> getMagicInfoWithIndex(int index) const;
    /// Nothing when the skill is not learnt.
    Ref<MagicInfo> getMagicInfoWithID(int magicID) const;
    const std::vector<HeroLearnMagic>& getLearnMagicInfoVec() const { return learnable_; }

private:
    friend class HeroManager;
    std::vector<Ref<MagicInfo>> learnt_;
    std::vector<HeroLearnMagic> learnable_;
};

/// Keeps every hero of the player as the server reports it: the cards, the line-up, the called hero, each
/// hero's values, skills, training and worn pieces, and the hero bag. A hero message is applied here before
/// any listener hears it; the `LM_HERO_` notices follow the listeners. Lookups give nothing for what is not
/// known.
class HeroManager : public StateKeeper {
public:
    using Cards = std::vector<Ref<HeroCardInfo>>;
    static constexpr int kBagCells = 96;

    HeroManager();

    /// 0 when no hero is called out.
    int getCurCalledHeroID() const;
    HeroMode getCurCalledHeroMode() const;
    /// Slot "1" to "3" to its hero; an empty slot has no key.
    std::map<std::string, Ref<HeroCardInfo>> getOnboardHeroCardMap() const;

    /// In the order of the handbook.
    const Cards& getAllHeroCardPictorialHandbookVec() const { return cards_; }
    Cards getRecruitedHeroCardVec() const;
    /// Job 0 counts every job.
    int getHeroCardCntWithJobID(int job) const;
    int getRecruitedHeroCardCntWithJobID(int job) const;
    /// Whether the hero whose stones these are is recruited.
    bool getIsHeroRecruitedByHeroStoneItemID(int itemID) const;
    /// The bonus of the collection, in whole per cent.
    int getHeroCardAddAbility() const;

    Ref<HeroCardInfo> getHeroCardInfoWithHeroID(int heroID) const;
    Ref<HeroAbility> getHeroAbilityWithHeroID(int heroID) const;
    Ref<HeroMagicList> getHeroMagicListWithHeroID(int heroID) const;
    Ref<SM_HeroTrainingInfo> getHeroTrainingInfoWithHeroID(int heroID) const;
    Ref<EquipList> getHeroEquipListWithHeroID(int heroID) const;

    /// The player's hero equipment, in cells 0 to 95.
    Ref<ItemInfo> getBagItemInfoWithPos(int pos) const { return bag_.getItemInfoWithPos(pos); }
    const ItemList& getHeroBagItemList() const { return bag_; }
    /// Sorts the hero bag at once: what that job wears first, by slot and the best first. Sends nothing.
    void tidyUpItemsByJob(int job);

private:
    template <class T>
    static Ref<T> lookup(const std::map<int, Ref<T>>& records, int heroID);

    void replaceCards(const SM_HeroCardsInfo& message);
    void updateCard(const HeroCardInfo& message);
    /// Announces what a card's new status means for the line-up.
    void followStatus(HeroCardStatus former, const Ref<HeroCardInfo>& card);
    void onAbility(const SM_HeroAbility& message);
    void onMagicList(const SM_HeroMagicList& message);
    void onMagicAdd(const SM_HeroMagicAdd& message);
    void onMagicStatus(const SM_HeroMagicStatus& message);
    void onMagicDel(const SM_HeroMagicStatus& message);
    void onEquipList(const SM_HeroEquipList& message);
    void onEquipAdd(const SM_HeroEquipAdd& message);
    void onEquipDel(const SM_HeroEquipDel& message);
    void onItemChange(const SM_HeroItemChange& message);
    void onIntValue(const SM_IntValueChanged& message);
    /// Mirrors the hero equipment of the player's bag, keeping each piece in its cell.
    void followBag();
    void tickRelive(double seconds);

    Cards cards_;
    std::map<int, Ref<HeroAbility>> abilities_;
    std::map<int, Ref<HeroMagicList>> magics_;
    std::map<int, Ref<SM_HeroTrainingInfo>> trainings_;
    std::map<int, Ref<EquipList>> equipment_;
    ItemList bag_;
};
