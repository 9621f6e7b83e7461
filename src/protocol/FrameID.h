#pragma once

#include "protocol/NameTable.h"

// The pages on which a panel opens. They travel beside a `PanelID` as its frame, a plain number.

NAMED_ENUM(HeroFrameID,
    LevelInfoFrame = 1,
    BagInfoFrame = 2,
    MagicInfoFrame = 3,
    TraningInfoFrame = 4,
    advanceFrame = 5,
    CardInfoFrame = 6,
    maxFrame = 7);

/// Pages of the friends window and of the guild window.
NAMED_ENUM(RelateFrameID,
    FriendListID = 1,
    FriendApplyID = 2,
    MemberListID = 3,
    MemberApplyID = 4,
    GuildListID = 5,
    GuildWareHouse = 6,
    GuildWareHouse_old = 7,
    GuildPromiseFight = 8,
    GuildBossID = 9,
    GuildBiaocheID = 10,
    GuildFarm = 11,
    GuildTree = 12);

/// Rows of the activity centre.
NAMED_NUMBERS(ActivityFrameID,
    DF_1 = 101,
    DF_2 = 102,
    DF_3 = 103,
    DF_4 = 104,
    DF_5 = 105,
    DF_6 = 106,
    YH_1 = 107,
    YH_2 = 108,
    YH_3 = 109,
    YH_4 = 110,
    YH_5 = 111,
    YH_6 = 112,
    YH_7 = 113,
    YH_8 = 114,
    YH_9 = 115,
    YH_10 = 116,
    DXKS = 117,
    FMJD = 118,
    ZHTK = 119,
    MWL = 120,
    DRYB = 121,
    LHDG = 122,
    YHTM = 123,
    QFBD = 201,
    GCZ = 202,
    DBDG = 203,
    HJBZ = 204,
    GWGC = 206,
    DBQB = 207,
    KFGCZ = 209,
    MFDJ = 215,
    DDBOSS = 301);

NAMED_ENUM(ALLBOSSFRAMEID,
    undergroundBoss = 1,
    demonBoss = 2,
    bossPark = 3,
    worldBoss = 4,
    personBoss = 5,
    mohuaBoss = 6,
    heroBoss = 7,
    petBoss = 8);

NAMED_ENUM(ComposePageType,
    ComposePage_Zodiac = 1,
    ComposePage_Suit = 2,
    ComposePage_SpecialItem = 3);

NAMED_ENUM(RoleInfoPageType,
    RoleInfoPage_Equip = 1,
    RoleInfoPage_Zodiac = 2,
    RoleInfoPage_Suit = 3);

NAMED_ENUM(ArenaPageType,
    ArenaPage_Arena = 1,
    ArenaPage_Store = 2,
    ArenaPage_FightRecord = 3,
    ArenaPage_RewardPreview = 4);

/// Tabs of the ingot bounties.
NAMED_ENUM(PageType,
    FIRST_GET_EQUIP = 1,
    FIRST_YB_EXCHANGE = 2,
    FIRST_BY_EXCHANGE = 3);
