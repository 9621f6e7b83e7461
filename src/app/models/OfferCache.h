/*
 * Holds a separate record for each recharge activity, growth race and offer, and hands them to the
 * screens through plain getters. `MainPlayerModelEx` starts the family through `onCreate`, while
 * the HUD's two values come in through the public setters. The getters neither ask the server for
 * anything nor check that a record has arrived, so a reader must expect an absent one. Only the
 * fields initialized with `Json::object()` can be read as empty maps from the beginning.
 */
#pragma once

#include "app/models/CacheFamily.h"

/// Recharge activities, growth races and limited offers. The frame's tabs and the open-server gifts start as
/// empty records.
class OfferCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getSevenStarConfigInfo() const { return sevenStarConfigInfo_; }
    Json getRechargeAllConfigInfo() const { return rechargeAllConfigInfo_; }
    Json getFestivalRechargeConfigInfo() const { return festivalRechargeConfigInfo_; }
    Json getKuaFuRechargeConfigInfo() const { return kuaFuRechargeConfigInfo_; }
    Json getKuaFuConsumeConfigInfo() const { return kuaFuConsumeConfigInfo_; }
    Json getYuanBaoDrawConfigInfo() const { return yuanBaoDrawConfigInfo_; }
    Json getOverflowGiftConfigInfo() const { return overflowGiftConfigInfo_; }
    Json getDayRechargeConfigInfo() const { return dayRechargeConfigInfo_; }
    Json getDialGiftConfigInfo() const { return dialGiftConfigInfo_; }
    Json getTodayRechargeConfigInfo() const { return todayRechargeConfigInfo_; }
    // This record comes in two parts, as do several below: one for the base or configuration, one
    // for what changes. They are separate fields, so one can be present while the other is still
    // absent, and a reader that needs both must check both.
    Json getRechargeRebateGiftBaseInfo() const { return rechargeRebateGiftBaseInfo_; }
    Json getRechargeRebateGiftChangeInfo() const { return rechargeRebateGiftChangeInfo_; }
    Json getSingleRechargeConfigInfo() const { return singleRechargeConfigInfo_; }
    Json getTotalRechargeConfigInfo() const { return totalRechargeConfigInfo_; }
    Json getConsumeYBConfigInfo() const { return consumeYBConfigInfo_; }
    // The field's name has `YB` in it and the getter's does not. This is a different record from
    // `consumeYBConfigInfo_`, which the getter above returns.
    Json getConsumeBindConfigInfo() const { return consumeBindYBConfigInfo_; }
    Json getSealBoxConfigInfo() const { return sealBoxConfigInfo_; }
    Json getExtendTotalRechargeConfig() const { return extendTotalRechargeConfig_; }
    // Returns `limitBuyBaseInfo_`, which `setLimitBuyConfigInfo` does not touch. What that setter
    // stores comes back from `getSortLimitBuyConfigInfo`.
    Json getLimitBuyConfigInfo() const { return limitBuyBaseInfo_; }
    // These two are not the records of `getAllNewOpenServerGiftData` and
    // `getAllNewOpenServerGiftInfo`, which have fields of their own.
    Json getOpenServerGiftBaseInfo() const { return openServerGiftBaseInfo_; }
    Json getOpenServerGiftChangeInfo() const { return openServerGiftChangeInfo_; }
    Json getWishLampBaseInfo() const { return wishLampBaseInfo_; }
    Json getWishLampChangeInfo() const { return wishLampChangeInfo_; }
    // From here each race has a configuration and a `Chg` record: level, power, hero, gem and
    // jingmai.
    Json getLevelUpgradeConfig() const { return levelUpgradeConfig_; }
    Json getLevelUpgradeChgInfo() const { return levelUpgradeChgInfo_; }
    Json getPowerUpgradeConfig() const { return powerUpgradeConfig_; }
    Json getPowerUpgradeChgInfo() const { return powerUpgradeChgInfo_; }
    Json getActHeroUpgradeConfig() const { return actHeroUpgradeConfig_; }
    Json getActHeroUpgradeChgInfo() const { return actHeroUpgradeChgInfo_; }
    Json getActGemUpgradeConfig() const { return actGemUpgradeConfig_; }
    Json getActGemUpgradeChgInfo() const { return actGemUpgradeChgInfo_; }
    Json getActJingmaiUpgradeConfig() const { return actJingmaiUpgradeConfig_; }
    Json getActJingmaiUpgradeChgInfo() const { return actJingmaiUpgradeChgInfo_; }
    // The numbers 4 to 7 are part of the names, and there is no lookup by number. Another one
    // would need two fields and two getters of its own.
    Json getActGrowGiftConfig4() const { return actGrowGiftConfig4_; }
    Json getActGrowGiftChgInfo4() const { return actGrowGiftChgInfo4_; }
    Json getActGrowGiftConfig5() const { return actGrowGiftConfig5_; }
    Json getActGrowGiftChgInfo5() const { return actGrowGiftChgInfo5_; }
    Json getActGrowGiftConfig6() const { return actGrowGiftConfig6_; }
    Json getActGrowGiftChgInfo6() const { return actGrowGiftChgInfo6_; }
    Json getActGrowGiftConfig7() const { return actGrowGiftConfig7_; }
    Json getActGrowGiftChgInfo7() const { return actGrowGiftChgInfo7_; }
    Json getSuperValueGradeConfig() const { return superValueGradeConfig_; }
    Json getDayLimitBuyConfig() const { return dayLimitBuyConfig_; }
    Json getContinueRechargeConfig() const { return continueRechargeConfig_; }
    Json getContinueRechargeChgInfo() const { return continueRechargeChgInfo_; }
    // "All" means the whole record: this and the three getters after it return `newOpenServer`
    // fields unfiltered.
    Json getAllSuperValueBaseInfo() const { return newOpenServerSuperValueBaseInfo_; }
    Json getAllSuperValueChangeInfo() const { return newOpenServerSuperValueChangeInfo_; }
    Json getAllOpenServerBigGiftBaseInfo() const { return newOpenServerBigGiftBaseInfo_; }
    Json getAllOpenServerBigGiftChangeInfo() const { return newOpenServerBigGiftChangeInfo_; }
    Json getLowPriceGiftBagConfigInfo() const { return lowPriceGiftBagConfigInfo_; }
    Json getLowPriceGiftBagChangeInfo() const { return lowPriceGiftBagChangeInfo_; }
    // The base data comes out whole, while the matching change data can only be read one tab at a
    // time, through `getNewOpenServerRechargeChangeDataById`.
    Json getNewOpenServerRechargeBaseData() const { return openServerRechargeBaseData_; }
    // Holds the tabs; the gifts themselves are in `getAllNewOpenServerGiftInfo`. Both start as
    // empty maps.
    Json getAllNewOpenServerGiftData() const { return newOpenServerGiftTabData_; }

    Json getNewOpenServerRechargeChangeDataById(int tabID) const {
        return openServerRechargeChangeData_[tabID];
    }
    /// A map by gift.
    Json getAllNewOpenServerGiftInfo() const { return newOpenServerGiftInfo_; }

    /// The limited-time offers in the order in which the HUD rotates them.
    void setLimitBuyConfigInfo(const Json& offers) { sortLimitBuyBaseInfo_ = offers; }
    // Absent until the HUD has set an order. The order is kept as it was given; nothing is sorted
    // here.
    Json getSortLimitBuyConfigInfo() const { return sortLimitBuyBaseInfo_; }
    /// The triggered limited gift that the HUD received last.
    void setLimitBuyGiftInfo(const Json& gift) { limitBuyGiftInfo_ = gift; }
    // One gift is held at a time: each call of the setter replaces the one before.
    Json getLimitBuyGiftInfo() const { return limitBuyGiftInfo_; }

