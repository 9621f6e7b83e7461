/*
 * Builds the table of guides, one record per id, which says how each feature is introduced. Rows
 * made by forced() carry a step builder, from which ForcedGuide takes its script. Rows with a
 * banner add flags, a target widget and the panel or menu entry that the banner leads to. Two rows
 * carry a function in place of a banner, and three hold only an id and a tag. The table is built
 * anew at each call, and one row reads the activity centre while that happens.
 */
#include "app/models/ActivityCenterCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/guide/GuideRecord.h"
#include "app/views/guide/GuideScripts.h"
#include "app/views/guide/GuideView.h"
#include "base/Math.h"
#include "protocol/ActivityEnums.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"

namespace {

using enum PanelID;
using Activity = ActivityFrameID;

// Row 44 writes out these three flags together with Group, so a change here does not reach it.
constexpr unsigned kInMenu = OpenMenu | Show | Pack;
// Rows 10, 30 and 48 need Show and Pack besides these two and write out the whole set, so they too
// must be edited by hand when this one changes.
constexpr unsigned kUpper = Group | Front;

// The builder is stored, not called: ForcedGuide calls it in its constructor. Each run of a guide
// therefore gets a fresh list of steps, and building the table creates none. Flags, target and
// banner keep their defaults.
GuideRecord forced(int id, std::string_view tag, std::vector<GuideStep> (*steps)()) {
    return {.id = id, .tag = tag, .steps = steps};
}

/// `hint` asks the activity centre to point at the enter button (1) or at its second category (2).
UnlockBanner activity(std::string_view name, int frame, std::optional<int> hint = {}) {
    // Only the name, the frame and the hint vary; the icon and ActivityPanel are common to these
    // rows. A row without a hint, such as 28, passes the empty optional on. Row 42 has its own
    // icon and panel and so writes its banner out in full.
    return {name, "ui_mainView_icon_activity.png", {ActivityPanel, frame, hint}};
}

// Sets the menu entry alone and leaves the panel fields at their defaults. The entry is separate
// from the record's target: row 15 targets "btn_singleChallenge" but names "Button_Arena" here.
HintAction menuHint(std::string_view entry) {
    return {.menuEntry = entry};
}

// Runs while the table is being built, so row 25 keeps the frame that was first in the list at
// that moment. A table held for longer does not follow later changes of the list.
int getFirstYanhuaID() {
    const int listed = MainPlayerModelEx::getInstance().activityCenter().getActivityYanhuaFirstListItemID();
    // Zero counts as "nothing listed" and falls back to YH_1, so the row still names a frame; a
    // listed id of 7, say, is returned as it is.
    return listed != 0 ? listed : Activity::YH_1;
}

// Both parameters go unused; they are there because the record's last field takes hintTarget's
// signature as well.
void tellHeroUpgrade(GuideView&, const GuideRecord&) {
    // A FloatTip with a delay above zero starts hidden and shows itself from a timer, not inside
    // onEnter. The show time counts from when it appears, not from this call.
    View_Guide::addGuideFloatPanelByPath("mainmenu.hero", "当前英雄可以升级了！",
                                         {.delayTime = 0.01, .showTime = 5});
}

void hintTarget(GuideView& view, const GuideRecord& record) {
    // When the widget can't be found, nothing is bound and the call ends quietly. The tag goes
    // along with the target's name, so renaming a tag in the table also changes this lookup.
    if (const Ref<Node> target = view.getGuideWidget(record.target, record.tag))
        View_Guide::bindGuideButton(*target);
}

}  // namespace

