#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// A static suit record. Its eight pieces have consecutive ids, in the order of `SuitEquipPosList`; `Bonuses`
/// are what four and eight of them give.
class SuitInfo : public Message {
    MESSAGE_FIELDS(SuitInfo, (int, SuitID), (std::string, SuitName), (Job, SuitType), (int, FirstItemID),
                   (std::vector<std::string>, Bonuses));

    std::vector<int> getSuitItemIDs() const;
    /// The same, joined by ":".
    std::string getSuitItemIDStr() const;
    /// The bonuses as rich text, lit or dimmed, joined by "|".
    std::string getSuitActPropDesc() const;
    std::string getSuitNonactPropDesc() const;
};
