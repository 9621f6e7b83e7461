/*
 * Fills the upper strip of the screen with its entry buttons and wires them from five tables.
 * wireButtons covers whatever a row can state; the buttons that fold the strip, open a float menu
 * or first fetch data have no panel in their row and get their handler in onEnter. The buttons
 * that open a float menu repeat panels of the entries in their table, so that a dot shows on them
 * as well.
 */
#include "app/views/hud/buttons/UpperGroup.h"

#include "app/ClientPanel.h"
#include "app/models/CrossServerCache.h"
#include "app/models/DungeonCache.h"
#include "app/models/EndlessTowerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/floating/FloatMenuPanel.h"
#include "app/views/hud/PanelOpening.h"
#include "app/views/hud/buttons/HudButton.h"
#include "app/views/stage/View_Guide.h"
#include "core/Requests.h"
#include "protocol/functions/Activities.h"

namespace {

using enum PanelID;
using Switch = Module_Switch_ID;

// Goes with the bubble of Button_greatReward only; a tap on the button itself opens the same panel
// with an empty request.
constexpr PanelRequest kDailyLimitedTab{.frameID = 10, .extParam = 1};

MainPlayerModelEx& model() {
    return MainPlayerModelEx::getInstance();
}

// btn_YBReward also shows while only its open-server switch is on, so the exchange switch has to
// be checked here, or the dot could light for an exchange that is closed.
bool checkGoldFightingRedPoint() {
    const Features& features = Features::getInstance();
    return Model_ModuleSwitch::isOpen(Switch::MODULE_SWITCH_ITEM_EXCHANGE_YB) &&
           (features.test("YuanBaoOfferReward.checkIsRedPoint") ||
            features.test("BangYuanOfferReward.checkIsRedPoint"));
}

/// The first tap only fetches the configuration.
void openServerMerge() {
    // While the configuration is empty, each tap sends the request again and opens nothing; once
    // it has arrived, the next tap opens the panel.
    if (model().crossServer().getHeFuConfigInfo().empty()) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_COMBINE_SERVER_ACTIVITY,
                                 HEFU_ACTIVITY_FUNCID::FUNC_ID_SEND_BASE_PANEL);
    } else {
        PanelOpening::doAction_gotoView(ClientPanel::HeFuActivity);
    }
}

// One handler serves both a player's tap and a guide's click, and returns the opened menu to its
// caller. It holds the button weakly, since a strong reference stored in the button's own handler
// would keep the button alive.
void bindFloatMenu(Node& button) {
    const auto showMenu = button.guarded([weak = Weak<Node>(button)]() -> Ref<Node> {
        return FloatMenuPanel::showFloatMenuPanel(*weak.lock());
    });
    button.onClick(Sound::Tab, showMenu);
    View_Guide::setGuideClickHandler(button, showMenu);
}

// Neither row opens a panel, as onEnter gives both buttons their taps. Most dots here have no test
// of their own: the arena dot on Button_Fold, for one, can follow the test that Button_Arena
// brings in challengeMenu. The boss home dot is the one that names its test.
std::vector<HudButton> foldButtons() {
    return {
        {.name = "Button_Fold",
         .redDots = {SingleCopyPanel, ArenaPanel, {SingleBossHomePanel, "bossParkView.hasNew"}},
         .guides = {{"common", "upperButtonGroupNode_off"}}},
        {.name = "Button_Unfold",
         .redDots = {ActivityPanel, NewActivityManagerFreePanel, LotteryGoldPanel, LotteryHeroPanel,
                     RandomShopPanel},
         .guides = {{"guide_singleCopy", "btn_switch"},
                    {"guide_pvp_ranking", "btn_switch"},
                    {"guide_exerciseroom", "btn_switch"},
                    {"common", "upperButtonGroupNode_on"}}},
    };
}

