#pragma once

#include <string>

#include "protocol/messages/World.h"

/// What the name text of an appearing unit holds. Only players have a guild and a team.
struct UnitName {
    static UnitName of(const SM_Appear& unit);

    std::string name;
    std::string guildName;
    std::string groupName;
};
