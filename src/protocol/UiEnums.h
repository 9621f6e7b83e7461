#pragma once

#include "protocol/NameTable.h"

/// What `SM_MOBILE_CLIENT_TIP` asks of the interface.
NAMED_ENUM(TipsType,
    addSkill = 1,
    addEquip = 2,
    addSuperEquip = 3,
    openPanel = 4,
    closePanel = 5,
    attack = 6,
    hasNewMessage = 7,
    listGuilde = 8,
    execGuilde = 9,
    pickTask = 10,
    clickTask = 11);

/// What `SM_OPENWINDOW` opens.
NAMED_ENUM(ClientWindowType,
    cwAuthenWindow = 1,
    cwWarRule = 2,
    cwNotice = 3,
    cwTaskPanel = 4,
    cwMessageBox = 5,
    cwScriptDialog = 6,
    cwBigDialog = 7,
    cwStorage = 8,
    cwRoleReName = 9);

NAMED_ENUM(ClientConfigType,
    title = 1);

/// A server transaction's own screen. `tranNormal` leaves the choice to the transaction's flag.
NAMED_ENUM(TranType,
    tranNormal = 0,
    tranSingleFubenEnding = 1,
    tranScriptUse1 = 2,
    tranScriptInputBox = 3);

NAMED_ENUM(NotifyTag,
    GOTO_MAINSCENE = 1,
    RELAYOUT_MODULEBUTTON = 2);

/// HUD buttons and groups that `SM_SHOW_EXTBUTTON` shows and hides.
NAMED_ENUM(ButtonID,
    BUTTONID_LEAVECOPY = 1001,
    BUTTONID_DAY_ACTIVITY = 1002,
    BUTTONID_UPPERGROUP = 1003,
    BUTTONID_GAMESHOP = 1004,
    BUTTONID_AUCTION_PARENT = 1005,
    BUTTONID_LEAVEACTIVITY = 1006,
    BUTTONID_AUCTION = 1007,
    BUTTONID_RECHARGE = 1008,
    BUTTONID_FIRSTRECHARGE = 1009,
    BUTTONID_RIGHTGROUP = 1010,
    BUTTONID_LEFTGROUP = 1011,
    BUTTONID_UPPERCROSS = 1012);

NAMED_ENUM(ButtonStatus,
    invisible = 0,
    visible = 1,
    disable = 2);

/// Tags of the children of the HUD's reward button.
NAMED_NUMBERS(MainUIView_RewardTag,
    limitBuy = 1,
    supreme = 7,
    FirstPayReward = 8);

/// Hot-activity buttons that the client adds beside the server's.
NAMED_NUMBERS(ConstBtnId,
    ACTION_NOTIFY_HIDE_MAP = 2000,
    ACTION_NOTIFY_HERO_UPGRADE = 2001,
    ACTION_NOTIFY_HERO_TRAIN = 2002);

NAMED_ENUM(UI_Effect_FunctionID,
    ADD_NEWRANDOMBOSS_ENERGY_SMALL = 1,
    ADD_NEWRANDOMBOSS_ENERGY_BIG = 2);

NAMED_ENUM(UI_fullScreenEffect_FunctionID,
    UI_SCREEN_EFFECT_FLOWER = 1,
    UI_SCREEN_EFFECT_BOSSTIP = 2);

/// What the server may hide in a review build.
NAMED_ENUM(UI_VISIBLE_ID,
    UI_ROLEINFO = 1,
    UI_FIGHT_SCORE = 2,
    UI_VIP = 3,
    UI_ATTACKMODE = 4,
    UI_DEVICE_INFO = 5,
    UI_TASK = 6,
    UI_GAME_MONEY_WIDGET = 7,
    UI_MESSAGE_DIALOG = 8,
    UI_VOICE = 9);

/// The player's local settings.
NAMED_ENUM(ELocalSettingType,
    eLocalSetting_showPlayerName = 1,
    eLocalSetting_showOtherPlayer = 2,
    eLocalSetting_showMonsterName = 3,
    eLocalSetting_showDamageEffect = 4,
    eLocalSetting_openSoundEffect = 5,
    eLocalSetting_openMusic = 6,
    eLocalSetting_showTitle = 7,
    eLocalSetting_autoPickUpDrug = 8,
    eLocalSetting_autoPickUpEquip = 9,
    eLocalSetting_autoPickUpGold = 10,
    eLocalSetting_autoPickUpYB = 11,
    eLocalSetting_autoPickUpMaterial = 12,
    eLocalSetting_autoPickUpOther = 13,
    eLocalSetting_autoUseHPDrug = 14,
    eLocalSetting_autoUseMPDrug = 15,
    eLocalSetting_autoUseTeleportItem = 16,
    eLocalSetting_manualUseHPDrug = 17,
    eLocalSetting_showWing = 18,
    eLocalSetting_manualUseTeleportItem = 19,
    eLocalSetting_friendUP = 20,
    eLocalSetting_showHero = 21,
    eLocalSetting_autoBuyHeroStone = 22,
    eLocalSetting_autoBuyHPDrup = 23,
    eLocalSetting_autoBuyMPDrup = 24,
    eLocalSetting_notReceive = 25);

/// Keys of the settings that place the labels over map objects.
NAMED_ENUM(GameScene_UI_Config,
    PLAYER_BLOODBAR_Y = 32,
    PLAYER_LABEL_Y = 33,
    PLAYER_NAME_FONT_SIZE = 34,
    PLAYER_NAME_LABEL_HEIGHT = 35,
    PLAYER_GUILD_FONT_SIZE = 36,
    PLAYER_GUILD_LABEL_HEIGHT = 37,
    PLAYER_MASTER_FONT_SIZE = 38,
    PLAYER_MASTER_LABEL_HEIGHT = 39,
    PLAYER_POSITITON_HEIGHT = 40,
    HERO_NAME_FONT_SIZE = 41,
    HERO_NAME_LABEL_HEIGHT = 42,
    TITLE_LABEL_PADDING = 43,
    NPC_NAME_Y = 64,
    NPC_NAME_FONT_SIZE = 65,
    NPC_TASKANI_Y = 66,
    NPC_HEADTEXT_Y = 67,
    NPC_BOTTOMTEXT_Y = 68,
    MONSTER_BLOODBAR_Y = 72,
    MONSTER_NAME_Y = 73,
    MONSTER_RANKLEVELANI_Y = 74,
    MONSTER_DEVILLEVELANI_Y = 75,
    MONSTER_NAME_FONT_SIZE = 76);
