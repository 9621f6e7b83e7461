/*
 * Holds the content of the growth assistant as constant tables, one for each category, which
 * conf_helper() exposes as a span. Each row gives name, description, icon, gate, rating and action
 * in that order, and the converting constructors of HelperRating and HelperGoto let a row name a
 * bare number, string, panel or target. The strength table rates its items by the name of a
 * progress pair, the other tables by stars. HelperView sorts a copy by level and stars, so the
 * order of rows here decides only between equals.
 */
#include "app/views/hud/assistant/conf_helper.h"

#include "base/Math.h"
#include "protocol/FrameID.h"

namespace {

using enum PanelID;

// The second value is an item ID whose quality picks the frame, separate from the picture name
// before it.
constexpr HelperIcon kEquipIcon{"ui_itm2001.png", 161};
constexpr HelperIcon kIngotIcon{"ui_itm2003.png", 142};
constexpr HelperIcon kGoldIcon{"ui_itm2002.png", 140};
// Shared by both pet rows. The switch is tested when the player taps, not when the row is shown,
// so the rows stay visible while the module is closed.
constexpr HelperGoto kPets{PetPanel, {}, Module_Switch_ID::MODULE_SWITCH_PET};

constexpr HelperGoto activity(int frame) {
    return {ActivityPanel, frame};
}

// BossActivityComposePanel is one panel with a frame for each kind of boss. The enum needs toInt
// because HelperGoto stores the frame as a plain int.
constexpr HelperGoto boss(ALLBOSSFRAMEID frame) {
    return {BossActivityComposePanel, toInt(frame)};
}

// clang-format off
constexpr HelperItem kStrength[] = {
    {"技能升级", "所有已学技能的提升均加战力", {"ui_mainView_btn_skills.png"}, {10},
     "returnSkillLoadingData", MainPlayerSkillPanel},
    {"英雄技能升级", "提升上阵英雄已学技能增强实力", {"ui_mainView_btn_hero.png"}, {30},
     "returnHeroSkillUpLoadingData", {HeroPanel, 3}},
    {"英雄升级", "及时提升英雄等级稳步提升战力", {"ui_mainView_btn_hero.png"}, {30},
     "returnHeroLvUpLoadingData", HeroPanel},
    {"装备强化", "强化穿戴装备，稳定提升战斗力", {"ui_mainView_btn_equipmen.png"}, {32},
     "Widget_Equip_Strength.getStrengthLoadingData", StrengthenPanel},
    {"称号激活", "激活称号可获得永久属性加成", {"ui_mainView_btn_role.png"}, {37},
     "returnTitleActivationLoadingData", TitlePanel},
    {"经脉点亮", "点亮经脉获取强力经脉技能", {"ui_mainView_btn_role.png"}, {40},
     "Meridian_Controller.getUpgradeLoadingData", MeridianPanel},
    {"英雄培养", "针对性培养英雄提升属性", {"ui_mainView_btn_hero.png"}, {55},
     "returnHeroCultivateLoadingData", {HeroPanel, 4}},
    {"武器祝福", "提升武器幸运，保证输出最大化", {"ui_mainView_btn_equipmen.png"}, {55},
     "Widget_Equip_Bless.getBlessLoadingData", BlessPanel},
    {"宝石镶嵌", "镶嵌的宝石等级越高效果越明显", {"ui_mainView_btn_gemstone.png"}, {94, 2},
     "Model_Gem_Mountiong.getMountiongLoadingData", GemMountingPanel},
    {"官职", "提升官职等级增加压制效果", {"ui_mainView_icon_officer.png"}, {90, 2},
     "MainPlayerModelEx.getCurofficerLvAndMaxLv", OfficialPositionPanel},
    {"装备升星", "升星装备百分比提升装备属性", {"ui_mainView_btn_equipmen.png"}, {99, 2},
     "Widget_Equip_shengxing.getHelperInfo", {EquipPanel, 3}},
    {"命格", "提升命格快速增加生命值", {"ui_mainView_btn_role.png"}, {86},
     "HPMPStrengthView.getHelperInfo", HPMPStrengthPanel},
    {"武器注灵", "注灵武器提升百分比暴击增伤", {"ui_mainView_btn_equipmen.png"}, {93, 1},
     "Widget_Equip_Zhuling.getHelperInfo", {EquipPanel, 5}},
    {"内功", "升级内功百分比提升减伤", {"ui_mainView_btn_role.png"}, {101, 4},
     "innerStrengthView.getHelperInfo", InnerStrengthPanel},
    {"官爵", "官爵升级百分比提升属性", {"ui_mainView_btn_sir.png"}, {110, 8},
     "returnGuideIDRankingPanelLoadingData", {GuideIDRankingPanel, 4}},
    {"战灵升级", "战灵升级解锁强力技能", {"ui_mainView_btn_pet.png"}, {115, 7},
     "returnZhanLingShengJiLoadingData", kPets},
    {"战灵装备", "提升装备品质增加属性加成", {"ui_mainView_btn_pet.png"}, {115, 7},
     "returnZhanLingEquipLoadingData", kPets},
};

// The only table whose rows can start a walk instead of opening a panel. Its icons carry no item
// ID, so they show without a quality frame. At level 60 the sort yields the two 4-star rows open
// by then, the 2-star row, the 1-star row, and after them the five rows that need a higher level,
// in table order.
constexpr HelperItem kExperience[] = {
    {"挂机", "挂机时有几率触发恶魔哦", {"helper/idle"}, {1}, 1, HelperTarget::monsterInfo},
    {"英雄远征", "日常经验产出，不止有经验", {"helper/expedition"}, {60}, 2, SingleCopyPanel},
    {"魔王试炼", "每日必做，耗时少经验多", {"helper/trial"}, {60}, 4, activity(ActivityFrameID::DF_2)},
    {"除魔任务", "每日六次，星级越高经验越多", {"helper/demons"}, {58}, 4, HelperTarget::npcInfo},
    {"喝酒", "每天三次，极速升级", {"helper/drinking"}, {78}, 4, HelperTarget::npcInfo1},
    {"封魔禁地", "每天三次，必掉经验神水", {"helper/sealedLand"}, {81}, 5, activity(ActivityFrameID::FMJD)},
    {"练功房", "层数越高奖励越高", {"helper/training"}, {67}, 3, ExercisePanel},
    {"焰火屠魔", "多倍兑换大量经验", {"helper/fireworks"}, {91}, 3, activity(ActivityFrameID::YHTM)},
    {"单人押镖", "每日三次，获得大量经验", {"helper/escort"}, {84}, 5, activity(ActivityFrameID::DRYB)},
};

// Every row has 5 stars, so sorting only moves the rows the player's level has reached ahead of
// the rest. At level 80 these are the rows for levels 1, 60 and 80. A gate such as {85, 3} needs
// level 85 and the third opening day, but the sort looks at the level alone.
constexpr HelperItem kEquipment[] = {
    {"世界boss", "击杀BOSS，神装等你拿！", kEquipIcon, {1}, 5, boss(ALLBOSSFRAMEID::worldBoss)},
    {"人形boss", "击杀BOSS，神装等你拿！", kEquipIcon, {117, 7}, 5, boss(ALLBOSSFRAMEID::personBoss)},
    {"恶魔boss", "击杀BOSS，神装等你拿！", kEquipIcon, {100, 2}, 5, boss(ALLBOSSFRAMEID::demonBoss)},
    {"深渊模式", "获取英雄装备最佳途径！", kEquipIcon, {60}, 5, SingleCopyPitPanel},
    {"英雄boss", "获取英雄装备最佳途径！", kEquipIcon, {85, 3}, 5, boss(ALLBOSSFRAMEID::heroBoss)},
    {"夺宝地宫", "击杀BOSS，奖励等你拿！", kEquipIcon, {80}, 5, activity(ActivityFrameID::DBDG)},
    {"封魔禁地", "每天三次,掉稀有装备", kEquipIcon, {81}, 5, activity(ActivityFrameID::FMJD)},
    {"boss乐园", "个人专属BOSS等你来打", kEquipIcon, {95}, 5, boss(ALLBOSSFRAMEID::bossPark)},
    {"魔界裂缝", "终极套装产出，唯我独尊！", kEquipIcon, {92}, 5, GroupCopyPanel},
    {"神装宝藏", "土豪玩家最喜欢的途径", kEquipIcon, {93, 1}, 5, ShenzhuangPanel},
    {"地宫boss", "大量装备等你来拿！", kEquipIcon, {80}, 5, boss(ALLBOSSFRAMEID::undergroundBoss)},
    {"散人天堂", "闯关杀BOSS，神装等你拿", kEquipIcon, {86}, 5, activity(ActivityFrameID::LHDG)},
    {"魔化boss", "大量装备等你来拿！", kEquipIcon, {80}, 5, boss(ALLBOSSFRAMEID::mohuaBoss)},
    {"战灵boss", "获取战灵装备最佳途径！", kEquipIcon, {115, 7}, 5, boss(ALLBOSSFRAMEID::petBoss)},
};

// A rating belongs to the row and not to the place: the personBoss row has 4 stars here and 5
// among the equipment. One row joins the gold picture with the ingot's item ID, so its frame
// follows the ingot's quality.
constexpr HelperItem kIngots[] = {
    {"抢红包", "每日10次，绑元多多", kIngotIcon, {1}, 5, RedBagExPanel},
    {"人形boss", "击杀BOSS，绑元等你拿！", kIngotIcon, {117, 7}, 4, boss(ALLBOSSFRAMEID::personBoss)},
    {"夺宝地宫", "击杀BOSS，奖励等你拿", kIngotIcon, {80}, 5, activity(ActivityFrameID::DBDG)},
    {"英雄远征", "日常副本，积少成多", {kGoldIcon.ico, kIngotIcon.id}, {60}, 5, SingleCopyPanel},
    {"竞技场", "排名越高，结算奖励元宝越多", kIngotIcon, {97}, 5, ArenaPanel},
    {"试练塔", "层数越高，绑元多多", kIngotIcon, {94, 2}, 5, EndlessFightInPanel},
};

// The first row names BossActivityComposePanel without a frame, where boss() would pick one. At
// level 60 the three open rows with 5 stars come first, then the two with 4, then the one with 3.
constexpr HelperItem kGold[] = {
    {"征战boss", "击杀BOSS，获得大量金币！", kGoldIcon, {1}, 5, BossActivityComposePanel},
    {"维堡攻城", "获得大量金币", kGoldIcon, {1}, 5, activity(ActivityFrameID::GCZ)},
    {"开服活动", "开服活动，福利多多", kGoldIcon, {1}, 4, NewActivityManagerYBPanel},
    {"奖励大厅", "福利多多，需要时常关注哦", kGoldIcon, {1}, 4, NewActivityManagerFreePanel},
    {"英雄远征", "日常副本，积少成多", kGoldIcon, {60}, 3, SingleCopyPanel},
    {"竞技场", "排名越高，结算奖励金币越多", kGoldIcon, {97}, 5, ArenaPanel},
    {"夺宝地宫", "击杀BOSS掉海量金币", kGoldIcon, {80}, 5, activity(ActivityFrameID::DBDG)},
    {"天降鸿福", "每日必做，伤害越高金币越多", kGoldIcon, {60}, 5, activity(ActivityFrameID::DF_1)},
    {"怪物攻城", "获得大量金币", kGoldIcon, {65}, 5, activity(ActivityFrameID::GWGC)},
    {"封魔禁地", "获得大量金币", kGoldIcon, {81}, 5, activity(ActivityFrameID::FMJD)},
    {"魔界裂缝", "获得大量金币", kGoldIcon, {92}, 5, GroupCopyPanel},
};

// Each row carries its own picture and item ID, as the materials differ, and the ID alone decides
// the frame. Names may repeat within a table: two rows share theirs and differ in description and
// icon, so a name cannot serve as a key.
constexpr HelperItem kMaterials[] = {
    {"世界boss", "击杀BOSS，灵石等你拿！", {"ui_itm1670.png", 8013}, {1}, 5, boss(ALLBOSSFRAMEID::worldBoss)},
    {"封魔禁地", "获得金刚石及各种材料", {"ui_itm4595.png", 720}, {81}, 5, activity(ActivityFrameID::FMJD)},
    {"深渊模式", "获取英雄技能书最佳途径", {"ui_itm4585.png", 8006}, {60}, 5, SingleCopyPitPanel},
    {"深渊模式", "获取英雄魂石最佳途径", {"ui_itm1665.png", 7323}, {60}, 5, SingleCopyPitPanel},
    {"英雄远征", "挑战英雄远征即可获取酒", {"itm1435.png", 456}, {60}, 4, SingleCopyPitPanel},
    {"铁血修行", "每日必做，轻松获取经脉血晶", {"ui_itm1615.png", 6002}, {60},
     5, activity(ActivityFrameID::DF_4)},
    {"兵装武库", "每日必做，轻松获取强化石", {"ui_itm1345.png", 406}, {60},
     5, activity(ActivityFrameID::DF_6)},
    {"地宫boss", "大量灵石等你来拿！", {"ui_itm1670.png", 8013}, {80},
     5, boss(ALLBOSSFRAMEID::undergroundBoss)},
    {"魔化boss", "大量灵石等你来拿！", {"ui_itm1670.png", 8013}, {80}, 5, boss(ALLBOSSFRAMEID::mohuaBoss)},
    {"散人天堂", "击杀怪物即可获得命格之血", {"itm1620.png", 6031}, {86}, 5, activity(ActivityFrameID::LHDG)},
    {"战灵boss", "击杀战灵boss可以获取战灵粮食", {"itm4819.png", 7299}, {115, 7},
     5, boss(ALLBOSSFRAMEID::petBoss)},
};
// clang-format on

constexpr HelperCategory kCategories[] = {
    {"我要变强", kStrength}, {"我要经验", kExperience}, {"我要装备", kEquipment},
    {"我要元宝", kIngots},   {"我要金币", kGold},       {"我要材料", kMaterials},
};

}  // namespace

// The position of a category is part of the interface: HelperView takes a number counted from 1,
// so 3 opens the equipment table. Moving a category changes what such callers open.
std::span<const HelperCategory> conf_helper() {
    // The span and the string views in it stay valid for the whole run, because the tables and
    // their literals have static storage.
    return kCategories;
}
