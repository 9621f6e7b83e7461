/*
 * Reads two JSON files once, when the shared instance is built, and answers from memory
 * afterwards.
 */
#include "app/views/world/SmallMap/MapTables.h"

#include "base/Runtime.h"
#include "engine/services/FileUtils.h"

MapTables& MapTables::getInstance() {
    return appInstance<MapTables>();
}

MapTables::MapTables() : floatInfo_(FileUtils::getInstance().readJson("data/config/ShowFloatMapInfo.json")) {
    for (const Json& region : FileUtils::getInstance().readJson("data/config/WorldMap.json")) {
        // A later record with the same MapIndex replaces the earlier one and goes to the end:
        // indexes 1, 2, 1 leave 2 and then the second 1.
        std::erase_if(regions_,
                      [&region](const Json& known) { return known["MapIndex"] == region["MapIndex"]; });
        regions_.push_back(region);
    }
}

bool MapTables::offersBossCounts(int mapUID) const {
    // Only the value 1 turns the counts on.
    return floatInfo_.findBy("MapUID", mapUID)["ShowFloatMapInfo"].asInt() == 1;
}