// Two buttons are called btn_crossService, and the parent panel in the name tells them apart. The
// one under panel_cross has no switch, so no module switch hides it. Button_GroupCopy opens one
// panel but carries the dot of another, GroupCopyTeamPanel.
std::vector<HudButton> activityButtons() {
    return {
        {.name = "Button_Boss",
         .opens = BossActivityComposePanel,
         .redDots = {BossActivityComposePanel},
         .guides = {{"guide_bossHome"}}},
        {.name = "Button_Activity",
         .opens = ActivityPanel,
         .redDots = {ActivityPanel},
         .switches = {Switch::MODULE_SWITCH_ACTIVITY_CENTER},
         .guides = {{"common", "btn_activityCenter"},
                    {"guide_answer_question"},
                    {"guide_dixia_duobao"},
                    {"guide_yanhua"},
                    {"guide_vlg_duobao"},
                    {"guide_duobaoqibin"},
                    {"guide_fengmojindi"},
                    {"guide_towner"},
                    {"guide_guaiwugongcheng"},
                    {"guide_devilDom"},
                    {"guide_dixia_mine"}}},
        {.name = "Button_openServer",
         .opens = NewActivityManagerFreePanel,
         .redDots = {NewActivityManagerFreePanel},
         .switches = {Switch::MODULE_SWITCH_NEW_ACTIVITY_MANAGER_FREE},
         .guides = {{"guide_active"}}},
        {.name = "panel_on/btn_crossService",
         .opens = JumpAreaLimitActivityPanel,
         .redDots = {JumpAreaLimitActivityPanel},
         .switches = {Switch::MODULE_SWITCH_KUAFUZHAN},
         .guides = {{"guide_jumpAreaFight"}}},
        {.name = "panel_cross/btn_crossService",
         .opens = JumpAreaLimitActivityPanel,
         .redDots = {JumpAreaLimitActivityPanel}},
        {.name = "Button_leaderBoard",
         .opens = LeaderBoardPanel,
         .redDots = {LeaderBoardPanel},
         .switches = {Switch::PLAYER_RANK},
         .guides = {{"guide_sort"}}},
        {.name = "Button_GroupCopy",
         .opens = GroupCopyPanel,
         .redDots = {{GroupCopyTeamPanel, "Model_SNS_Team.hasNew_JoinGroupCopyTeam"}},
         .switches = {Switch::GROUP_COPY},
         .guides = {{"guide_groupCopy"}}},
        {.name = "Button_Shenzhuang",
         .opens = ShenzhuangPanel,
         .redDots = {{ShenzhuangPanel, "ShenzhuangbaozangView.hasNew"}},
         .switches = {Switch::EQUIP_LUCK_DRAW},
         .guides = {{"guide_shenzhuangbaozang"}}},
    };
}

// btn_levelBuy lists no switch because LevelGiftButton shows and hides it, and also registers the
// opener for its panel. Button_rechargeBoard names no bubble, since LimitBuyAdvert runs that one;
// a tap on the button therefore does not hide it. btn_YBReward stays visible while either of its
// two switches is open.
std::vector<HudButton> offerButtons() {
    return {
        {.name = "btn_sc",
         .opens = FirstRechargePanel,
         .redDots = {FirstRechargePanel},
         .switches = {Switch::FIRSTRECHARGE},
         .bubble = OfferBubble{"layout_levelBuy_tips_0", FirstRechargePanel}},
        {.name = "btn_kfqt",
         .opens = OpenServerPanel,
         .redDots = {OpenServerPanel},
         .switches = {Switch::ACTIVITY_OPENSERVER}},
        {.name = "btn_ttfl",
         .opens = ClientPanel::RechargeRebate,
         .switches = {Switch::MODULE_SWITCH_DAY_RECHARGE}},
        {.name = "Button_greatReward",
         .opens = NewActivityManagerYBPanel,
         .redDots = {NewActivityManagerYBPanel},
         .switches = {Switch::MODULE_SWITCH_NEW_ACTIVITY_MANAGER_YB},
         .bubble = OfferBubble{"layout_supreme_tips", NewActivityManagerYBPanel, kDailyLimitedTab}},
        {.name = "btn_levelBuy", .opens = LevelGiftExPanel, .guides = {{"guide_levelgiftex"}}},
        {.name = "Button_hefu", .redDots = {CombineServerPanel}},
        {.name = "Button_rechargeBoard", .opens = LimitActivityPanel, .redDots = {LimitActivityPanel}},
        {.name = "Button_WishLamp",
         .redDots = {SevenStarPanel},
         .switches = {Switch::MODULE_SWITCH_ACTIVITY_CONTINUE_RECHARGE}},
        {.name = "btn_YBReward",
         .opens = OpenServerYBRewardPanel,
         .redDots = {{GoldFightingExchangePanel, &checkGoldFightingRedPoint}},
         .switches = {Switch::MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD,
                      Switch::MODULE_SWITCH_ITEM_EXCHANGE_YB}},
    };
}

