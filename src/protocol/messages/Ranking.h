#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// Asks for one ranking; the version is that of the last ranking the client received, of any type.
MESSAGE(CM_RankingQuery, (int, RankType), (int, RankVersion));

/// One row of a ranking. `ValueName` is the value as the server words it.
RECORD(RankInfo, (int, RankIndex), (std::string, CharName), (Job, Job), (std::string, GuildName),
       (int64_t, RankValue), (std::string, ValueName));

MESSAGE(SM_RankingQuery, (int, RankType), (int, RankVersion), (std::vector<RankInfo>, RankInfoVec));
/// The player's own place in a ranking; a negative one is off it.
MESSAGE(SM_RankingQuerySelf, (int, RankType), (int, RankIdx));
