/*
 * Turns a panel's identifier into an open screen, whether the request comes from code through
 * doAction_gotoView or as a local message through onOpenPanel. A panel with a registered opener
 * goes to runOpener, either at once or after the player confirms the given text. One without an
 * opener can only be a built-in dialog, which showSpecialDialog handles. Nothing is kept between
 * calls: the confirmation button carries its own copy of the request.
 */
#include "app/views/hud/PanelOpening.h"

#include "app/NotifyCenter.h"
#include "app/ShellState.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/buttons/HudButton.h"
#include "app/views/stage/View_Guide.h"
#include "core/Requests.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Shell.h"

namespace {

// StrengthenPanel and EquipPanel share one action text, so the trace does not tell them apart. A
// panel without a row here is not traced.
constexpr std::pair<PanelID, std::string_view> kTracedPanels[] = {
    {PanelID::ShopPanel, "打开商城"},          {PanelID::MainPlayerInfoPanel, "打开角色"},
    {PanelID::MainPlayerBagPanel, "打开背包"}, {PanelID::StrengthenPanel, "打开装备"},
    {PanelID::EquipPanel, "打开装备"},
};

constexpr std::pair<PanelID, int> kShortageDialogs[] = {
    {PanelID::LessMoneyDialog, LessResErrorCode::Less_Money},
    {PanelID::LessYuanbaoDialog, LessResErrorCode::Less_YuanBao},
    {PanelID::LessPropDialog, LessResErrorCode::Less_Prop},
};

constexpr std::string_view kHeroFloatTip = "mainmenu.hero";
constexpr int kFloatTipGuideMode = 2;

void runOpener(PanelID panel, PanelRequest request) {
    // With the module switched off nothing below runs, neither the opener nor the trace, though
    // doAction_gotoView may already have told other screens to close.
    if (panel == PanelID::ArtifactPanel &&
        !Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_ARTIFACT))
        return;
    // Read once before the opener runs, so that the mode it receives and the removal of the tip
    // afterwards rest on the same answer.
    const bool followsTip =
        panel == PanelID::HeroPanel && View_Guide::isShowGuideFloatPanelByPath(kHeroFloatTip);
    if (followsTip) request.guideMode = kFloatTipGuideMode;
    Features::getInstance().opener(panel)(request);
    if (followsTip) View_Guide::removeGuideFloatPanelByPath(kHeroFloatTip);
    if (const MainUIView* hud = MainUIView::getInstance();
        hud && panel == PanelID::NewActivityManagerYBPanel) {
        hideBubble(hud->find("Button_greatReward/layout_supreme_tips"));
    }

    for (const auto& [traced, action] : kTracedPanels) {
        if (traced == panel) PanelOpening::traceAction(action);
    }
}

// Does nothing for a panel that is neither in the table nor RichTextDialog.
void showSpecialDialog(PanelID panel, const GotoViewOptions& options) {
    for (const auto& [dialog, code] : kShortageDialogs) {
        if (dialog == panel) showLessResDialog(code, options.exStrInfo, options.isCloseOtherDlg);
    }
    if (panel == PanelID::RichTextDialog) {
        MessageBoxView::showMessageBoxView(
            {.text = options.exStrInfo, .isRichText = true, .buttonsInfo = {{.buttonText = "确  定"}}});
    }
}

void onOpenPanel(const Json& request) {
    // A request without a numeric panelID is dropped. No text is passed on below, so a panel
    // opened by message never asks for confirmation.
    if (!request["panelID"].isNumber()) return;
    PanelOpening::doAction_gotoView(request["panelID"].as<PanelID>(), {.frameID = request["frameID"].toInt()},
                                    {.isCloseOtherDlg = request["isCloseOtherDlg"].asBool()});
}

}  // namespace

void PanelOpening::onEnter() {
    onKiv(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, &onOpenPanel);
}

void PanelOpening::doAction_gotoView(PanelID panel, const PanelRequest& request,
                                     const GotoViewOptions& options) {
    if (!Features::getInstance().opener(panel)) return showSpecialDialog(panel, options);

    if (options.isCloseOtherDlg) NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    if (options.exStrInfo.empty()) return runOpener(panel, request);

    // Only these two fields outlive the confirmation, so a guideMode set by the caller is dropped.
    // For HeroPanel, runOpener still sets its own if the tip is up when the player confirms.
    const PanelRequest unguided{.frameID = request.frameID, .extParam = request.extParam};
    MessageBoxView::showMessageBoxView(
        {.text = options.exStrInfo,
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(unowned([panel, unguided] { runOpener(panel, unguided); }))});
}

void PanelOpening::traceAction(std::string_view action) {
    if (!ShellState::getInstance().g_isForRevision) return;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::ACTION_TRACE,
                             Json::object({{"action", action}}));
}
