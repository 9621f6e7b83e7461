#pragma once

#include <optional>

#include "app/models/CacheFamily.h"

/// The guild farm. A new configuration drops everything else, which is then fetched again.
class GuildFarmCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// In place of a field's index.
    static constexpr int kAllFields = -1;

    Json getGuildFarmBaseInfo() const { return farm_.baseInfo; }
    Json getGuildFarm_fieldInfo(int field) const { return farm_.fieldInfos[field]; }
    Json getGuildFarm_myCanCollectInfo() const { return farm_.collectInfo; }
    Json getGuildFarm_guildLog() const { return farm_.guildLog; }
    Json getGuildFarm_myLog() const { return farm_.playerLog; }

    /// Asks for the configuration, or for the state once that is held.
    void doActionGuildFarm_requestFirstInfo() const;
    void doActionGuildFarm_requestBaseInfo() const;
    void doActionGuildFarm_requestAllDynamicInfo() const;
    void doActionGuildFarm_requestFieldInfo(int field) const;
    void doActionGuildFarm_requestMyCanCollectInfo() const;
    void doActionGuildFarm_requestGuildLog() const;
    void doActionGuildFarm_requestMyLog() const;
    void doActionGuildFarm_requestUnlockField(int field) const;
    void doActionGuildFarm_requestDeleteField(int field) const;
    void doActionGuildFarm_requestCollect(int field) const;
    void doActionGuildFarm_requestWater(int field) const;
    /// Sends nothing without a seed.
    void doActionGuildFarm_requestPlant(int field, std::optional<int> seedItemID) const;

private:
    void onCreate() override;
    void onBaseInfo(const Json& base);
    void onFieldInfo(const Json& field);
    void requestOnField(FuncID function, int field) const;

    struct Farm {
        Json baseInfo, fieldInfos, guildLog, playerLog, collectInfo;
    };
    Farm farm_;
};
