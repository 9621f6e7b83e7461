#pragma once

#include "protocol/Abilities.h"
#include "protocol/Message.h"

/// Acupoint 0 asks for the next one to open.
MESSAGE(CM_ReqJingMaiInfo, (int, XueWeiID));
MESSAGE(CM_ReqUpgradeJingMai, (int, OperCode));
/// The answer to both. It describes the acupoint `QueryXueWeiID`; `OpenXueWeiID` is the last opened one.
MESSAGE(SM_JingMaiInfo, (int, RetCode), (int, OpenXueWeiID), (int, QueryXueWeiID), (int64_t, NeedGoldNum),
        (int, NeedBloodStoneNum), (int, PrizeSkillID), (int, NextNeedLv), (Abilities, JingMaiAbility));
