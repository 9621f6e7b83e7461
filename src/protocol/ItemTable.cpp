/*
 * Resolves item ids against a data document and builds an `ItemInfo` for each on demand. The
 * constructor only splits the entries into plain fields and series axes. `find` takes an id apart
 * into layers, has `build` merge and scale them, and keeps the result in `built_`, while `useOf`
 * merges just the layers' "use" records afresh on each call.
 */
#include "protocol/ItemTable.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Error.h"
#include "base/Text.h"
#include "protocol/Names.h"

namespace {

// The kind of `more` decides how the two combine: {"DC": 2} with {"DC": 3, "MAXDC": 5} gives
// {"DC": 5, "MAXDC": 5}. The first layer is cloned so that later `set` calls cannot reach the
// tables kept in `entries_`.
Json merged(const Json& held, const Json& more) {
    if (held.absent()) return more.clone();
    if (more.isText()) return held.asText() + more.asText();
    if (more.isNumber()) return held.asReal() + more.asReal();
    Json record = held;
    for (const auto& [key, value] : more.members()) record.set(key, merged(record[key], value));
    return record;
}

template <class Enum>
Enum memberNamed(const std::string& name) {
    const std::optional<Enum> member = protocol::valueOf<Enum>(name);
    if (!member) throw Error(fmt::format("{}: unknown name {}", ItemTable::kFile, name));
    return *member;
}

/// Rounded up, so that a small scale never takes a listed value away.
int scaled(double value, double scale) {
    return static_cast<int>(std::ceil(value * scale));
}

Ref<ItemInfo> build(int itemID, const std::vector<Json>& layers) {
    const Ref<ItemInfo> item = ItemInfo::create();
    Json fields;
    double scale = 1;
    for (const Json& layer : layers) {
        fields = merged(fields, layer);
        scale *= layer["scale"].asReal(1);
        // Read layer by layer, because `merged` joins texts without a blank and would run two flag
        // names together.
        for (const std::string& flag : stringSplit(layer["flags"].asText(), " ")) {
            item->setCtrlFlag(memberNamed<CtrlFlag>("ITEMFLAG_" + flag), true);
        }
    }
    // The sum is scaled once: 1 + 1 at 1.5 gives 3, where rounding each layer up would give 4.
    for (const auto& [name, value] : fields["abilities"].members()) {
        item->editBaseAbilities().add(memberNamed<AllTAbility>("ABILITY_" + name),
                                      scaled(value.asReal(), scale));
    }
    for (const auto& [id, count] : fields["yields"].members()) {
        ItemCount& yield = item->editDecomposeYields().emplace_back();
        yield.setItemID(Json(id).asInt());
        yield.setCount(scaled(count.asReal(), scale));
    }
    // `fill` refuses a key that names no field, so the table's own keys are taken out first.
    for (const char* key : {"flags", "abilities", "yields", "scale", "use"}) fields.set(key, {});

    // Defaults, set before `fill` because it keeps what the record does not name.
    item->setPileCount(1);
    item->setMaxPileCount(1);
    std::string error;
    if (!item->fill(fields, &error))
        throw Error(fmt::format("{}: item {}: {}", ItemTable::kFile, itemID, error));
    // Must follow `fill`, which sets the ItemID from the entry, the first id of a series.
    item->setItemID(itemID);
    item->setCtrlFlag(CtrlFlag::ITEM_CAN_DECOMPOSE, !item->getDecomposeYields().empty());
    item->setCtrlFlag(CtrlFlag::ITEMFLAG_CAN_COMPOSE, item->getComposeNeedEquipCnt() > 0);
    item->setGuildStoreScore(scaled(item->getGuildStoreScore(), scale));
    item->setDura(item->getMaxDura());
    if (!fields.has("IconID")) item->setIconID(item->getPicID());
    if (!fields.has("DesEx")) item->setDesEx(item->getDes());
    return item;
}

}  // namespace

ItemTable::ItemTable(const Json& document) {
    for (const Json& source : document["items"]) {
        Entry& entry = entries_.emplace_back(Entry{source["ItemID"].asInt(), Json::object(), {}});
        for (const auto& [key, value] : source.members()) {
            if (key != "series") entry.fields.set(key, value);
        }
        for (const Json& axis : source["series"]) {
            const Json rows = axis[1].isText() ? document["rows"][axis[1].asText()] : axis[1];
            // `layersOf` divides by the step, so zero must not get through.
            if (axis[0].asInt() <= 0 || rows.empty()) {
                throw Error(fmt::format("{}: item {} has a malformed series", kFile, entry.firstID));
            }
            entry.axes.push_back({axis[0].asInt(), rows});
        }
    }
}

Ref<ItemInfo> ItemTable::find(int itemID) const {
    if (const auto found = built_.find(itemID); found != built_.end()) return found->second;
    const std::vector<Json> layers = layersOf(itemID);
    if (layers.empty()) return nullptr;
    return built_.emplace(itemID, build(itemID, layers)).first->second;
}

Json ItemTable::useOf(int itemID) const {
    Json use;
    for (const Json& layer : layersOf(itemID)) {
        if (layer.has("use")) use = merged(use, layer["use"]);
    }
    return use;
}

std::vector<int> ItemTable::ids() const {
    std::vector<int> all;
    for (const Entry& entry : entries_) {
        std::vector<int> series{entry.firstID};
        for (const Axis& axis : entry.axes) {
            // With a first id of 1000 and steps 100 and 1 of two rows each, `series` grows from
            // {1000} to {1000, 1100} to {1000, 1001, 1100, 1101}.
            for (const int base : std::exchange(series, {})) {
                for (int row = 0; row < axis.rows.size(); ++row) series.push_back(base + row * axis.step);
            }
        }
        all.insert(all.end(), series.begin(), series.end());
    }
    return all;
}

std::vector<Json> ItemTable::layersOf(int itemID) const {
    for (const Entry& entry : entries_) {
        if (itemID < entry.firstID || (entry.axes.empty() && itemID != entry.firstID)) continue;
        int rest = itemID - entry.firstID;
        std::vector<Json> layers{entry.fields};
        for (const Axis& axis : entry.axes) {
            // For id 1101 of an entry at 1000 with steps 100 and 1, 101 / 100 picks row 1 and
            // leaves 1, which picks row 1 of the next axis. With the smaller step first, 101 would
            // overrun its rows.
            if (rest / axis.step >= axis.rows.size()) break;
            layers.push_back(axis.rows[rest / axis.step]);
            rest %= axis.step;
        }
        // Too few layers mean that the loop broke off; the next entry is then tried.
        if (rest == 0 && layers.size() > entry.axes.size()) return layers;
    }
    return {};
}
