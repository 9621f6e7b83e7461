/*
 * Checks in bulk that the caches of the player model keep each server reply in its own place. A
 * table pairs the name of a reply with the accessor expected to return it, and one test walks that
 * table several times: before any reply, after two rounds of distinct content, and after
 * unreadable content. Replies go in through the fixture's push and come back through the
 * accessors, so the whole path from message to cache is covered. A further reply that is stored
 * unchanged needs only another row in the table.
 */
#include "app/models/BagCapacityCache.h"
#include "app/models/BossCache.h"
#include "app/models/CrossServerCache.h"
#include "app/models/DrawCache.h"
#include "app/models/DungeonCache.h"
#include "app/models/GrowthCache.h"
#include "app/models/GuildCache.h"
#include "app/models/HeroCache.h"
#include "app/models/OfferCache.h"
#include "app/models/PetCache.h"
#include "app/models/RechargeCache.h"
#include "app/models/ShopCache.h"
#include "app/models/TimedEventCache.h"
#include "app/models/UiCache.h"
#include "app/models/VipCache.h"
#include "app/models/WeaponSoulCache.h"
#include "app/models/WelfareCache.h"
#include "tests/client/models/ModelTest.h"

namespace {

// Ties a reply to its reader. Several rows may name the same reply when more than one accessor
// exposes it: the RECHARGE_CONFIG of MODULE_ID_ACTIVITY_DAY_RECHARGE_YB is listed for both
// getTodayRechargeConfigInfo and getRechargeRebateGiftBaseInfo. The test pushes it once per row
// with identical content, so the repetition does no harm.
struct Slot {
    // Module and function separated by a space, as push expects. The text has three uses: it
    // addresses the message, it is the payload that marks the reply as this row's own, and it
    // labels some of the failures. It must not begin with SM_, since push would then parse the
    // content itself and the round with broken JSON could not reach the model.
    const char* reply;
    // A plain function pointer, so that the table can be constexpr; a lambda converts to it only
    // if it captures nothing and returns exactly Json. The reader looks up the model on each call
    // and therefore reads the current one, not one remembered from when the table was built.
    Json (*read)();
};

// Writes the reader for one row. READ(bag, getBagExtendConfigInfo) becomes a lambda that returns
// MainPlayerModelEx::getInstance().bag().getBagExtendConfigInfo(). Accessors that need an argument
// do not fit, such as one that takes a field index; they need a test of their own. The fixture's
// model() cannot serve here, because it is a protected member and the table stands outside the
// class. The header of each cache named in a row has to be included above.
#define READ(family, accessor) [] { return MainPlayerModelEx::getInstance().family().accessor(); }

// clang-format off
constexpr Slot kSlots[] = {
    {"MODULE_ID_EXTEND_CAPACITY QUERY_BAG_EXTENDCONFIG", READ(bag, getBagExtendConfigInfo)},
    {"MODULE_ID_EXTEND_CAPACITY QUERY_BAG_EXTENDINFO", READ(bag, getBagExtendChangeInfo)},
    {"MODULE_ID_EXTEND_CAPACITY QUERY_STORAGE_EXTENDINFO", READ(bag, getStorageExtendInfo)},
    {"MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_SEND_BASECONFIG", READ(bosses, getBossParkConfigInfo)},
    {"MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL FUNC_BASE_CONFIG", READ(bosses, getAllBossConfig)},
    {"MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL FUNC_CHGINFO", READ(bosses, getAllBossChgInfo)},
    {"MODULE_ID_JUMPAREA_BOSS_COMPOSE_PANEL FUNC_BASE_CONFIG", READ(bosses, getCrossBossBaseConfig)},
    {"MODULE_ID_NEW_RANDOM_BOSS FUNC_SEND_BASE_CONFIG", READ(bosses, getDemonBossConfigInfo)},
    {"MODULE_ID_COMBINE_SERVER_ACTIVITY FUNC_ID_SEND_BASE_PANEL", READ(crossServer, getHeFuConfigInfo)},
    {"MODULE_ID_LUCK_DRAW FUN_BASE_INFO", READ(draws, getLotteryHeroBaseInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW FUN_BASE_INFO", READ(draws, getShenzhuangbaozangConfigInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW FUN_CHG_INFO", READ(draws, getShenzhuangbaozangChangeInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW FUN_DRAW_HISTORY", READ(draws, getShenzhuangbaozangLotteryHistoryInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW FUN_SHOW_SCORE_SHOP", READ(draws, getShenzhuangbaozangScoreShopConfigInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW FUN_SCORE_EXCHANGE_HISTORY", READ(draws, getShenzhuangbaozangScoreExchangeHistoryInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUN_BASE_INFO", READ(draws, getShenzhuangTurntableConfigInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUN_CHG_INFO", READ(draws, getShenzhuangTurntableChgInfo)},
    {"MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUNC_HISTORY_DRAW_INFO", READ(draws, getShenzhuangTurntableDrawHistory)},
    {"MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD FUNC_BASECONFIG", READ(draws, getShenzhuangTimesRewardBase)},
    {"MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD FUNC_CHGINFO", READ(draws, getShenzhuangTimesRewardChgInfo)},
    {"MODULE_ID_EXERCISE_ROOM FUNC_ID_BASECONFIG", READ(dungeons, getTrainingHouseBaseInfo)},
    {"MODULE_ID_EXERCISE_ROOM FUNC_ID_CHGINFO", READ(dungeons, getTrainingHouseChangeInfo)},
    {"MODULE_ID_EXERCISE_ROOM FUNC_ID_PHASEINFO", READ(dungeons, getTrainingHousePhaseInfo)},
    {"MODULE_ID_HIDE_MAP FUN_BASE_INFO", READ(dungeons, getHideMapConfig)},
    {"MODULE_ID_UI FUN_PLAYE_SORT_LIST", READ(dungeons, getPlayerSortList)},
    {"MODULE_ID_INNER_STRENGTH FUNC_INNER_STRENGTH_QUERY", READ(growth, getInnerStrengthConfigInfo)},
    {"MODULE_ID_HPMP_STRENGTH FUNC_HPMP_STRENGTH_QUERY", READ(growth, getHPMPStrengthConfigInfo)},
    {"MODULE_ID_RANKING FUNC_SHOW_RANKING_INFO", READ(growth, getGuanjueConfigInfo)},
    {"MODULE_EQUIP_STRENGTH FUNC_QUERY_STRENGTH", READ(growth, getCurStrengthInfo)},
    {"MODULE_EQUIP_STRENGTH FUNC_ALLEQUIP_STRENGTH", READ(growth, getAllEquipStrength)},
    {"MODULE_ID_EQUIP_SHENGXING FUNC_QUERY", READ(growth, getEquipShengxingConfig)},
    {"MODULE_ID_EQUIP_SUIT FUNC_BASE_CONFIG", READ(growth, getEquipSuitConfig)},
    {"MODULE_ID_WING FUNC_ID_SEND_CONFIG", READ(growth, getWingConfig)},
    {"MODULE_ID_WING FUNC_ID_CHGINFO", READ(growth, getWingChgData)},
    {"MODULE_ID_FASHION_WEARING FUNC_SEND_ALL_FASHION_WEARING_INFO", READ(growth, getFashionWearingConfigInfo)},
    {"MODULE_ID_FASHION_WEARING FUNC_SEND_MY_FASHION_WEARING_INFO", READ(growth, getMySelfWardrobeInfo)},
    {"MODULE_ID_MAGIC_SPIRIT FUNC_ID_SEND_BASE_INFO", READ(growth, returnMagicSpiritConfigInfo)},
    {"MODULE_ID_UI FUN_QUERY_JINGMAI_ABILITY", READ(growth, getRoleJingmaiAbility)},
    {"MODULE_ID_GUILD_BOSS FUN_BASE_INFO", READ(guild, getGuildBossConfigInfo)},
    {"MODULE_ID_GUILD_BIAOCHE FUNC_ID_SEND_BASECONFIG", READ(guild, getGuilsBiaocheBaseInfo)},
    {"MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_BASE", READ(guild, getCooperateConfigInfo)},
    {"MODULE_ID_COOPERATE_CHALLENGE SEND_CHALLENGE_INFO", READ(guild, getCooperateChangeInfo)},
    {"MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_BASE_INFO", READ(heroes, getHeroCommonSkillConfigInfo)},
    {"MODULE_ID_HERO_TRAINING_EX FUNC_BASE_CONFIG", READ(heroes, getHeroTrainConfigInfo)},
    {"MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_SEND_BASECONFIG", READ(heroes, getBuyHeroConfigInfo)},
    {"MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_BASECONFIG", READ(offers, getSevenStarConfigInfo)},
    {"MODULE_ID_ALL_RECHARGE_TOTAL FUN_BASE_INFO", READ(offers, getRechargeAllConfigInfo)},
    {"MODULE_ID_FESTIVAL_RECHARGE FUN_BASE_INFO", READ(offers, getFestivalRechargeConfigInfo)},
    {"MODULE_ID_AREA_ORDER FUN_BASE_INFO", READ(offers, getKuaFuRechargeConfigInfo)},
    {"MODULE_ID_AREA_ORDER_CONSUME FUN_BASE_INFO", READ(offers, getKuaFuConsumeConfigInfo)},
    {"MODULE_ID_ACTIVITY_YUANBAO_DRAW FUN_BASE_INFO", READ(offers, getYuanBaoDrawConfigInfo)},
    {"MODULE_ID_LOW_PRICE_BUY RECHARGE_CONFIG", READ(offers, getOverflowGiftConfigInfo)},
    {"MODULE_ID_OPERN_SERVER_RECHARGE_DAYS FUN_BASE_INFO", READ(offers, getDayRechargeConfigInfo)},
    {"MODULE_ID_ACTIVITY_TOTAL_YBDRAW_GEM RECHARGE_CONFIG", READ(offers, getDialGiftConfigInfo)},
    {"MODULE_ID_ACTIVITY_DAY_RECHARGE_YB RECHARGE_CONFIG", READ(offers, getTodayRechargeConfigInfo)},
    {"MODULE_ID_ACTIVITY_DAY_RECHARGE_YB RECHARGE_CONFIG", READ(offers, getRechargeRebateGiftBaseInfo)},
    {"MODULE_ID_ACTIVITY_DAY_RECHARGE_YB RECHARGE_CHANGE", READ(offers, getRechargeRebateGiftChangeInfo)},
    {"MODULE_ID_ACTIVITY_SINGLE_RECHARGE RECHARGE_CONFIG", READ(offers, getSingleRechargeConfigInfo)},
    {"MODULE_ID_ACTIVITY_TOTAL_RECHARGE RECHARGE_CONFIG", READ(offers, getTotalRechargeConfigInfo)},
    {"MODULE_ID_ACTIVITY_CONSUME_YB RECHARGE_CONFIG", READ(offers, getConsumeYBConfigInfo)},
    {"MODULE_ID_ACTIVITY_CONSUME_YB_BINDYB RECHARGE_CONFIG", READ(offers, getConsumeBindConfigInfo)},
    {"MODULE_ID_ACTIVITY_SEAL_BOX FUNC_ID_SEND_BASECONFIG", READ(offers, getSealBoxConfigInfo)},
    {"MODULE_ID_ACTIVITY_TOTAL_RECHARGE_EX RECHARGE_CONFIG", READ(offers, getExtendTotalRechargeConfig)},
    {"MODULE_ID_ACTIVITY_LIMITBUY FUNC_ID_SEND_LIMITBUY_BASECONFIG", READ(offers, getLimitBuyConfigInfo)},
    {"MODULE_ID_OPENSERVER_GIFT FUN_GIFT_INFO", READ(offers, getOpenServerGiftBaseInfo)},
    {"MODULE_ID_OPENSERVER_GIFT FUN_CHG_INFO", READ(offers, getOpenServerGiftChangeInfo)},
    {"MODULE_ID_WISH_LAMP FUNC_SEND_BASE_INFO", READ(offers, getWishLampBaseInfo)},
    {"MODULE_ID_WISH_LAMP FUNC_SEND_CHG_INFO", READ(offers, getWishLampChangeInfo)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_LEVEL FUN_BASE_INFO", READ(offers, getLevelUpgradeConfig)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_LEVEL FUN_CHG_INFO", READ(offers, getLevelUpgradeChgInfo)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_COMBATSCORE FUN_BASE_INFO", READ(offers, getPowerUpgradeConfig)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_COMBATSCORE FUN_CHG_INFO", READ(offers, getPowerUpgradeChgInfo)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HERO FUN_BASE_INFO", READ(offers, getActHeroUpgradeConfig)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HERO FUN_CHG_INFO", READ(offers, getActHeroUpgradeChgInfo)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_GEM FUN_BASE_INFO", READ(offers, getActGemUpgradeConfig)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_GEM FUN_CHG_INFO", READ(offers, getActGemUpgradeChgInfo)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_JINGMAI FUN_BASE_INFO", READ(offers, getActJingmaiUpgradeConfig)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_JINGMAI FUN_CHG_INFO", READ(offers, getActJingmaiUpgradeChgInfo)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_EQUIPSTRENGTH FUN_BASE_INFO", READ(offers, getActGrowGiftConfig4)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_EQUIPSTRENGTH FUN_CHG_INFO", READ(offers, getActGrowGiftChgInfo4)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_EQUIPSTAR FUN_BASE_INFO", READ(offers, getActGrowGiftConfig5)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_EQUIPSTAR FUN_CHG_INFO", READ(offers, getActGrowGiftChgInfo5)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HPMPSTRENGTH FUN_BASE_INFO", READ(offers, getActGrowGiftConfig6)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HPMPSTRENGTH FUN_CHG_INFO", READ(offers, getActGrowGiftChgInfo6)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_INNERSTRENGTH FUN_BASE_INFO", READ(offers, getActGrowGiftConfig7)},
    {"MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_INNERSTRENGTH FUN_CHG_INFO", READ(offers, getActGrowGiftChgInfo7)},
    {"MODULE_ID_NEW_ACTIVITY_SUPER_VALUE_ADVANCE FUN_BASE_INFO", READ(offers, getSuperValueGradeConfig)},
    {"MODULE_ID_DAY_LIMIT_BUY FUN_BASE_INFO", READ(offers, getDayLimitBuyConfig)},
    {"MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_BASE_INFO", READ(offers, getContinueRechargeConfig)},
    {"MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX FUN_CHG_INFO", READ(offers, getContinueRechargeChgInfo)},
    {"MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_BASE_INFO", READ(offers, getAllSuperValueBaseInfo)},
    {"MODULE_ID_NEW_ACTIVITY_SUPER_VALUE FUN_CHG_INFO", READ(offers, getAllSuperValueChangeInfo)},
    {"MODULE_ID_NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE FUN_BASE_INFO", READ(offers, getAllOpenServerBigGiftBaseInfo)},
    {"MODULE_ID_NEW_ACTIVITY_TOTAL_RECHARGE_SUPER_PRIZE FUN_CHG_INFO", READ(offers, getAllOpenServerBigGiftChangeInfo)},
    {"MODULE_ID_LOW_PRICE_BUY_EX FUN_BASE_INFO", READ(offers, getLowPriceGiftBagConfigInfo)},
    {"MODULE_ID_LOW_PRICE_BUY_EX FUN_CHG_INFO", READ(offers, getLowPriceGiftBagChangeInfo)},
    {"MODULE_ID_NEW_ACTIVITY_MANAGER_YB FUNC_ID_SEND_BASECONFIG", READ(offers, getNewOpenServerRechargeBaseData)},
    {"MODULE_ID_NEW_ACTIVITY_OPEN_SERVER_GIFT FUN_UPDATE_CURR_GIFTID", READ(offers, getAllNewOpenServerGiftData)},
    {"MODULE_ID_PET FUNC_UPDATE_ADOPT_INFO", READ(pets, getPetAdoptExtraInfo)},
    {"MODULE_ID_RECHARGE RECHARGE_CONFIG", READ(recharge, getRechargeConfigInfo)},
    {"MODULE_ID_RECHARGE RECHARGE_CHANGE", READ(recharge, getRechargeChangeInfo)},
    {"MODULE_ID_RECHARGE FIRST_RECHARGE_BASE_INFO", READ(recharge, getFristRechargeConfigInfo)},
    {"MODULE_ID_RECHARGE FUN_GET_RECHARGE_MODE", READ(recharge, getRechargeModeInfo)},
    {"MODULE_ID_PRIVILEGE_CARD FUNC_ID_SEND_BASECONFIG", READ(recharge, getSupremeBaseInfo)},
    {"MODULE_ID_PRIVILEGE_CARD FUNC_ID_SEND_CHGINFO", READ(recharge, getSupremeChangeInfo)},
    {"MODULE_ID_FUNDS FUNDS_CONFIG", READ(recharge, getFundsRewardConfigInfo)},
    {"MODULE_ID_GAMESTORE FUN_SEND_STORELIST", READ(shop, getNewShopTabList)},
    {"MODULE_ID_GAME_STORE_EXTEND FUNC_SEND_EXCHANGE_INFO", READ(shop, getGhConfigInfo)},
    {"MODULE_ID_RANDOM_SHOP FUNC_SHOP_INFO", READ(shop, getMysteryConfigInfo)},
    {"MODULE_ID_TOWER_DEFENCE FUNC_ID_SEND_TOWER_BASEINFO", READ(timedEvents, getDevildomInfo)},
    {"MODULE_ID_UI PHONE_BIND", READ(ui, getPhoneBindInfo)},
    {"MODULE_ID_VIP VIP_REWARD_BASE_INFO", READ(vip, getVipRewardConfigInfo)},
    {"MODULE_ID_VIP VIP_REWARD_CHANGE_INFO", READ(vip, getVipRewardChangeInfo)},
    {"MODULE_ID_UI FUNC_SERVICE_INFO", READ(vip, getPrivilegeConfigInfo)},
    {"MODULE_ID_LOTTERYWEAPONSOUL FUN_BASE_INFO", READ(weaponSoul, getBaseInfo_PowerSoulLuckDraw)},
    {"MODULE_ID_LOTTERYWEAPONSOUL FUN_SHOW_SCORE_SHOP", READ(weaponSoul, getInfo_PowerSoulLScoreShop)},
    {"MODULE_ID_ONLINE_GIFT Require_BaseConfig", READ(welfare, getOnlineRewardConfigInfo)},
    {"MODULE_ID_ONLINE_GIFT Return_ChangeData", READ(welfare, getOnlineRewardChangeInfo)},
    {"MODULE_ID_LEVEL_GIFT Require_BaseConfig", READ(welfare, getLevelRewardConfigInfo)},
    {"MODULE_ID_LEVEL_GIFT Return_ChangeData", READ(welfare, getLevelRewardChangeInfo)},
    {"MODULE_ID_SIGN Require_BaseConfig", READ(welfare, getSignRewardConfigInfo)},
    {"MODULE_ID_SIGN Return_ChangeData", READ(welfare, getSignRewardChangeInfo)},
    {"MODULE_ID_LIVENESS FUN_BASE_INFO", READ(welfare, getDayActiveConfigInfo)},
    {"MODULE_ID_LIVENESS FUN_CHG_INFO", READ(welfare, getDayActiveChangeInfo)},
    {"MODULE_ID_MISSING_RESOURCE_BUYBACK FUNC_ID_SEND_BASECONFIG", READ(welfare, getFindResouceConfigInfo)},
    {"MODULE_ID_ITEM_COLLECTION FUN_BASE_INFO", READ(welfare, getGatherConfigInfo)},
    {"MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE FUN_BASE_INFO", READ(welfare, getContinueLoginConfigInfo)},
    {"MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE FUN_CHG_INFO", READ(welfare, getContinueLoginChangeInfo)},
    {"MODULE_ID_ACTIVITY_WORLDCUP_GUESS FUNC_ID_SEND_BASECONFIG", READ(welfare, getWorldCubGuessConfigInfo)},
    {"MODULE_ID_UI FUN_WEIXIN_FOCUS", READ(welfare, getWechatConfigInfo)},
};
// clang-format on

}  // namespace

// Many modules share function numbers, so every reply is sent before any slot is read.
TEST_F(ModelTest, EachReplyReplacesItsOwnSlotWhole) {
    // This has to run before the first push. It shows that entering the game leaves no slot
    // filled, so the content found later can only come from this test. Reading a slot in this
    // state must also be harmless, as each accessor is called here without any reply behind it.
    for (const Slot& slot : kSlots) EXPECT_TRUE(slot.read().empty()) << slot.reply;
    // The two keys differ so that replacing can be told from merging. After the second round a
    // slot must hold {"second": ...} alone; a cache that merged fields would still show "first"
    // beside it. A single round would prove only that a reply is stored.
    for (const char* key : {"first", "second"}) {
        // The value is the row's own name, so the content differs between replies. If a cache
        // reacts to the function number and ignores the module, the sign reward slot might hold
        // the text of the level gift, and the failure prints whose reply ended up there.
        for (const Slot& slot : kSlots) push(slot.reply, Json::object({{key, slot.reply}}).dump());
        // Reading must stay in a loop of its own. Checked directly after its own push, a slot
        // would look right even if a later reply from another module overwrote it. The comparison
        // covers the whole text, so a field that is added, dropped or left over from the first
        // round is noticed as well. As each object has one key, the order of keys cannot affect
        // the result.
        for (const Slot& slot : kSlots)
            EXPECT_EQ(slot.read().dump(), Json::object({{key, slot.reply}}).dump());
    }
    // Every slot still holds its content from the second round at this point, which gives the
    // check its meaning: a slot that merely ignored the broken reply would still return the old
    // object. Pushing and reading can share one loop here, since each step looks only at whether
    // its own slot was cleared. Where two rows share a reply, the second finds its slot cleared
    // already and passes too.
    for (const Slot& slot : kSlots) {
        // The text reaches the model as it stands and fails to parse there. The fixture turns each
        // reported runtime error into a test failure, so the caches have to handle unreadable
        // content without raising one.
        push(slot.reply, "{not json");
        // Old data must not outlive a reply that could not be read: the slot goes back to absent.
        // This rule holds for the slots in this table and not for every cache; the mail list, for
        // example, keeps its former content when a broken list arrives.
        EXPECT_TRUE(slot.read().absent()) << slot.reply;
    }
}
