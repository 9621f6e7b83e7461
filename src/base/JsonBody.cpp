/*
 * Stores the entries of lists and records in one ordered vector and looks up record keys. Small
 * records are scanned; larger ones use a hash index that `find` extends when needed and `erase`
 * discards.
 */
#include "base/JsonBody.h"

namespace {

constexpr int kLongestScannedRecord = 32;

size_t hashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

}  // namespace

Json JsonTable::create(Json::Kind kind) {
    Json json;
    json.kind_ = kind;
    json.body_ = make<JsonTable>(kind);
    return json;
}

JsonTable* JsonTable::writable(Json& json, Json::Kind kind) {
    if (json.absent()) json = create(kind);
    JsonTable* table = of(json);
    if (!table) return nullptr;
    // An empty table changes kind in place, so all handles that share it see the change.
    if (table->entries.empty()) table->kind = kind;
    return table->kind == kind ? table : nullptr;
}

int JsonTable::find(std::string_view key) const {
    if (size() <= kLongestScannedRecord) {
        for (int i = 0; i < size(); ++i) {
            if (entries[i].first == key) return i;
        }
        return -1;
    }
    // Entries are appended at the end, so the index's size tells where to go on hashing.
    for (int i = static_cast<int>(index_.size()); i < size(); ++i)
        index_.emplace(hashOf(entries[i].first), i);
    for (auto [match, end] = index_.equal_range(hashOf(key)); match != end; ++match) {
        // Different keys can share a hash, so the key itself is compared.
        if (entries[match->second].first == key) return match->second;
    }
    return -1;
}

void JsonTable::set(std::string_view key, Json value) {
    const int position = find(key);
    if (position < 0) {
        if (value.present()) entries.emplace_back(key, std::move(value));
    } else if (value.present()) {
        entries[position].second = std::move(value);
    } else {
        erase(position);
    }
}

void JsonTable::erase(int position) {
    entries.erase(entries.begin() + position);
    // Positions after the erased entry have shifted; the next indexed lookup rebuilds them.
    index_.clear();
}
