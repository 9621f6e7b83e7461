/*
 * Splits the shared records by lifetime: texts and styles belong to the app, the cache to the
 * game. A handle taken before a reset still refers to the old record, so it has to be fetched
 * again.
 */
#include "app/SharedRecords.h"

#include "base/Runtime.h"

namespace {

struct InstalledRecords : Object {
    Json data = Json::object();
    Json style = Json::object();
};

struct GameCache : Object {
    Json record = Json::object();
};

}  // namespace

Json g_gameData() {
    return appInstance<InstalledRecords>().data;
}

Json g_gameUiStyle() {
    return appInstance<InstalledRecords>().style;
}

Json g_gameConfCache() {
    return gameInstance<GameCache>().record;
}

void resetSharedRecords() {
    Runtime::current().app().drop<InstalledRecords>();
    Runtime::current().game().drop<GameCache>();
}