// Button_treasure opens a float menu, and its dots gather those of the draws, along with
// RandomShopPanel, which has no row here. A new draw needs its panel in its own row and in the
// first one, or its dot does not reach Button_treasure.
std::vector<HudButton> treasureMenu() {
    return {
        {.name = "Button_treasure",
         .redDots = {LotteryGoldPanel, LotteryHeroPanel, RandomShopPanel, LotteryScoreWeaponSoulPanel,
                     LotteryWeaponSoulPanel},
         .switches = {Switch::Treasure},
         .guides = {{"common", "btn_treasure"}}},
        {.name = "Button_lotteryGold",
         .opens = LotteryGoldPanel,
         .redDots = {LotteryGoldPanel},
         .switches = {Switch::DRAW_GOLD},
         .guides = {{"guide_draw_gold"}}},
        {.name = "Button_lotteryHero",
         .opens = LotteryHeroPanel,
         .redDots = {LotteryHeroPanel},
         .switches = {Switch::LUCK_DRAW},
         .guides = {{"guide_heroRecruit", "hitBtn_heroRecruit"}}},
        {.name = "Button_lottery_weaponSoul",
         .opens = LotteryWeaponSoulPanel,
         .redDots = {LotteryWeaponSoulPanel, LotteryScoreWeaponSoulPanel},
         .switches = {Switch::MODULE_LOTTERYWEAPONSOUL},
         .guides = {{"guide_qihun", "btn_lottery_weaponSoul"}}},
        {.name = "Button_turnTable",
         .opens = TurnTablePanel,
         .guides = {{"guide_turnTable", "btn_trunTable"}}},
    };
}

// Button_singleChallenge names the same four panels as the rows after it. The arena and
// endless-fight rows bring the tests, which the first row's entries, having none, can follow. Its
// switch is separate from those of the four entries.
std::vector<HudButton> challengeMenu() {
    return {
        {.name = "Button_singleChallenge",
         .redDots = {SingleCopyPanel, EndlessFightInPanel, ExercisePanel, ArenaPanel},
         .switches = {Switch::MODULE_SWITCH_SINGLECHALLENGE},
         .guides = {{"common", "btn_singleChallenge"}}},
        {.name = "Button_SingleCopy",
         .opens = SingleCopyPanel,
         .redDots = {SingleCopyPanel},
         .switches = {Switch::LEVEL_SINGLECOPY},
         .guides = {{"guide_singleCopy"}}},
        {.name = "Button_Arena",
         .opens = ArenaPanel,
         .redDots = {{ArenaPanel, [] { return model().dungeons().getArenaLeftTimesFlag(); }}},
         .switches = {Switch::PVP_RANKING},
         .guides = {{"guide_pvp_ranking"}}},
        {.name = "Button_EndlessFight",
         .opens = EndlessFightInPanel,
         .redDots = {{EndlessFightInPanel,
                      [] { return model().endlessTower().EndlessFightIn_hasHotPoint(); }}},
         .switches = {Switch::MODULE_SWITCH_ENDLESS_FIGHTIN}},
        {.name = "Button_TrainingHouse",
         .opens = ExercisePanel,
         .redDots = {ExercisePanel},
         .switches = {Switch::MODULE_SWITCH_EXERCISEROOM},
         .guides = {{"guide_exerciseroom"}}},
    };
}

}  // namespace

void UpperGroup::onEnter() {
    Node& group = addButtonGroup(root().find("panel_activity"), "csb/mainUIView/MainUIPanel_activity.csb");
    // Kept for setUnfolded, which runs on later taps.
    upperButtonGroupNode_ = group;
    // The list holds the functions, not their results, so each table is built just before its
    // buttons are wired and dropped afterwards.
    for (const auto rows : {foldButtons, activityButtons, offerButtons, treasureMenu, challengeMenu}) {
        wireButtons(group, rows());
    }
    // The rows of these buttons name no panel, so wireButtons has set no tap on them that could
    // clash with the ones given here.
    group.find("Button_Fold").onClick(Sound::Tab, guarded([this] { setUnfolded(false); }));
    group.find("Button_Unfold").onClick(Sound::Tab, guarded([this] { setUnfolded(true); }));
    group.find("Button_hefu").onClick(Sound::Tab, &openServerMerge);
    bindFloatMenu(group.find("Button_treasure"));
    bindFloatMenu(group.find("Button_singleChallenge"));
    View_Guide::registerCommonGuideWidget(group, "upperButtonGroupNode");
}

// Shows exactly one of the two panels. onEnter does not call it, so the strip starts in whatever
// state the layout has.
void UpperGroup::setUnfolded(bool unfolded) {
    upperButtonGroupNode_->find("panel_on").setVisible(unfolded);
    upperButtonGroupNode_->find("panel_off").setVisible(!unfolded);
}
