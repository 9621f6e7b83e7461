/*
 * Lays out the fighting controls and connects each to its handler, leaving the wheel, the combo
 * skill and the quick-use items to child views. Clicks go out to the player model or as local
 * messages, and the auto-fight picture follows the state message that comes back, not the click.
 * It registers itself with Features, through which other code can reach its public methods.
 */
#include "app/views/world/roleSkill/SkillLayer.h"

#include "app/Features.h"
#include "app/ShellState.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/world/roleSkill/ComboButton.h"
#include "app/views/world/roleSkill/QuickUseButton.h"
#include "app/views/world/roleSkill/SkillWheel.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "engine/actions/Action.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/messages/WorldLocal.h"

namespace {

constexpr int kCloudArrowItem = 148;
constexpr double kSlideSeconds = 0.5;
constexpr Vec2 kSlidAway{0, -200};

// One handler for both the plain click and the tutorial's; the null return is there to fit the
// guide's signature.
Ref<Node> onAutoAttackEvent() {
    MainPlayerModel::getInstance().clickAutoSwitchButton();
    return nullptr;
}

}  // namespace

void SkillLayer::onEnter() {
    Features::getInstance().provide<SkillLayer>(*this);
    addLayout("mainUIView/MainUIPanel_skill");
    find("panel_wheel").add<SkillWheel>();
    find("SkillButtonBG_9").add<ComboButton>();
    // Index 0 is the normal attack; the slots of the wheel count from 1.
    find("Button_normalSkill").onClick([] { MainPlayerModel::getInstance().clickSkillButton(0); });
    find("btn_switchTarget").onClick([] {
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_KIV_UNIT_SWITCH);
    });
    setUpAutoFight();
    setUpQuickUse();

    // Both nodes are built in either case, and g_isForRevision only decides whether they are seen.
    const bool inReview = ShellState::getInstance().g_isForRevision;
    for (const char* name : {"btn_switchTarget", "node_quickUse"}) find(name).setVisible(!inReview);
}

void SkillLayer::showAttackTips() {
    View_Guide::bindGuideButton(find("Button_normalSkill"));
}

void SkillLayer::showSkillShortCut(bool hide) {
    Node& sliding = find("node_shortCuts");
    // Stops a slide still under way. Otherwise a hide begun just before a show would still reach
    // its last step and make the node invisible.
    sliding.stopAllActions();
    // The slide goes 200 down in half a second, and only then is the node hidden. Both targets are
    // absolute, so turning round halfway still ends exactly at the start position.
    sliding.runAction(hide ? act::sequence({act::moveTo(kSlideSeconds, kSlidAway), act::hide()})
                           : act::moveTo(kSlideSeconds, {}));
    // Coming back, the node has to be visible at once for the slide to be seen.
    if (!hide) sliding.setVisible(true);
}

void SkillLayer::setUpAutoFight() {
    Node& control = find("panel_auto");
    control.onClick(&onAutoAttackEvent);
    onLocal<LM_SwitchState>(
        LocalMsgID::LM_AUTO_FIGHT_STATE_UPDATE,
        guarded([this](const LM_SwitchState& state) { showAutoFight(state.getIsSwitchOn()); }));
    // The message tells only of later changes, so the state at entry is read here.
    showAutoFight(MainPlayerModel::getInstance().getIsAutomatic());

    View_Guide::setGuideClickHandler(control, &onAutoAttackEvent);
    View_Guide::registerGuideWidget_switch(control, "guide_auto_attack", "btn_autoAttack");
    View_Guide::registerGuideWidget_switch(control, "guide_switch_attack", "btn_switchAutoAttackMode");
    Model_ModuleSwitch::registerModuleButton(Module_Switch_ID::MODULE_SWITCH_AUTO_FIGHTING, control, true);
}

// The two pictures exclude each other: img_sel stands for off and img_cancle for on.
void SkillLayer::showAutoFight(bool on) {
    find("panel_auto/img_sel").setVisible(!on);
    find("panel_auto/img_cancle").setVisible(on);
}

void SkillLayer::setUpQuickUse() {
    constexpr std::string_view kChooseInSettings = "请在“设置”界面进行保护选项设置";
    // The drug and the teleport item are read from the settings through functions, so a new choice
    // needs no new button; the arrow's ID is fixed.
    find("btn_drug")
        .add<QuickUseButton>([] { return LocalSettingMgr::getInstance().getManualUseHPDrugItemID(); },
                             kChooseInSettings);
    find("btn_teleport")
        .add<QuickUseButton>([] { return LocalSettingMgr::getInstance().getManualUseTeleportItemID(); },
                             kChooseInSettings);
    find("btn_arrow").add<QuickUseButton>([] { return kCloudArrowItem; }, "“穿云箭”不足，请前往商城购买");
    find("img_open").onClick(guarded([this] { showMoreItems(true); }));
    find("img_close").onClick(guarded([this] { showMoreItems(false); }));
    showMoreItems(false);
}

// The open and close pictures swap places with the extra items, while the drug button is not
// touched and stays as it is.
void SkillLayer::showMoreItems(bool shown) {
    for (const char* name : {"btn_teleport", "btn_arrow", "img_close"}) find(name).setVisible(shown);
    find("img_open").setVisible(!shown);
}
