#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/views/common/items/AbilityRows.h"

enum class attrReqId {
    TOTAL_ABIL_REQ,
    LEVEL_ABIL_REQ,
    RANK_ABIL_REQ,
    EQUIP_ABIL_REQ1,
    EQUIP_ABIL_REQ2,
    EQUIP_ABIL_REQ3,
};

/// One screen's access to the wing's ability tables, and the six rows in which they are written.
class WingAbilities {
public:
    static std::optional<AbilityValues> cached(attrReqId request, int level = 0);
    /// As `cached`, and asks for a missing table: only once, so that a faulty reply cannot start a loop.
    std::optional<AbilityValues> fetch(attrReqId request, int level);

    /// Replaces the rows of `list` by those that `current` has. Without `next` its column is blank; `sign`
    /// stands before each of its values.
    static void showRows(Node& list, const AbilityValues& current, const std::optional<AbilityValues>& next,
                         std::string_view sign = "");
    /// The same rows as lines of markup.
    static std::string markup(const AbilityValues& values);

private:
    std::set<std::pair<attrReqId, int>> asked_;
};
