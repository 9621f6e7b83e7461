/*
 * Registers the social views, actions, tests and panel openers with Features, so that other code
 * can reach them by name, panel id or server message without including their headers. Most entries
 * only forward to a static method or build a view from the Json they are given. The red-packet
 * entries tie server messages to windows: the function ids that the windows post are in part the
 * same ones that open the next window here.
 */
#include "app/views/social/install.h"

#include "app/Features.h"
#include "app/views/social/bossRedBag/bossRedBagView.h"
#include "app/views/social/redBag/NewRedBagView.h"
#include "app/views/social/redBag/RobRedBagView.h"
#include "app/views/social/redBag/SendRedBagView.h"
#include "app/views/social/roleChat/ChatMsgView.h"
#include "app/views/social/roleChat/ChatView.h"
#include "app/views/social/roleRelated/GiveFriendView.h"
#include "app/views/social/roleRelated/PlayerEquipInfoView.h"
#include "app/views/social/roleRelated/RelatedView.h"
#include "app/views/social/sns/Dlg_SNS_Action.h"
#include "app/views/social/sns/Dlg_SNS_Team.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/social/sns/Window_GroupCopy_Team.h"
#include "app/views/social/voice/Mgr_Voice.h"
#include "app/views/social/voice/PopupDialog_Voice_Record.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Social.h"

void installSocial(Features& features) {
    features.addView<ChatView>("ChatView");
    features.addView<ChatMsgView>("ChatMsgView");
    features.addView<PopupDialog_Voice_Record>("PopupDialog_Voice_Record");
    features.addHook(Features::Moment::EnterGame, [] { Mgr_Voice::enterGame(); });
    features.addHook(Features::Moment::ExitGame, [] { Mgr_Voice::exitGame(); });

    features.addAction("ChatMsgView.showLessRecoveryInfo",
                       [](const Json& with) { ChatMsgView::showLessRecoveryInfo(with["text"]); });
    features.addAction("ChatMsgView.CheckFullBag", [](const Json&) { ChatMsgView::CheckFullBag(); });
    features.addOpener(PanelID::RedBagExPanel, [] { ChatMsgView::openRedBag(); });

    features.addView<Dlg_SNS_Team>("Dlg_SNS_Team");
    // Built through a factory because create needs the copy's Json.
    features.addView("Window_GroupCopy_Team",
                     [](const Json& copy) -> Ref<Node> { return Window_GroupCopy_Team::create(copy); });
    features.addAction("Model_SNS_Team.enterGame", [](const Json&) { Model_SNS_Team::enterGame(); });
    features.addAction("Model_SNS_Team.exitGame", [](const Json&) { Model_SNS_Team::exitGame(); });
    // Compares with 0 to make a yes or no of the result. The test below differs only in the
    // argument that it passes on, so the two names must stay distinct.
    features.addTest("Model_SNS_Team.hasNew_JoinGroupCopyTeam",
                     [] { return Model_SNS_Team::getInstance().hasNew_JoinGroupCopyTeam(true) != 0; });
    features.addTest("Model_SNS_Team.hasNew_JoinGroupCopyTeam(false)",
                     [] { return Model_SNS_Team::getInstance().hasNew_JoinGroupCopyTeam(false) != 0; });
    features.addAction("snsDialog_open", [](const Json& with) { Dlg_SNS_Action::snsDialog_open(with); });
    features.addOpener(PanelID::RelatePanel,
                       [](const PanelRequest& request) { RelatedView::open(request.frameID); });
    // The view takes a typed message, so the Json record is first poured into an
    // SM_PlayerEquipCheck.
    features.addView("PlayerEquipInfoView", [](const Json& record) -> Ref<Node> {
        const auto payload = SM_PlayerEquipCheck::create();
        payload->fill(record);
        return make<PlayerEquipInfoView>(payload);
    });
    features.addView("GiveFriendView", [](const Json& with) -> Ref<Node> {
        return make<GiveFriendView>(with["recogID"].asInt64());
    });

    features.addView<NewRedBagView>("NewRedBagView");
    features.addTest("NewRedBagView.hasNew", [] { return NewRedBagView::hasNew(); });
    constexpr ModuleID kRedBag = ModuleID::MODULE_ID_REDBAG;
    features.addPushedView(kRedBag, REDBAG_FUNCID::FUN_OPEN_WIN,
                           [](const Json& item) { SendRedBagView::show(item); });
    // SendRedBagView posts this same id. A message that arrives under it opens the grab dialog
    // here, and ChatMsgView adds a row for it as well.
    features.addPushedView(kRedBag, REDBAG_FUNCID::FUN_USE_REDBAG,
                           [](const Json& packet) { RobRedBagView::showRob(packet); });
    // An open grab dialog listens for this id too and closes itself, while this entry opens the
    // result.
    features.addPushedView(kRedBag, REDBAG_FUNCID::FUN_DRAW_REDBAG,
                           [](const Json& reply) { RobRedBagView::showResult(reply); });
    features.addPushedView(
        ModuleID::MODULE_ID_BOSS_RED_BAG, BOSS_REDBAG_FUNCID::FUNC_ID_YB_OPEN_REDBAG,
        [](const Json& offer) { UIRootView::addBossRedBagView(make<bossRedBagView>(offer)); });
}
