#pragma once

#include <vector>

#include "app/models/CacheFamily.h"

class SM_DelBuf;
class SM_UpdateBuf;

struct BuffData {
    /// It replaced an earlier record of the same buff.
    bool isCover = false;
    int64_t objID = 0;
    int buffID = 0;
    int duration = 0;
    int valueParam = 0;
    int feature = 0;
};

/// The buffs on the player's own character, and how buffs are shown.
class BuffCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// In the order in which they came.
    const std::vector<BuffData>& getBuffData() const { return buffData_; }
    /// `buffType`, and the formats `buffDesc` and `debuffDesc`, whose placeholders are "%d".
    Json getBuffConfig(int buffID) const { return buffConfigInfo_[buffID]; }

private:
    void onCreate() override;
    void onUpdateBuff(const SM_UpdateBuf& update);
    void onDelBuff(const SM_DelBuf& removal);
    void addBuffData(BuffData buff);
    void delBuffData(int buffID);

    std::vector<BuffData> buffData_;
    Json buffConfigInfo_;
};
