#pragma once

#include "protocol/NameTable.h"

/// Claim states of the modules that count them from 0.
NAMED_ENUM(BtnState,
    STATUS_NOT_DRAW = 0,
    STATUS_CAN_DRAW = 1,
    STATUS_HAVE_DRAW = 2,
    STATUS_NOT_TIME = 3);

/// Claim states of the modules that count them from 1.
NAMED_ENUM(Btn_State,
    STATUS_NOT_DRAW = 1,
    STATUS_CAN_DRAW = 2,
    STATUS_HAVE_DRAW = 3);

NAMED_ENUM(FifteenDaysBtnStates,
    STATUS_NOT_DRAW = 1,
    STATUS_CAN_DRAW = 2,
    STATUS_HAVE_DRAW = 3);

/// Where the player's level stands to a random boss's range of levels.
NAMED_ENUM(RandomBossState,
    Passed = 0,
    Fighting = 1,
    NotBegin = 2);

/// The activity centre's tabs, counted from 1.
NAMED_ENUM(ACTIVITY_TYPE,
    EVERYDAY = 1,
    CHALLENGE = 2,
    LIMITTIME = 3);

/// How a gold-fighting map is entered.
NAMED_ENUM(GOLD_TYPE,
    ENTER_MAP_TYPE_FREE = 1,
    ENTER_MAP_TYPE_YB = 2);

NAMED_ENUM(YBFIGHTING_EXCHANGE_TYPE,
    EXCHANGE_TYPE_YB = 1,
    EXCHANGE_TYPE_BINDYB = 2);

NAMED_ENUM(KUAFU_RANK_TYPE,
    ORDER_AREA_RECHARGE = 1,
    ORDER_AREA_CONSUME = 2);

/// Which of a login day's two rewards is claimed.
NAMED_ENUM(DRAW_TYPE,
    DRAW_TYPE_SIGN = 1,
    DRAW_TYPE_RECHARGE = 2);

NAMED_ENUM(ACCOUNT_TYPE,
    OP_REAL_NAME = 1,
    OP_BINDPHONE = 2);

/// The reward centre's pages.
NAMED_ENUM(New_Activity_Manager_Free_ActivityID,
    NEW_ACTIVITY_FREE_ID_15DAY_SIGN = 1,
    NEW_ACTIVITY_FREE_ID_DAY_SIGN = 2,
    NEW_ACTIVITY_FREE_ID_ONLINE_GIFT = 3,
    NEW_ACTIVITY_FREE_ID_OFFLINE_EXP_COMPENSATION = 4,
    NEW_ACTIVITY_FREE_ID_RESOURCE_BUYBACK = 5,
    NEW_ACTIVITY_FREE_ID_GIFT_CODE = 6,
    NEW_ACTIVITY_FREE_ID_Certification = 7,
    NEW_ACTIVITY_FREE_ID_Phone_Bind = 8,
    NEW_ACTIVITY_FREE_ID_Wechat = 9,
    NEW_ACTIVITY_LIVENESS = 10);

NAMED_ENUM(RankType,
    ERankType_Level = 1,
    ERankType_Warrior = 2,
    ERankType_Wizard = 3,
    ERankType_Taoist = 4,
    ERankType_CombatScore = 5,
    ERankType_PVP = 6,
    AllArea_CombatScore = 7);

NAMED_ENUM(BossType,
    BossType_Monster = 1,
    BossType_Human = 2,
    BossType_Mohua = 3,
    BossType_Hero = 4,
    BossType_Pet = 5);