// Rows are filled by position: id, tag, flags, target, banner, function. A row that skips a field
// needs an empty {} in its place, as 62 does for target and banner and 63 for the banner alone.
// The id is more than a label: finishGuide() submits it through Model_Guide, so renumbering a row
// changes what is reported. Frames from ActivityFrameID go in as they are, while the other frame
// enums are wrapped in toInt.
std::vector<GuideRecord> Action_guide() {
    // clang-format off
    return {
        forced(1, "welcome", GuideScripts::welcome),
        forced(2, "strongthen", GuideScripts::strongthen),
        {3, "bless", kInMenu, "open_view",
         UnlockBanner{"武器祝福", "ui_mainView_btn_equipmen.png", {EquipPanel, 2}}},
        {4, "activity_1", Group, "btn_activityCenter", activity("天降鸿福副本", Activity::DF_1, 1)},
        {5, "activity_2", Group, "btn_activityCenter", activity("魔王试炼", Activity::DF_2, 1)},
        {6, "activity_3", Group, "btn_activityCenter", activity("深渊殿堂", Activity::DF_3, 1)},
        {7, "meridian", kInMenu, "open_view",
         UnlockBanner{"经脉", "ui_mainView_btn_role_2.png", {MeridianPanel}}},
        forced(8, "hero", GuideScripts::hero),
        forced(9, "skill", GuideScripts::skill),
        {10, "singleCopy", Group | Front | Show | Pack, "btn_singleChallenge",
         UnlockBanner{"英雄远征", "ui_mainView_icon_sigle.png", menuHint("Button_SingleCopy")}},
        {11, "title", kInMenu, "hitBtn", UnlockBanner{"称号", "ui_mainView_btn_role_2.png", {TitlePanel}}},
        forced(12, "heroRecruit", GuideScripts::heroRecruit),
        {13, "guid", kInMenu, "hitBtn",
         UnlockBanner{"行会", "ui_mainView_btn_guild.png", {GuildView, toInt(RelateFrameID::GuildListID)}}},
        {14, "guid_boss"},
        {15, "pvp_ranking", Front | Show, "btn_singleChallenge",
         UnlockBanner{"竞技场", "ui_mainView_icon_aren.png", menuHint("Button_Arena")}},
        {16, "killMon_task"},
        {17, "auction", Group | Show, "hitBtn",
         UnlockBanner{"拍卖行", "ui_mainView_icon_auction.png", {AuctionPanel}}},
        {18, "draw_gold", kUpper, "btn_treasure",
         UnlockBanner{"招财进宝", "ui_mainView_icon_luckyTreasure.png", menuHint("Button_lotteryGold")}},
        {19, "answer_question", kUpper, "hitBtn", activity("中华题库", Activity::ZHTK, 1)},
        forced(20, "turnTable", GuideScripts::turnTable),
        {21, "gem_mounting"},
        {22, "dixia_duobao", kUpper, "hitBtn", activity("夺宝地宫", Activity::DBDG, 2)},
        {23, "random_shop", kUpper, "btn_treasure",
         UnlockBanner{"神秘商店", "ui_mainView_icon_mysticalShop.png", menuHint("Button_mysteryShop")}},
        {24, "hero_trainning", kInMenu, "hitBtn",
         UnlockBanner{"英雄培养", "ui_mainView_btn_hero.png", {HeroPanel, toInt(HeroFrameID::TraningInfoFrame)}}},
        {25, "yanhua", kUpper, "hitBtn", activity("焰火屠魔", getFirstYanhuaID(), 1)},
        {26, "dixia_mine", kUpper, "hitBtn", activity("地下矿山", Activity::DXKS, 1)},
        {27, "groupCopy", kUpper, "hitBtn",
         UnlockBanner{"魔界裂缝", "ui_mainView_icon_crevice.png", {GroupCopyPanel}}},
        {28, "vlg_duobao", kUpper, "hitBtn", activity("维堡幻境宝藏", Activity::HJBZ)},
        {29, "wing", kInMenu, "hitBtn", UnlockBanner{"翅膀", "ui_mainView_btn_role_2.png", {WingPanel}}},
        {30, "sort", Group | Front | Show | Pack, "hitBtn",
         UnlockBanner{"排行榜", "ui_mainView_icon_billboard.png", {LeaderBoardPanel}}},
        {31, "towner", kUpper, "hitBtn", activity("散人天堂", Activity::LHDG, 2)},
        {32, "active", kUpper, "hitBtn",
         UnlockBanner{"活跃度", "ui_mainView_icon_active.png", {NewActivityManagerFreePanel, toInt(New_Activity_Manager_Free_ActivityID::NEW_ACTIVITY_LIVENESS)}}},
        {33, "zhuling", kInMenu, "hitBtn",
         UnlockBanner{"注灵", "ui_mainView_btn_equipmen.png", {EquipPanel, 5}}},
        {34, "mingge", kInMenu, "hitBtn",
         UnlockBanner{"命格", "ui_mainView_btn_role_2.png", {HPMPStrengthPanel}}},
        {35, "neigong", kInMenu, "hitBtn",
         UnlockBanner{"内功", "ui_mainView_btn_role_2.png", {InnerStrengthPanel}}},
        {36, "xilian", kInMenu, "hitBtn",
         UnlockBanner{"洗炼", "ui_mainView_btn_equipmen.png", {EquipPanel, 4}}},
        {37, "shengxing", kInMenu, "hitBtn",
         UnlockBanner{"升星", "ui_mainView_btn_equipmen.png", {EquipPanel, 3}}},
        {38, "guaiwugongcheng", kUpper, "btn_activityCenter", activity("怪物攻城", Activity::GWGC, 2)},
        {39, "fengmojindi", kUpper, "hitBtn", activity("封魔禁地", Activity::FMJD, 1)},
        {40, "duobaoqibin", kUpper, "hitBtn", activity("夺宝奇兵", Activity::DBQB, 2)},
        {41, "bossHome", kUpper, "hitBtn",
         UnlockBanner{"BOSS乐园", "ui_mainView_icon_bossPark.png", {BossActivityComposePanel, toInt(ALLBOSSFRAMEID::bossPark)}}},
        {42, "jumpAreaFight", kUpper, "hitBtn",
         UnlockBanner{"跨服远征", "ui_mainView_icon_kfyz.png", {JumpAreaLimitActivityPanel, ActivityFrameID::KFGCZ, 2}}},
        {43, "ranking", kInMenu, "hitBtn",
         UnlockBanner{"官爵", "ui_mainView_btn_sir.png", {GuideIDRankingPanel}}},
        {44, "zhanling", Group | OpenMenu | Show | Pack, "hitBtn",
         UnlockBanner{"战灵", "ui_mainView_btn_pet.png", {PetPanel}}},
        {45, "hero_jinjie", kInMenu, "hitBtn",
         UnlockBanner{"英雄进阶", "ui_mainView_btn_hero.png", {HeroPanel, toInt(HeroFrameID::advanceFrame)}}},
        forced(46, "qihun", GuideScripts::qihun),
        {47, "fashionWear", kInMenu, "hitBtn",
         UnlockBanner{"时装", "ui_mainView_icon_fashion.png", {FashionWearPanel}}},
        {48, "endlessFightIn", Group | Front | Show | Pack, "btn_singleChallenge",
         UnlockBanner{"试炼塔", "ui_mainView_icon_tower.png", menuHint("Button_EndlessFight")}},
        {49, "devilDom", kUpper, "hitBtn", activity("守卫魔王岭", Activity::MWL, 1)},
        forced(50, "equipItem_1", GuideScripts::equipItem_1),
        forced(51, "equipItem_2", GuideScripts::equipItem_2),
        forced(52, "resolveItem_1", GuideScripts::resolveItem_1),
        {53, "shenzhuangbaozang", Group, "hitBtn",
         UnlockBanner{"神装宝藏", "ui_mainView_icon_godTreasure.png", {ShenzhuangPanel}}},
        {54, "vip_moling", Group, "hitBtn", UnlockBanner{"会员", "ui_mainView_btn_vip.png", {MolingPanel}}},
        {55, "activity_4", Group, "btn_activityCenter", activity("铁血修行", Activity::DF_4, 1)},
        {56, "activity_5", Group, "btn_activityCenter", activity("玄天古刹", Activity::DF_5, 1)},
        {57, "activity_6", Group, "btn_activityCenter", activity("兵装武库", Activity::DF_6, 1)},
        {58, "levelgiftex", Group, "hitBtn",
         UnlockBanner{"折扣礼包", "ui_mainView_icon_discount.png", {LevelGiftExPanel}}},
        {59, "wishlamp", Group, "hitBtn", UnlockBanner{"许愿神灯", "ui_mainView_icon_wish.png", {wishlampPanel}}},
        {60, "auto_attack", FoldMenu, "btn_autoAttack",
         UnlockBanner{"自动挂机", "ui_mainView_skill_2.png", menuHint("btn_autoAttack")}},
        forced(61, "switch_attack", GuideScripts::switch_attack),
        {62, "hero_upgrade", OpenMenu, {}, {}, tellHeroUpgrade},
        {63, "smallmap", OpenMenu, "btn_clickMap", {}, hintTarget},
        {64, "exerciseroom", Front | Show, "btn_singleChallenge",
         UnlockBanner{"练功房", "ui_mainView_icon_exercise.png", menuHint("Button_TrainingHouse")}},
        forced(65, "artifact", GuideScripts::artifact),
    };
    // clang-format on
}
