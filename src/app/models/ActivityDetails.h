#pragma once

#include <vector>

#include "app/models/CacheFamily.h"

/// Attaches each activity's own base information to its record as `ExtendInfo`, and merges its change
/// information into that. Screens read the result from the activity centre or the cross-server list.
class ActivityDetails : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// How one module's replies reach its records.
    struct Rule;

private:
    void onCreate() override;
    void attach(const Rule& rule, const Json& base);
    void merge(const Rule& rule, const Json& change);
    /// The first record that `payload` is about, in each of the rule's lists.
    std::vector<Json> recordsOf(const Rule& rule, const Json& payload) const;

    void updateActivitGoldBaseInfo(const Json& base);
    void updateActivityGoldChangeInfo(const Json& change);
    std::vector<Json> goldFightingRecords() const;
};
