/*
 * Builds the menu of character screens from one table and packs whatever buttons are visible into
 * a scrollable grid. The layout is loaded into panel_ first, since wiring, guides and packing all
 * look for buttons there. Module switches and guides are both given relayoutCallBack, so that the
 * grid can close up when a button comes or goes. The button that folds the menu gathers red dots
 * of screens behind it, and a separate bag shortcut is wired only if the chat strip is empty.
 */
#include "app/views/hud/buttons/MainMenu.h"

#include "app/models/FriendCache.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/PetCache.h"
#include "app/models/RuneCache.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/buttons/HudButton.h"
#include "app/views/stage/View_Guide.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/ScrollView.h"

namespace {

using enum PanelID;
using Switch = Module_Switch_ID;

constexpr int kButtonsPerColumn = 4;
constexpr float kCell = 66;
// Separates rows and keeps the right and top edges free; neighbouring columns have no gap between
// them.
constexpr float kGap = 4;
/// Lifts a button so that it and its caption together are centred in the cell.
constexpr float kCaptionLift = 8;

MainPlayerModelEx& model() {
    return MainPlayerModelEx::getInstance();
}

// The switch is asked first, so a closed pet module shows no dot, whatever the cache says.
bool petHasNew() {
    return Model_ModuleSwitch::isOpen(Switch::MODULE_SWITCH_PET) && model().pets().getPetRedPoint();
}

bool gemHasNew() {
    const Features& features = Features::getInstance();
    return features.test("Model_Gem_Mountiong.hasNew") || features.test("Model_Gem_Mountiong.hasNewActivate");
}

bool runeHasNew() {
    for (const Json& rune : model().runes().getRuneListInfo()) {
        const int owned = MainPlayerModel::getInstance().getBagItemTotalCnt(rune["NeedItemID"].asInt());
        if (owned > rune["NeedItemNum"].asInt()) return true;
    }
    return false;
}

// The order of rows does not set the order on screen: relayoutCallBack goes by the tags in the
// layout. A row may carry dots for several panels, as Button_Role does, and a panel listed without
// a test relies on the server's count or on a test given with another button.
std::vector<HudButton> menuButtons() {
    return {
        {.name = "Button_Role",
         .opens = MainPlayerInfoPanel,
         .redDots = {{LuckDropStonePanel, "RoleDropRateDialog.checkIsRedPoint"},
                     {MeridianPanel, "Meridian_Controller.hasNew"},
                     {WingPanel, "WingView.showRedPoint"},
                     {TitlePanel, "TitleInfoView.showRedPoint"},
                     {HPMPStrengthPanel, "HPMPStrengthView.showRedPoint"},
                     {InnerStrengthPanel, "innerStrengthView.showRedPoint"}},
         .guides = {{"guide_title"},
                    {"guide_wing"},
                    {"guide_neigong"},
                    {"guide_mingge"},
                    {"guide_meridian", "open_view"}}},
        {.name = "Button_weaponSoul",
         .opens = PowerSoulPanel,
         .redDots = {{PowerSoulPanel, [] { return model().weaponSoul().getButtonRedFlag(); }}},
         .switches = {Switch::MODULE_WEAPONSOUL},
         .guides = {{"guide_qihun"}}},
        {.name = "Button_shizhuang",
         .opens = FashionWearPanel,
         .redDots = {{FashionWearPanel, "fashionWearView.redPoint"}},
         .switches = {Switch::MODULE_SWITCH_FASHION_WEAR},
         .guides = {{"guide_fashionWear"}}},
        {.name = "Button_Compose",
         .opens = ComposPanel,
         .redDots = {{ComposPanel, "ComposeView.isShowRedPoint"}},
         .switches = {Switch::MODULE_SWITCH_SPECIAL_ITEM, Switch::MODULE_SWITCH_ZODIAC,
                      Switch::MODULE_SWITCH_EQUIP_SUIT, Switch::MODULE_SWITCH_BLOOD_CHIT}},
        {.name = "Button_Officer",
         .opens = OfficialPositionPanel,
         .redDots = {OfficialPositionPanel, OfficialPositionTaskPanel},
         .switches = {Switch::MODULE_SWITCH_OFFICIAL_POSITION}},
        {.name = "Button_Package",
         .opens = MainPlayerBagPanel,
         .redDots = {MainPlayerBagPanel},
         .switches = {Switch::MODULE_SWITCH_MAIN_PACKAGE},
         .guides = {{"common", "Mainmenu_btn_package"}}},
        {.name = "Button_Martial",
         .opens = MainPlayerSkillPanel,
         .redDots = {{MainPlayerSkillPanel, "SkillInfoView.showRedPoint"}},
         .switches = {Switch::SKILL},
         .guides = {{"guide_skill", "open_view"}},
         .trace = "打开技能"},
        {.name = "Button_Friend",
         .opens = RelatePanel,
         .redDots = {{RelatePanel, [] { return model().friends().showFriendViewRedPoint(); }}},
         .switches = {Switch::FRIENDS},
         .trace = "打开好友"},
        {.name = "Button_Guild",
         .opens = GuildView,
         .redDots = {{GuildView, [] { return model().guild().showGuildViewRedPoint(); }}},
         .switches = {Switch::GUILD, Switch::GUILD_BOSS},
         .guides = {{"guide_guid"}},
         .trace = "打开行会"},
        {.name = "btn_lh",
         .opens = GuideIDRankingPanel,
         .switches = {Switch::MODULE_SWITCH_RANKING},
         .guides = {{"guide_ranking"}}},
        {.name = "Button_Pet",
         .opens = PetPanel,
         .redDots = {{PetPanel, &petHasNew}},
         .switches = {Switch::MODULE_SWITCH_PET},
         .guides = {{"guide_zhanling"}}},
        {.name = "btn_gem",
         .opens = GemMountingPanel,
         .redDots = {{GemMountingPanel, &gemHasNew}, {RunePanel, &runeHasNew}},
         .switches = {Switch::GEM},
         .guides = {{"guide_turnTable", "btn_gem"}},
         .trace = "打开宝石"},
        {.name = "Button_zb",
         .opens = StrengthenPanel,
         .redDots = {{StrengthenPanel, "Widget_Equip_Strength.hasNewPoint"},
                     {EquipShengxingPanel, "Widget_Equip_shengxing.hasNewPoint"},
                     EquipRandomAbilityPanel,
                     SuperPowerWeaponPanel},
         .switches = {Switch::EQUIPSTRENGTH, Switch::ADDLUCK, Switch::WEAPON_SOUL,
                      Switch::EQUIP_RANDOM_ABILITY, Switch::Equip_ShengXing},
         .guides = {{"guide_strongthen", "open_view"},
                    {"guide_bless", "open_view"},
                    {"guide_zhuling"},
                    {"guide_xilian"},
                    {"guide_shengxing"}}},
        {.name = "Button_hero",
         .opens = HeroPanel,
         .redDots = {{HeroPanel, "HeroView.hasNew"}},
         .switches = {Switch::HERO},
         .guides = {{"guide_heroRecruit", "hitBtn_hero"}, {"guide_hero_trainning"}, {"guide_hero_jinjie"}},
         .trace = "打开英雄"},
    };
}

}  // namespace

