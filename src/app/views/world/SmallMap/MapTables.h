#pragma once

#include <vector>

#include "base/Json.h"

/// The map window's static data, read once.
class MapTables : public Object {
public:
    static MapTables& getInstance();
    MapTables();

    /// The regions of the world map, one record for each `MapIndex`.
    const std::vector<Json>& regions() const { return regions_; }
    bool offersBossCounts(int mapUID) const;

private:
    std::vector<Json> regions_;
    Json floatInfo_;
};
