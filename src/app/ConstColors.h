/*
 * Offers the colours of item qualities, as a value and as rich-text hexadecimal, next to two sets
 * of named constants. The quality functions share one lookup, so a label and a rich text of the
 * same quality match. The two sets are independent: several colours stand in both under different
 * names, and changing one leaves its twin as it was. Both structs hold static constants only and
 * are used without an instance.
 */
#pragma once

#include <string>

#include "engine/Geometry.h"

/// The colour of an item quality from 0 to 5; white for any other. Screens that count qualities from 1 (hero
/// cards, buffs) subtract 1 first.
Color EquipColor(int quality);
/// The same as "0xAARRGGBB", for the `color` and `linkcolor` attributes of rich text.
std::string EquipHexColor(int quality);

/// Colours of labels.
struct TextColor {
    static constexpr Color cl_green{0, 255, 0};
    // Equal to `GameColorDefine::Green_1`; `cl_tip_color` differs from it by a single step of
    // green.
    static constexpr Color cl_green_1{12, 255, 0};
    static constexpr Color cl_red{255, 0, 0};
    static constexpr Color cl_white{255, 255, 255};
    // A neutral grey, unlike `GameColorDefine::Gray`, which leans slightly to red.
    static constexpr Color cl_gray{131, 131, 131};
    // The same value as `GameColorDefine::Color_1`.
    static constexpr Color cl_little_yellow{215, 183, 116};
    static constexpr Color cl_server_name{255, 238, 169};
    static constexpr Color cl_item_num{228, 212, 178};
    // The same value as `GameColorDefine::White_1`.
    static constexpr Color cl_bill_board{233, 228, 210};
    // The fourth number is alpha, 0 here; colours written with three numbers are opaque.
    static constexpr Color cl_guild{64, 128, 255, 0};
    // The hue of `cl_guild` at about half opacity, 128 of 255.
    static constexpr Color cl_guild_1{64, 128, 255, 128};
    static constexpr Color cl_magic_notlearn{201, 201, 201};
    static constexpr Color cl_magic_html{178, 172, 162};
    // The three rank colours repeat `Rank_1` to `Rank_3` of `GameColorDefine`, so a change to one
    // set needs the same change in the other to keep them alike.
    static constexpr Color cl_rank_1{255, 192, 0};
    static constexpr Color cl_rank_2{97, 242, 255};
    static constexpr Color cl_rank_3{237, 140, 113};
    static constexpr Color cl_select_name{166, 166, 166};
    static constexpr Color cl_unsel_name{17, 17, 17};
    static constexpr Color cl_black{0, 0, 0};
    static constexpr Color cl_magic_default{255, 235, 97};
    static constexpr Color cl_magic_loading{36, 255, 0};
    // The same value as `GameColorDefine::Color_5`.
    static constexpr Color cl_officer{216, 192, 179};
    // An orange, not interchangeable with the yellow `GameColorDefine::VIPColor`.
    static constexpr Color cl_vip{255, 168, 0};
    static constexpr Color cl_skill{0, 255, 18};
    // The same value as `GameColorDefine::GuildBossTimeRefresh`.
    static constexpr Color cl_frame_time{251, 242, 225};
    // The same value as `GameColorDefine::Color_6`.
    static constexpr Color cl_setting_bind{255, 203, 90};
    static constexpr Color cl_shengzhuang{12, 212, 0};
    static constexpr Color cl_smallMap_jump{206, 190, 123};
    // A very dark red at alpha 224 of 255, so a little of what lies behind still shows through.
    static constexpr Color cl_bg_color{26, 14, 14, 224};
    static constexpr Color cl_team_title{108, 175, 250};
    // The same value as `GameColorDefine::Price`.
    static constexpr Color cl_desc_color{235, 222, 203};
    static constexpr Color cl_tip_color{12, 254, 0};
    static constexpr Color cl_chat_color{255, 108, 0};
    // The numbering does not line up with the other set: this one equals
    // `GameColorDefine::Color_2`, not `Color_1`.
    static constexpr Color cl_color_1{230, 211, 180};
    static constexpr Color cl_color_2{255, 254, 223};
    static constexpr Color cl_color_3{246, 196, 124};
    static constexpr Color cl_color_4{51, 204, 51};
    static constexpr Color cl_color_5{170, 170, 170};
    // The same value as `GameColorDefine::AuctionSucc`.
    static constexpr Color cl_more_copy{51, 255, 4};
    // The same value as `GameColorDefine::MaxLv`.
    static constexpr Color cl_isMaxLevel{255, 158, 0};
    static constexpr Color cl_more_discount{0, 202, 28};
};

