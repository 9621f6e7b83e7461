#pragma once

#include "protocol/Message.h"

// Titles and buffs.

RECORD(TitleInfo, (int, TitleID), (int64_t, EndTime));
MESSAGE(SM_TitleList, (std::vector<TitleInfo>, TitleInfoVec));
MESSAGE(SM_TitleAdd, (int, TitleID), (int64_t, EndTime));
MESSAGE(SM_TitleDel, (int, TitleID));

/// Title 0 takes the worn one off.
MESSAGE(CM_TitleSwitch, (int, TitleID));

/// The duration is the seconds left, 0 or less for no end. The feature is the number of the buff's picture.
MESSAGE(SM_UpdateBuf, (int64_t, ObjID), (int, BuffID), (int, Duration), (int, ValueParam), (int, Feature));
MESSAGE(SM_DelBuf, (int64_t, ObjID), (int, BuffID));
