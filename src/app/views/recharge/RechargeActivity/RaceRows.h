#pragma once

#include <map>
#include <string>

#include "app/views/common/items/ClaimRow.h"
#include "protocol/ModuleID.h"

class ListView;

/// What the races' reward rows show differently.
struct RaceRowLook {
    std::string layout;
    /// The description of every row, or else each entry's `tipInfo`.
    std::string description;
    /// How the measure and the threshold read.
    std::string (*format)(int64_t) = nullptr;
    /// The awards' counts.
    float countSize = 16;
};

/// The reward rows of a race: the entries that the change information flags, those not yet claimed in the
/// race's order and then the claimed ones by `idx`, each with its progress, awards and one control for its
/// state. A row is kept for each `idx` and serves that entry of any race.
class RaceRows {
public:
    explicit RaceRows(RaceRowLook look) : look_(std::move(look)) {}

    void draw(ListView& list, ModuleID module, const Json& config, const Json& change);

private:
    RaceRowLook look_;
    std::map<int64_t, Ref<ClaimRow>> rows_;
};
