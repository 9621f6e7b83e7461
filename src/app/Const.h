#pragma once

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "engine/Geometry.h"

/// Tags of the views that stand directly in the root scene.
struct ViewTag {
    static constexpr int LoadingViewTag = 1;
    static constexpr int UIRootViewTag = 2;
    static constexpr int GameViewTag = 3;
    static constexpr int createRolesViewTag = 5;
    static constexpr int selectRolesViewTag = 6;
    static constexpr int AutoReconnectViewTag = 7;
    static constexpr int MaskViewTag = 8;
    static constexpr int ReNameViewTag = 9;
    static constexpr int ReconnectAnimationTag = 10;
    static constexpr int LoginViewTag = 1000;
};

/// Their drawing order; the larger is on top.
struct ViewZOrder {
    static constexpr int selectRolesZOrder = 122;
    static constexpr int createRolesZOrder = 123;
    static constexpr int LoginViewZOrder = 125;
    static constexpr int GameViewZOrder = 126;
    static constexpr int UIRootViewZOrder = 127;
    static constexpr int MessageBoxViewZOrder = 128;
    static constexpr int LoadingViewZOrder = 256;
    static constexpr int MaskViewZOrder = 256;
    static constexpr int AutoReconnectViewZOrder = 512;
    static constexpr int ReNameViewZOrder = 512;
};

/// Font sizes in points.
struct WordFonts {
    static constexpr int defaultSmallSize = 14;
    static constexpr int smallMiddleSize = 15;
    static constexpr int defaultMiddleSize = 16;
    static constexpr int littleBigSize = 17;
    static constexpr int defaultBigSize = 18;
    static constexpr int singleCopySize = 19;
    static constexpr int bigSize = 20;
    static constexpr int superLargeSize = 24;
    static constexpr int maxLargeSize = 26;
    static constexpr int superMaxLargeSize = 30;
};

/// Names of preferences, which screens put behind the character's name. Most hold the day on which the
/// player asked not to be prompted again. The spellings are on players' devices and must stay.
struct UserDefaultKey {
    static constexpr const char* AbandonHeroTrainPrompt = "abaonHeroTrainPrompt";
    static constexpr const char* BatchResolveItemOption = "BatchResolveItemOption";
    static constexpr const char* BindYBNotEnoughAndSupplyWithYB = "BindYBNotEnoughAndSupplyWithYB";
    static constexpr const char* bossPark = "bossPark";
    static constexpr const char* DartCartMaxLevel = "DartCartMaxLevel";
    static constexpr const char* DartCartStart = "DartCartStart";
    static constexpr const char* DayDate = "DayDate";
    static constexpr const char* Decompose = "decompose";
    static constexpr const char* GroupResolveItemOption = "GroupResolveItemOption";
    static constexpr const char* GroupSelLvIndex = "GroupSelLvIndex";
    static constexpr const char* GuildStorageDeleteItem = "GuildStorageDeleteItem";
    static constexpr const char* GuildStorageGiveOthers = "GuildStorageGiveOthers";
    static constexpr const char* heroSuit = "heroSuit";
    static constexpr const char* mainTaskIsTouched = "mainTaskIsTouched";
    static constexpr const char* materialGiftBag = "materialGiftBag";
    static constexpr const char* MeridianSkillShortCut = "MeridianSkillShortCut";
    static constexpr const char* officalRanking = "officalRanking";
    static constexpr const char* ShengxingTips_hasBetterProp = "ShengxingTips_hasBetterProp";
    static constexpr const char* ShengxingTips_noProps = "ShengxingTips_noProps";
    static constexpr const char* SoldPrompt_destory = "soldPrompt_destory";
    static constexpr const char* SoldPrompt_drop = "soldPrompt_drop";
    static constexpr const char* starInherit = "starInherit";
    static constexpr const char* WorldHorn = "worldHorn";
};

/// The strengthening level that icons of special items and of rewards show.
inline constexpr int InitSpecialItemStrengthLv = 0;
/// The top training level of one hero.
inline constexpr int HeroTrainMaxCnt = 30;
/// The player level at which each slot of the hero line-up opens.
inline constexpr int HeroCardSlotOpenLevel[] = {0, 0, 0};
/// The slots of the line-up open at that player level.
constexpr int openedHeroSlotCount(int playerLevel) {
    int opened = 0;
    for (const int level : HeroCardSlotOpenLevel) opened += level <= playerLevel ? 1 : 0;
    return opened;
}
inline constexpr int FifteenLoginDays = 15;
/// The guild's capacity until the server reports the real one, which the player model then keeps.
inline constexpr int GuildMemeberMaxCount = 100;

/// Where the result animations of the growth systems play.
Vec2 ActionResultAniPosition();

/// The layout of the glow for an item's effect number, counted from 1; the empty text when it has none.
const char* ITEM_EFFECT(int effect);
