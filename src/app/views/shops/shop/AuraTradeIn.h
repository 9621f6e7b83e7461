#pragma once

#include <cstdint>
#include <vector>

#include "base/Json.h"

/// An owned aura that may be handed in for a higher one.
struct TradeInCandidate {
    /// Where it lies, as the server counts: worn in the aura slot, or in the bag.
    static constexpr int kWorn = 4, kInBag = -1;

    int itemId = 0;
    int64_t RecogId = 0;
    int pos = kInBag;
    int exchangelv = 0;
    bool isSel = false;
};

/// The trade-in entry of an aura in the player model's configuration, or nothing.
Json findExchangeInfo(int itemID);

/// The worn aura, then those of the bag in the bag's order.
std::vector<TradeInCandidate> ownedAuras();

/// Those of `candidates` whose trade-in level is below the target's, lowest first; none when the target has
/// no entry.
std::vector<TradeInCandidate> isCanUpData(int targetItemID, std::vector<TradeInCandidate> candidates);
