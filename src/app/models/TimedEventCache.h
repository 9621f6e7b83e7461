#pragma once

#include <set>

#include "app/models/CacheFamily.h"
#include "protocol/ActivityEnums.h"

/// What the timed events keep beside their activity records, and their switching of the HUD's task panel.
class TimedEventCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getDevildomInfo() const { return devildomInfo_; }

    /// While its cache is absent each of these four asks the server: once, or every time with `force`.
    Json getYanhuaNewBaseInfo(bool force = false);
    Json getYanhuaNewChangeInfo(bool force = false);
    Json getPlayerDartCartBaseInfo(bool force = false);
    Json getPlayerDartCartChangeInfo(bool force = false);

    /// Asks the server whenever it finds no row, unless told not to.
    Json getYBExchangeBaseInfoByType(YBFIGHTING_EXCHANGE_TYPE type, bool ask = true) const;

private:
    void onCreate() override;
    Json askOnce(const Json& cache, ModuleFunction query, bool force);

    std::set<ModuleFunction> asked_;
    Json yanhuaNewBaseInfo_;
    Json yanhuaNewChangeInfo_;
    Json playerDartCartBaseInfo_;
    Json playerDartCartChangeInfo_;
    Json ybExchangeInfo_;
    Json devildomInfo_;
};
