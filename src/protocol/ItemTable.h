#pragma once

#include <map>
#include <vector>

#include "base/Json.h"
#include "protocol/ItemInfo.h"

/// The static items of res/data/items.json, which the client and the servers share. A record is built when it
/// is first asked for.
///
/// The file holds "items", a list of entries, and "rows", named lists that entries share. An entry gives
/// fields of `ItemInfo` by name, and these keys:
///   "flags"      `CtrlFlag` members without their prefix: "CAN_USE BATCH_USE"
///   "abilities"  base abilities, likewise: {"DC": 2, "MAXDC": 5}
///   "yields"     what decomposing gives, by item: {"406": 2}; without any, the item cannot be decomposed
///   "scale"      multiplies abilities, yields and the warehouse score
///   "use"        what using the item does; only servers read it: {"hp": n, "mp": n, "exp": n,
///                "give": {item: count}, "teleport": "home" or "random"}
///   "series"     makes the entry a series: [[100, "ranks"], [1, [{...}, {...}]]], the largest step first
/// Pieces with a `ComposeNeedEquipCnt` compose into the same item of the next level or rank.
/// A series has one item for each choice of a row from every list. The item's id is the entry's plus each
/// row's index times its step. The entry and the rows are merged: numbers add up, texts are joined, scales
/// multiply.
class ItemTable {
public:
    static constexpr const char* kFile = "data/items.json";

    explicit ItemTable(const Json& document = {});

    /// The shared template; nothing for an unknown id. Throws when the entry names an unknown field or
    /// member.
    Ref<ItemInfo> find(int itemID) const;
    /// The item's "use" record, or absent.
    Json useOf(int itemID) const;
    /// Every id, in the file's order.
    std::vector<int> ids() const;

private:
    struct Axis {
        int step;
        Json rows;
    };
    struct Entry {
        int firstID;
        Json fields;
        std::vector<Axis> axes;
    };

    /// The entry and the rows that make the item; empty for an unknown id.
    std::vector<Json> layersOf(int itemID) const;

    std::vector<Entry> entries_;
    mutable std::map<int, Ref<ItemInfo>> built_;
};
