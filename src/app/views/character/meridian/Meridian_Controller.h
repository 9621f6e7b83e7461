#pragma once

#include "app/Features.h"
#include "core/Listening.h"
#include "protocol/messages/Meridian.h"

/// The client's copy of the path of acupoints: how many are open, and the one that the server described last.
class Meridian_Controller : public Model {
public:
    enum class Opener { Unknown = 0, GiftOffer = 2, Button = 3 };
    enum class Result { NoIngots = -3, Refused = -2, LevelTooLow = -1, Complete = 0, Opened = 1 };

    static Meridian_Controller& getInstance();
    Meridian_Controller();

    /// Whether the next point is the described one, and the player can open it.
    static bool hasNew();
    /// The opened points, of all.
    static Progress getUpgradeLoadingData();

    void postMsg_query(int acupoint) const;
    void postMsg_upgrade(Opener opener = Opener::Unknown) const;

    const SM_JingMaiInfo& curInfo() const { return curInfo_; }
    /// The prize skill before the last answer: that of a layer which has just been completed.
    int curSkill() const { return curSkill_; }
    bool describesNext() const {
        return curInfo_.getQueryXueWeiID() == int64_t{curInfo_.getOpenXueWeiID()} + 1;
    }
    /// Forgets the described point.
    void resetInfo();

    Signal<> described;
    Signal<Result> upgradeAnswered;

private:
    void parseJingMaiInfo(const SM_JingMaiInfo& answer, bool isQuery);

    SM_JingMaiInfo curInfo_;
    int curSkill_ = 0;
    /// Outlasts `resetInfo`.
    int openedCount_ = 0;
};