void MainMenu::onEnter() {
    panel_ = addButtonGroup(root().find("panel_mainMenu"), "csb/mainUIView/MainUIPanel_mainMenu.csb");
    setupUI_mainmenuSwitchButton(root().find("btn_op_switch"));

    const Callback<> repack = guarded(&MainMenu::relayoutCallBack);
    View_Guide::setRelayoutCallBack(*panel_, repack);
    View_Guide::registerCommonGuideWidget(*panel_, "commonBtnGroup");
    // Given a repack callback, wireButtons leaves out its own packing of each row, so the first
    // layout is made here.
    relayoutCallBack();
    wireButtons(*panel_, menuButtons(), repack);
    View_Guide::registerGuideFloatPanelEntryByPath(panel_->find("Button_hero"), "mainmenu.hero");
    setupBagShortcut();
}

// Apart from SuperPowerWeaponPanel, the dots here carry no tests, so a panel such as PetPanel
// lights this button through the server's count or the test registered from menuButtons. A panel
// added to the menu needs an entry here too if its dot is to show on the folding button.
void MainMenu::setupUI_mainmenuSwitchButton(Node& button, bool characterOnly) {
    registerRedDots(button, {WingPanel, TitlePanel, MeridianPanel, HPMPStrengthPanel, InnerStrengthPanel,
                             LuckDropStonePanel});
    // The caller keeps its own tap and guide name in this case.
    if (characterOnly) return;

    registerRedDots(button, {HeroPanel, SNSButton, MainPlayerSkillPanel, StrengthenPanel,
                             EquipRandomAbilityPanel, PowerSoulPanel, FashionWearPanel, RelatePanel,
                             GuildView, PetPanel, GemMountingPanel, RunePanel});
    // Button_zb lists the same panel without a test, so this is the test it can follow.
    registerRedDots(button,
                    {{SuperPowerWeaponPanel, [] { return model().weaponSoul().superPowerRedPoint(); }}});
    // The tap only posts a message, so this method needs no menu instance; the folding is done by
    // whoever listens.
    button.onClick(Sound::Tab, [] {
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_KIV_ACTION_SWTICHMAINUIVIEW_BOTTOMPANEL);
    });
    View_Guide::registerCommonGuideWidget(button, "playerInfo");
}

