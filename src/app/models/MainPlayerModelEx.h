#pragma once

#include <vector>

#include "base/Owner.h"

class CacheFamily;
class ActivityCenterCache;
class ArtifactCache;
class BagCapacityCache;
class BossCache;
class BuffCache;
class CrossServerCache;
class DrawCache;
class DungeonCache;
class EndlessTowerCache;
class EquipmentAdvisor;
class FriendCache;
class GrowthCache;
class GuildCache;
class GuildFarmCache;
class GuildTreeCache;
class HeroCache;
class HotActivityList;
class ItemInfoCache;
class MailCache;
class OfferCache;
class PetCache;
class PlayerValueCache;
class RechargeCache;
class RuneCache;
class ShopCache;
class SkillListCache;
class TimedEventCache;
class TitleCache;
class UiCache;
class VipCache;
class WeaponSoulCache;
class WelfareCache;

/// What the game server has told about the player and the features' configuration. It only owns the families
/// that hold it; include the header of the one that you read:
///
///     MainPlayerModelEx::getInstance().welfare().getSignRewardConfigInfo()
class MainPlayerModelEx : public Owner {
public:
    /// The root scene calls this on `SM_ENTERGAME`, before any screen listens. It makes a new
    /// `Player_MsgData` and, unless one is running, a model that listens and sends the start-up queries. Both
    /// end with the game's scope.
    static void enterGame();
    /// Outside the game the model is empty, hears nothing and sends nothing.
    static MainPlayerModelEx& getInstance();

    MainPlayerModelEx();

    bool isInGame() const { return inGame_; }
    void endSubscriptions() override;

    ActivityCenterCache& activityCenter() const { return activityCenter_; }
    TimedEventCache& timedEvents() const { return timedEvents_; }
    CrossServerCache& crossServer() const { return crossServer_; }
    HotActivityList& hotActivities() const { return hotActivities_; }
    RechargeCache& recharge() const { return recharge_; }
    VipCache& vip() const { return vip_; }
    WelfareCache& welfare() const { return welfare_; }
    OfferCache& offers() const { return offers_; }
    DrawCache& draws() const { return draws_; }
    MailCache& mail() const { return mail_; }
    GuildCache& guild() const { return guild_; }
    GuildTreeCache& guildTree() const { return guildTree_; }
    GuildFarmCache& guildFarm() const { return guildFarm_; }
    FriendCache& friends() const { return friends_; }
    ShopCache& shop() const { return shop_; }
    ItemInfoCache& items() const { return items_; }
    TitleCache& titles() const { return titles_; }
    BuffCache& buffs() const { return buffs_; }
    PlayerValueCache& values() const { return values_; }
    UiCache& ui() const { return ui_; }
    EquipmentAdvisor& equipment() const { return equipment_; }
    SkillListCache& skills() const { return skills_; }
    GrowthCache& growth() const { return growth_; }
    WeaponSoulCache& weaponSoul() const { return weaponSoul_; }
    RuneCache& runes() const { return runes_; }
    ArtifactCache& artifacts() const { return artifacts_; }
    BagCapacityCache& bag() const { return bag_; }
    HeroCache& heroes() const { return heroes_; }
    PetCache& pets() const { return pets_; }
    BossCache& bosses() const { return bosses_; }
    DungeonCache& dungeons() const { return dungeons_; }
    EndlessTowerCache& endlessTower() const { return endlessTower_; }

    /// The recruit draw skips the reveal of a rare hero.
    bool isJumpShowHeroAction = false;
    /// The task list's: while 0, a main task that cannot be accepted yet carries a pointing finger.
    int showMainTaskFingerActionMode = 0;
    bool isShowMainTaskFingerAction = false;

private:
    template <class Family>
    Family& add();
    void onCreate();

    bool inGame_ = false;
    std::vector<Ref<CacheFamily>> families_;
    ActivityCenterCache& activityCenter_;
    TimedEventCache& timedEvents_;
    CrossServerCache& crossServer_;
    HotActivityList& hotActivities_;
    RechargeCache& recharge_;
    VipCache& vip_;
    WelfareCache& welfare_;
    OfferCache& offers_;
    DrawCache& draws_;
    MailCache& mail_;
    GuildCache& guild_;
    GuildTreeCache& guildTree_;
    GuildFarmCache& guildFarm_;
    FriendCache& friends_;
    ShopCache& shop_;
    ItemInfoCache& items_;
    TitleCache& titles_;
    BuffCache& buffs_;
    PlayerValueCache& values_;
    UiCache& ui_;
    EquipmentAdvisor& equipment_;
    SkillListCache& skills_;
    GrowthCache& growth_;
    WeaponSoulCache& weaponSoul_;
    RuneCache& runes_;
    ArtifactCache& artifacts_;
    BagCapacityCache& bag_;
    HeroCache& heroes_;
    PetCache& pets_;
    BossCache& bosses_;
    DungeonCache& dungeons_;
    EndlessTowerCache& endlessTower_;
};
