#pragma once

#include "app/models/CacheFamily.h"

/// The power souls with their artifacts, their draw and score shop, and the super weapon.
class WeaponSoulCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getBaseInfo_PowerSoulLuckDraw() const { return drawBaseInfo_; }
    Json getInfo_PowerSoulLScoreShop() const { return powerSoul_scoreShop_info_; }

    /// `PowerSoulBase` lists the souls in order, and `PowerSoulArtifact` five artifacts for each.
    Json getPowerSoulConfigInfo() const { return powerSoulConfigInfo_; }
    /// Whether a soul or one of its artifacts can be raised now.
    bool getButtonRedFlag() const;
    /// A soul's record, and that of one of its five artifacts; absent before the configuration.
    Json getSoulRecord(int soulID) const;
    Json getArtifactRecord(int soulID, int artifactID) const;
    /// Whether one of the soul's artifacts can be raised, or the soul advanced.
    bool getSoulRedFlag(int soulID) const;

    /// What the player lacks for the next level of an artifact or soul record.
    struct Shortage {
        bool material = false;
        bool gold = false;
        bool any() const { return material || gold; }
    };
    static Shortage shortageOf(const Json& record);
    static bool isAtMax(const Json& record) { return record["CurLv"] == record["NextLv"]; }
    static bool isUpgradable(const Json& record) { return !isAtMax(record) && !shortageOf(record).any(); }
    /// Affordable, below its last stage, and every artifact of the soul at the level that it asks.
    bool isAdvanceReady(const Json& soul) const;

    Json getChangeInfo_PowerSoulLuckDraw() const { return drawBaseInfo_.present() ? drawChgInfo_ : Json(); }
    int getScore_PowerSoulLuckDraw() const { return getChangeInfo_PowerSoulLuckDraw()["CurrScore"].asInt(); }
    /// Asks for the draw's configuration, or for its state once that is held.
    void postChangeInfo_PowerSoulLuckDraw() const;
    /// Kind 2 is the multiple draw, any other the single one.
    void postMsg_PowerSoulLuckDraw_luckdraw(int kind) const;
    /// Asks for the score shop unless it is held.
    void postMsg_PowerSoulLuckDraw_scoreShop() const;
    void postMsg_PowerSoulLuckDraw_excharge(int powerSoulID, int shopItemID, int count = 1) const;

    /// Portrait animations, where 0 is none: the player's own, and that of the player asked about last.
    int getSuperWeaponIconID() const { return superPowerCurInfo_["AvatarIcon"].asInt(); }
    int getOtherSuperWeaponIconID() const { return shenBingOtherIconID_; }
    /// Forgets the other player's icon, before asking about the next one.
    void setOtherWeaponIconID() { shenBingOtherIconID_ = 0; }
    bool superPowerRedPoint() const;

private:
    void onCreate() override;
    void updateSoul(const Json& soul);
    void updateArtifact(const Json& artifact);
    void onDrawBaseInfo() const;

    Json powerSoulConfigInfo_;
    Json drawChgInfo_;
    int shenBingOtherIconID_ = 0;
    Json drawBaseInfo_;
    Json powerSoul_scoreShop_info_;
    Json superPowerCurInfo_;
};