// A chat strip brings a bag button of its own.
void MainMenu::setupBagShortcut() {
    // Looks at panel_talk just once, on entry, so the chat strip has to be in place by then.
    if (root().find("panel_talk").getChildrenCount() > 0) return root().removeChildByName("btn_bag");
    wireButtons(root(), {{.name = "btn_bag",
                          .opens = MainPlayerBagPanel,
                          .redDots = {MainPlayerBagPanel},
                          .guides = {{"common", "btn_bag_shortcut"}}}});
}

// Visits the buttons in the order of their tags, counted from 1; the first missing tag ends the
// walk, so the tags must have no gaps. Hidden buttons are left out and keep their old positions.
void MainMenu::relayoutCallBack() {
    std::vector<Node*> shown;
    for (int tag = 1; Node* button = panel_->getChildByTag(tag); ++tag) {
        if (button->isVisible()) shown.push_back(button);
    }
    // The panel and the scroll's inner area are as large as the packed buttons, the margin of 4 around them
    // included, and as wide as the container at least; the panel hangs from the container's top.
    auto& container = root().find<ScrollView>("panel_mainMenu");
    // With 6 visible buttons there are 4 rows and (6 + 3) / 4 = 2 columns, which need 4 + 2 * 66 =
    // 136 in width and 4 + 4 * 70 = 284 in height. With none, both counts are 0 and only the gap
    // is left as height.
    const int count = static_cast<int>(shown.size());
    const int rows = std::min(count, kButtonsPerColumn);
    const int columns = (count + kButtonsPerColumn - 1) / kButtonsPerColumn;
    const Size view = container.getContentSize();
    const Size packed{std::max(view.width, kGap + static_cast<float>(columns) * kCell),
                      kGap + static_cast<float>(rows) * (kCell + kGap)};
    panel_->setContentSize(packed);
    container.setInnerContainerSize(packed);
    // The inner height is read back from the scroll view, not taken from packed, because the view
    // may keep it at least as tall as itself; the difference pushes a short panel up to the top.
    panel_->setPosition({0, container.getInnerContainerSize().height - packed.height});
    // Fills a column from the top down, then moves left. With 6 buttons in a view no wider than
    // 136, the fifth has column 1 and row 0, so x is 136 - 4 - 33 - 66 = 33 and y is 284 - 4 - 33
    // + 8 = 255.
    for (int packedBefore = 0; Node * button : shown) {
        const int column = packedBefore / kButtonsPerColumn;
        const int row = packedBefore % kButtonsPerColumn;
        button->setPosition(
            {packed.width - kGap - kCell / 2 - static_cast<float>(column) * kCell,
             packed.height - kGap - kCell / 2 - static_cast<float>(row) * (kCell + kGap) + kCaptionLift});
        ++packedBefore;
    }
}
