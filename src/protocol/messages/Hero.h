#pragma once

#include "protocol/Message.h"

/// Asks what recycling the hero would return.
MESSAGE(CM_HeroQueryRecycle, (int, HeroID));
MESSAGE(CM_HeroReqRecycle, (int, HeroID));
