#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace sandbox {

/// A saved character. It is a handle: copies share the record, and what is changed in it is saved.
class Character {
public:
    explicit Character(Json record) : record_(std::move(record)) {}

    int64_t id() const { return record_["id"].asInt64(); }
    std::string name() const { return record_["name"].asText(); }
    int realm() const { return record_["realm"].asInt(); }
    int job() const { return record_["job"].asInt(); }
    int sex() const { return record_["sex"].asInt(); }
    int64_t createdAt() const { return record_["createdAt"].asInt64(); }

    /// The record in which one handler keeps its state, made on first use.
    Json section(std::string_view name) {
        if (Json found = record_[name]; found.present()) return found;
        record_.set(name, Json::object());
        return record_[name];
    }

private:
    Json record_;
};

}  // namespace sandbox
