/*
 * Derives a suit's piece ids and its coloured bonus texts from the record.
 */
#include "core/data/SuitInfo.h"

#include <fmt/core.h>

#include <numeric>

#include "base/Text.h"
#include "protocol/EquipPos.h"

namespace {

std::string coloured(std::vector<std::string> bonuses, std::string_view colour) {
    // Each bonus gets its own tag before the joining, so the separators stay outside the tags.
    for (std::string& bonus : bonuses) bonus = fmt::format("<font color='{}'>{}</font>", colour, bonus);
    return join(bonuses, "|");
}

}  // namespace

std::vector<int> SuitInfo::getSuitItemIDs() const {
    // With `FirstItemID` 500 and `PieceCount` 3 the ids are 500, 501 and 502. A count of 0 or less
    // falls back to the length of `SuitEquipPosList`.
    std::vector<int> ids(PieceCount_ > 0 ? PieceCount_ : std::ssize(SuitEquipPosList));
    std::iota(ids.begin(), ids.end(), FirstItemID_);
    return ids;
}

std::string SuitInfo::getSuitItemIDStr() const {
    std::vector<std::string> ids;
    for (const int id : getSuitItemIDs()) ids.push_back(std::to_string(id));
    return join(ids, ":");
}

std::string SuitInfo::getSuitActPropDesc() const {
    return coloured(Bonuses_, "0xFF00FF00");
}

std::string SuitInfo::getSuitNonactPropDesc() const {
    return coloured(Bonuses_, "0xFF8C8C8C");
}
