/*
 * Builds the one object that owns a cache family for each feature and runs their shared lifetime.
 * The constructor only creates the families; listening starts in `onCreate`, which `enterGame`
 * calls on a model that it has just put into the game's scope. `endSubscriptions` takes the
 * families out of service again. `inGame_` tells a running model from a silent one and decides
 * whether `enterGame` builds another.
 */
#include "app/models/MainPlayerModelEx.h"

#include "app/models/ActivityCenterCache.h"
#include "app/models/ActivityDetails.h"
#include "app/models/ArtifactCache.h"
#include "app/models/BagCapacityCache.h"
#include "app/models/BossCache.h"
#include "app/models/BuffCache.h"
#include "app/models/CrossServerCache.h"
#include "app/models/DrawCache.h"
#include "app/models/DungeonCache.h"
#include "app/models/EndlessTowerCache.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/FriendCache.h"
#include "app/models/GrowthCache.h"
#include "app/models/GuildCache.h"
#include "app/models/GuildFarmCache.h"
#include "app/models/GuildTreeCache.h"
#include "app/models/HeroCache.h"
#include "app/models/HotActivityList.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/MailCache.h"
#include "app/models/OfferCache.h"
#include "app/models/PetCache.h"
#include "app/models/PlayerValueCache.h"
#include "app/models/Player_MsgData.h"
#include "app/models/RechargeCache.h"
#include "app/models/RuneCache.h"
#include "app/models/ShopCache.h"
#include "app/models/SkillListCache.h"
#include "app/models/StartupQueries.h"
#include "app/models/TimedEventCache.h"
#include "app/models/TitleCache.h"
#include "app/models/UiCache.h"
#include "app/models/VipCache.h"
#include "app/models/WeaponSoulCache.h"
#include "app/models/WelfareCache.h"
#include "base/Runtime.h"

// `Player_MsgData` is made anew on each call, even when the model already runs. The early return
// then keeps the running model's caches and stops the start-up queries from being sent a second
// time.
void MainPlayerModelEx::enterGame() {
    Player_MsgData::create();
    if (getInstance().inGame_) return;
    // A new one, so that nothing is left of what screens did to the silent model.
    Runtime::current().game().put(make<MainPlayerModelEx>()).onCreate();
}

MainPlayerModelEx& MainPlayerModelEx::getInstance() {
    return gameInstance<MainPlayerModelEx>();
}

template <class Family>
Family& MainPlayerModelEx::add() {
    // The vector holds references to heap objects, so its growth moves those and not the family.
    // The returned reference stays valid for as long as `families_` keeps the entry.
    const Ref<Family> family = make<Family>(*this);
    families_.push_back(family);
    return *family;
}

// Members are initialized in the header's order of declaration, so `families_` must stay declared
// before the references: `add` pushes into it. The order here is also the order in which the
// families start and stop.
MainPlayerModelEx::MainPlayerModelEx()
    : activityCenter_(add<ActivityCenterCache>()),
      timedEvents_(add<TimedEventCache>()),
      crossServer_(add<CrossServerCache>()),
      hotActivities_(add<HotActivityList>()),
      recharge_(add<RechargeCache>()),
      vip_(add<VipCache>()),
      welfare_(add<WelfareCache>()),
      offers_(add<OfferCache>()),
      draws_(add<DrawCache>()),
      mail_(add<MailCache>()),
      guild_(add<GuildCache>()),
      guildTree_(add<GuildTreeCache>()),
      guildFarm_(add<GuildFarmCache>()),
      friends_(add<FriendCache>()),
      shop_(add<ShopCache>()),
      items_(add<ItemInfoCache>()),
      titles_(add<TitleCache>()),
      buffs_(add<BuffCache>()),
      values_(add<PlayerValueCache>()),
      ui_(add<UiCache>()),
      equipment_(add<EquipmentAdvisor>()),
      skills_(add<SkillListCache>()),
      growth_(add<GrowthCache>()),
      weaponSoul_(add<WeaponSoulCache>()),
      runes_(add<RuneCache>()),
      artifacts_(add<ArtifactCache>()),
      bag_(add<BagCapacityCache>()),
      heroes_(add<HeroCache>()),
      pets_(add<PetCache>()),
      bosses_(add<BossCache>()),
      dungeons_(add<DungeonCache>()),
      endlessTower_(add<EndlessTowerCache>()) {
    // Has no accessor; `families_` alone owns it and includes it in start and stop.
    add<ActivityDetails>();
}

void MainPlayerModelEx::onCreate() {
    inGame_ = true;
    // The families listen before the queries go out, so that each reply finds its handler.
    for (const Ref<CacheFamily>& family : families_) family->onCreate();
    sendStartupQueries();
}

void MainPlayerModelEx::endSubscriptions() {
    // Cleared so that the next `enterGame` does not take this model for a running one.
    inGame_ = false;
    for (const Ref<CacheFamily>& family : families_) family->endSubscriptions();
    Owner::endSubscriptions();
}
