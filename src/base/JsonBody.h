#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Json.h"

// What `Json` handles share. Only Json's own source files include this.

/// Deeper values are refused by the parser, and cut off elsewhere, so that no input can exhaust the stack.
inline constexpr int kMaxJsonDepth = 100;

struct JsonText final : Object {
    explicit JsonText(std::string value) : text(std::move(value)) {}
    static const std::string& of(const Json& json) { return static_cast<JsonText*>(json.body_.get())->text; }

    std::string text;
};

/// A record, or a list, whose keys are all empty.
struct JsonTable final : Object {
    explicit JsonTable(Json::Kind tableKind) : kind(tableKind) {}

    static Json create(Json::Kind kind);
    /// Null unless `json` is a record or list.
    static JsonTable* of(const Json& json) {
        return json.isTable() ? static_cast<JsonTable*>(json.body_.get()) : nullptr;
    }
    /// The table to write to as a `kind`; null when `json` is something else that must not be lost.
    static JsonTable* writable(Json& json, Json::Kind kind);

    int size() const { return static_cast<int>(entries.size()); }
    bool holds(int64_t position) const { return position >= 0 && position < size(); }
    /// The position of `key`, or -1.
    int find(std::string_view key) const;
    void set(std::string_view key, Json value);

    Json::Kind kind;
    std::vector<Json::Member> entries;

private:
    void erase(int position);

    /// Positions by the hash of their key. Only long records have it: short ones are faster to scan.
    mutable std::unordered_multimap<size_t, int> index_;
};
