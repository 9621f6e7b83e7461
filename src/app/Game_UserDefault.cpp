/*
 * Stores two Json records for each character, preferences and a black list, in UserDefault with
 * g_gameConfCache in front. Reads and writes go through load, which fills the cache on first use;
 * a change updates the cache, then saves and flushes the character's whole record. Until there is
 * a main player, reads give the fallback or an empty record and writes do nothing.
 */
#include "app/Game_UserDefault.h"

#include "app/SharedRecords.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "engine/services/UserDefault.h"

namespace Game_UserDefault {
namespace {

/// One stored record for each character.
struct Store {
    // The cacheKey names the store's table in the shared cache, with one record for each character
    // name. The entryPrefix plus that name is the key in UserDefault.
    const char* cacheKey;
    const char* entryPrefix;
};
constexpr Store kPreferences{"userStore", "playerInfo_"};
constexpr Store kBlackList{"blackList", "blackList_"};

std::optional<std::string> characterName() {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    return player ? std::optional<std::string>(player->getName()) : std::nullopt;
}

Json load(const Store& store, const std::string& character) {
    // These Json variables share their tables with the cache, so setting a value through them
    // changes the cache itself. The record returned below is shared in the same way, which write
    // relies on.
    Json cache = g_gameConfCache();
    if (!cache.has(store.cacheKey)) cache.set(store.cacheKey, Json::object());
    Json records = cache[store.cacheKey];
    if (!records.has(character)) {
        const Json stored =
            Json::parse(UserDefault::getInstance().getStringForKey(store.entryPrefix + character));
        // A stored text that is not an object becomes an empty record. That is cached as well, so
        // storage is read once for each character.
        records.set(character, stored.isObject() ? stored : Json::object());
    }
    return records[character];
}

// Values are cloned both ways: a caller that changed the cached one could never have it stored, as it would
// look unchanged.

Json read(const Store& store, std::string_view key, const Json& fallback) {
    const auto character = characterName();
    const Json value = character ? load(store, *character)[key] : Json();
    return value.present() ? value.clone() : fallback;
}

void write(const Store& store, std::string_view key, const Json& value) {
    const auto character = characterName();
    if (!character || key.empty()) return;
    Json record = load(store, *character);
    // Compared by their JSON text, so setting an unchanged value costs no write to storage.
    if (record[key].dump() == value.dump()) return;
    record.set(key, value.clone());
    UserDefault::getInstance().setStringForKey(store.entryPrefix + *character, record.dump());
    UserDefault::getInstance().flush();
}

void replace(const Store& store, const Json& records) {
    const auto character = characterName();
    if (!character) return;
    // Called for its effect alone: it makes sure that the store's table exists in the cache before
    // the next line sets a record in it.
    load(store, *character);
    g_gameConfCache()[store.cacheKey].set(*character, records.isObject() ? records.clone() : Json::object());
    const std::string key = store.entryPrefix + *character;
    // An empty list removes the stored entry. A later load then finds nothing and starts from an
    // empty record.
    if (records.empty()) {
        UserDefault::getInstance().deleteValueForKey(key);
    } else {
        UserDefault::getInstance().setStringForKey(key, records.dump());
    }
    UserDefault::getInstance().flush();
}

}  // namespace

Json get(std::string_view key, const Json& fallback) {
    return read(kPreferences, key, fallback);
}

void set(std::string_view key, const Json& value) {
    write(kPreferences, key, value);
}

Json getBlackList(std::string_view playerName, const Json& fallback) {
    return read(kBlackList, playerName, fallback);
}

void setBlackList(std::string_view playerName, const Json& entry) {
    write(kBlackList, playerName, entry);
}

void replaceBlackList(const Json& records) {
    replace(kBlackList, records);
}

Json blackList() {
    const auto character = characterName();
    // The clone lets the caller change the list freely without touching the cache;
    // replaceBlackList takes a changed list back.
    return character ? load(kBlackList, *character).clone() : Json::object();
}

}  // namespace Game_UserDefault
