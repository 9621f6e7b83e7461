#pragma once

#include "protocol/Message.h"

/// How a look of a player is drawn: a weapon's (kind 2) offset from where the figure holds it.
class PlayerFeatureInfo : public Message {
    MESSAGE_FIELDS(PlayerFeatureInfo, (int, FeatureID), (int, Kind), (int, OffX), (int, OffY));
};
