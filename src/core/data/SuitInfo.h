#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// A static suit record. Its eight pieces have consecutive ids, in the order of `SuitEquipPosList`; `Bonuses`
/// are what four and eight of them give. A zodiac or special set has a `PieceCount` of its own instead, and
/// no type.
class SuitInfo : public Message {
    MESSAGE_FIELDS(SuitInfo, (int, SuitID), (std::string, SuitName), (Job, SuitType), (int, FirstItemID),
                   (int, PieceCount), (std::vector<std::string>, Bonuses));

    std::vector<int> getSuitItemIDs() const;
    /// The same, joined by ":".
    std::string getSuitItemIDStr() const;
    /// The bonuses as rich text, lit or dimmed, joined by "|".
    std::string getSuitActPropDesc() const;
    std::string getSuitNonactPropDesc() const;
};
