#pragma once

#include <optional>

#include "app/models/CacheFamily.h"

/// Recharge products, the privilege card, funds and investments, and the hero god-skill gift.
class RechargeCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getRechargeConfigInfo() const { return rechargeConfigInfo_; }
    Json getRechargeChangeInfo() const { return rechargeChangeInfo_; }
    Json getFristRechargeConfigInfo() const { return firstRechargeConfigInfo_; }
    Json getRechargeModeInfo() const { return rechargeModeInfo_; }
    Json getSupremeBaseInfo() const { return supremeBaseInfo_; }
    Json getSupremeChangeInfo() const { return supremeChangeInfo_; }
    Json getFundsRewardConfigInfo() const { return fundsRewardConfigInfo_; }

    /// Asks the server while it is absent.
    Json getBaseInfo_FundOrInvest() const;
    /// The state while it is at most five seconds old. Otherwise absent, with one query on its way.
    Json getChangeInfo_FundOrInvest();

    /// With `ask`, queries the gifts while none are held.
    Json getGiftBaseInfo_HeroSuperSkill_byIdx(int idx, bool ask = false) const;
    /// Without `idx`, the whole list. With `refresh`, also queries it again.
    Json getGiftChangeInfo_HeroSuperSkill_byIdx(std::optional<int> idx = {}, bool refresh = false) const;
    void buyGift_HeroSuperSkill_byIdx(int idx) const;
    void getGiftReward_HeroSuperSkill_byIdx(int idx) const;

    /// The level packs on offer, from the record "levelBuy" of `g_gameConfCache`: the records of its offer's
    /// ids, the highest rank first. An id without a record is passed over.
    static Json levelBuyOffers();

private:
    void onCreate() override;
    void onFundBaseInfo() const;
    void onFundChangeInfo();
    void requestFundChangeInfo() const;

    bool isQuerying_fundInvestChangeInfo_ = false;
    std::optional<double> lastClock_fundInvestChangeInfo_;
    Json rechargeConfigInfo_;
    Json rechargeChangeInfo_;
    Json firstRechargeConfigInfo_;
    Json rechargeModeInfo_;
    Json supremeBaseInfo_;
    Json supremeChangeInfo_;
    Json fundsRewardConfigInfo_;
    Json fundInvestConfigInfo_;
    Json fundInvestChangeInfo_;
    Json godSkillGiftBaseInfo_;
    Json godSkillGiftChgInfo_;
};