/// Opaque colours. `Orange` is in fact pure yellow.
struct GameColorDefine {
    static constexpr Color White{255, 255, 255};
    static constexpr Color White_1{233, 228, 210};
    static constexpr Color Red{255, 0, 0};
    // Slightly lighter than `Red`, and two steps away from `AuctionOut`.
    static constexpr Color Red_1{255, 24, 24};
    static constexpr Color Green{0, 255, 0};
    // The numbered greens are separate shades, not an even scale: the first three are close to
    // `Green`, while `Green_4` is clearly darker.
    static constexpr Color Green_1{12, 255, 0};
    static constexpr Color Green_2{0, 255, 2};
    static constexpr Color Green_3{0, 255, 36};
    static constexpr Color Green_4{16, 187, 72};
    static constexpr Color Blue{0, 0, 255};
    static constexpr Color Orange{255, 255, 0};
    static constexpr Color Yellow{255, 245, 121};
    static constexpr Color AuctionSucc{51, 255, 4};
    static constexpr Color AuctionRefuse{255, 183, 43};
    static constexpr Color AuctionOut{255, 26, 26};
    static constexpr Color Price{235, 222, 203};
    static constexpr Color Color_1{215, 183, 116};
    static constexpr Color Color_2{230, 211, 180};
    static constexpr Color Color_3{222, 209, 190};
    static constexpr Color Color_4{216, 171, 100};
    static constexpr Color Color_5{216, 192, 179};
    static constexpr Color Color_6{255, 203, 90};
    static constexpr Color Gray{128, 123, 120};
    static constexpr Color Gray_1{182, 142, 71};
    // Differs from `Color_1` in the red part only, 222 against 215.
    static constexpr Color GroupName{222, 183, 116};
    static constexpr Color Ability{223, 211, 193};
    static constexpr Color Lucky{228, 52, 182};
    static constexpr Color MaxLucky{233, 168, 31};
    static constexpr Color ShenBingRight{35, 192, 35};
    static constexpr Color JumpGuide{254, 250, 202};
    static constexpr Color AddWeridian{240, 142, 3};
    static constexpr Color GuideMask{255, 128, 0};
    static constexpr Color LimitName{74, 216, 255};
    static constexpr Color Rank_1{255, 192, 0};
    static constexpr Color Rank_2{97, 242, 255};
    static constexpr Color Rank_3{237, 140, 113};
    static constexpr Color CurPrice{0, 255, 48};
    static constexpr Color CatchMonster{9, 214, 47};
    static constexpr Color GetText{226, 249, 255};
    static constexpr Color ListViewBack{163, 192, 237};
    static constexpr Color BuyText{255, 226, 226};
    // Equals what `EquipColor(4)` returns, but is a copy, so a change to the quality table does
    // not reach it.
    static constexpr Color QiHunAttr{255, 208, 20};
    static constexpr Color RedBagGet{215, 181, 163};
    static constexpr Color OpenServerGet{216, 248, 255};
    static constexpr Color BagItemMask{143, 143, 143};
    static constexpr Color ChatView_1{35, 159, 241};
    static constexpr Color ChatView_2{133, 222, 0};
    static constexpr Color ChatView_3{188, 76, 241};
    static constexpr Color ChatView_4{240, 224, 30};
    static constexpr Color ChatView_5{39, 225, 223};
    static constexpr Color ChatView_6{221, 24, 27};
    static constexpr Color ChatView_7{252, 147, 46};
    static constexpr Color MaxLv{255, 158, 0};
    static constexpr Color JingMaiText{255, 96, 0};
    static constexpr Color GuildBoss_1{255, 191, 55};
    static constexpr Color GuildBoss_2{55, 210, 255};
    static constexpr Color GuildBoss_3{255, 146, 113};
    static constexpr Color RandBoss{255, 194, 62};
    static constexpr Color GuildBossTimeRefresh{251, 242, 225};
    static constexpr Color GuildBossDesc{255, 180, 0};
    // The four task colours are distinct hues: orange, amber, cyan and green.
    static constexpr Color Task_Main{255, 102, 0};
    static constexpr Color Task_Branch{255, 183, 27};
    static constexpr Color Task_Day{40, 210, 221};
    static constexpr Color Task_Repeat{40, 243, 45};
    static constexpr Color GuildFrameSeed{253, 74, 255};
    static constexpr Color GuildFramePlayer{4, 184, 0};
    static constexpr Color GuildManager{236, 203, 19};
    static constexpr Color MysteryShop{255, 35, 35};
    static constexpr Color Player_Unvisit{68, 215, 57};
    static constexpr Color Player_Visit{55, 161, 199};
    static constexpr Color Team_Visit{253, 248, 192};
    static constexpr Color CheckAttr{0, 162, 255};
    static constexpr Color Custom{255, 233, 128};
    static constexpr Color VIPColor{255, 234, 0};
    static constexpr Color VIPTitle{232, 227, 161};
};
