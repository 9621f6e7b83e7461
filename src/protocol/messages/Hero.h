#pragma once

#include "protocol/Message.h"

/// Asks what recycling the hero would return.
MESSAGE(CM_HeroQueryRecycle, (int, HeroID));
MESSAGE(CM_HeroReqRecycle, (int, HeroID));

/// `LM_HERO_COMBO_MAGIC_ID_CHANGED`; 0 when the called hero has no combo skill.
MESSAGE(LM_HeroComboMagic, (int, MagicID));
