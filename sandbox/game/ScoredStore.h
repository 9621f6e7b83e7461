#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "protocol/PlayerEnums.h"

namespace sandbox {

class Session;

/// A store of the bag whose pieces carry a store score, as the guild's warehouse and the world store do: a
/// deposit earns the piece's score and taking one out costs it.
struct ScoredStore {
    /// The bag's name of the store.
    std::string store;
    IntValueType score;
    /// The hints for a piece that may not go in (unscored or bound) and for a full store.
    std::string refused, full;

    /// Moves the pieces of those numbers from the bag into the store, up to the first refusal, which is a
    /// hint. Returns the records moved.
    std::vector<Json> put(Session& session, const std::vector<int64_t>& recogIDs) const;
    /// Moves them back into the bag while the score and the bag's room last.
    std::vector<Json> draw(Session& session, const std::vector<int64_t>& recogIDs) const;
};

}  // namespace sandbox
