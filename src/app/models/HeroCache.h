#pragma once

#include "app/models/CacheFamily.h"

/// The configurations that the hero screens share, and the recycling of a hero.
class HeroCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getHeroCommonSkillConfigInfo() const { return heroCommonSkillConfigInfo_; }
    Json getHeroTrainConfigInfo() const { return heroTrainConfigInfo_; }
    Json getBuyHeroConfigInfo() const { return buyHeroConfigInfo_; }

    /// With `queryOnly` the server only says what recycling the hero would bring.
    void postMsg_recycleHero(int heroID, bool queryOnly) const;

private:
    void onCreate() override;

    Json heroCommonSkillConfigInfo_;
    Json heroTrainConfigInfo_;
    Json buyHeroConfigInfo_;
};