private:
    // Private here, yet `MainPlayerModelEx` reaches it through a `CacheFamily` reference. That
    // happens after all the families have been built, so the other ones already exist when it
    // runs.
    void onCreate() override;
    // Looked up by tab id. Unlike the base data for the same tabs, it has no initial map and
    // starts absent.
    Json openServerRechargeChangeData_;
    Json newOpenServerGiftInfo_ = Json::object();
    // Written by `setLimitBuyConfigInfo` and separate from `limitBuyBaseInfo_`, so the HUD's order
    // and the base record can differ.
    Json sortLimitBuyBaseInfo_;
    Json limitBuyGiftInfo_;
    // From here to `lowPriceGiftBagChangeInfo_` the records start absent, which lets a reader tell
    // "nothing received yet" from an empty record.
    Json sevenStarConfigInfo_;
    Json rechargeAllConfigInfo_;
    Json festivalRechargeConfigInfo_;
    Json kuaFuRechargeConfigInfo_;
    Json kuaFuConsumeConfigInfo_;
    Json yuanBaoDrawConfigInfo_;
    Json overflowGiftConfigInfo_;
    Json dayRechargeConfigInfo_;
    Json dialGiftConfigInfo_;
    Json todayRechargeConfigInfo_;
    Json rechargeRebateGiftBaseInfo_;
    Json rechargeRebateGiftChangeInfo_;
    Json singleRechargeConfigInfo_;
    Json totalRechargeConfigInfo_;
    Json consumeYBConfigInfo_;
    Json consumeBindYBConfigInfo_;
    Json sealBoxConfigInfo_;
    Json extendTotalRechargeConfig_;
    Json limitBuyBaseInfo_;
    Json openServerGiftBaseInfo_;
    Json openServerGiftChangeInfo_;
    Json wishLampBaseInfo_;
    Json wishLampChangeInfo_;
    Json levelUpgradeConfig_;
    Json levelUpgradeChgInfo_;
    Json powerUpgradeConfig_;
    Json powerUpgradeChgInfo_;
    Json actHeroUpgradeConfig_;
    Json actHeroUpgradeChgInfo_;
    Json actGemUpgradeConfig_;
    Json actGemUpgradeChgInfo_;
    Json actJingmaiUpgradeConfig_;
    Json actJingmaiUpgradeChgInfo_;
    Json actGrowGiftConfig4_;
    Json actGrowGiftChgInfo4_;
    Json actGrowGiftConfig5_;
    Json actGrowGiftChgInfo5_;
    Json actGrowGiftConfig6_;
    Json actGrowGiftChgInfo6_;
    Json actGrowGiftConfig7_;
    Json actGrowGiftChgInfo7_;
    Json superValueGradeConfig_;
    Json dayLimitBuyConfig_;
    Json continueRechargeConfig_;
    Json continueRechargeChgInfo_;
    Json newOpenServerSuperValueBaseInfo_;
    Json newOpenServerSuperValueChangeInfo_;
    Json newOpenServerBigGiftBaseInfo_;
    Json newOpenServerBigGiftChangeInfo_;
    Json lowPriceGiftBagConfigInfo_;
    Json lowPriceGiftBagChangeInfo_;
    // This and the next field start as maps, so they can be walked before any data has come; being
    // empty does not show that a reply has arrived.
    Json openServerRechargeBaseData_ = Json::object();
    Json newOpenServerGiftTabData_ = Json::object();
};
