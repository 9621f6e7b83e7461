/*
 * Ties the welfare screens to the events that open them. Openers answer a request for a panel,
 * pushed views answer a server message by its module and function, and the test is registered
 * under a name for others to ask.
 */
#include "app/views/welfare/install.h"

#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/welfare/MailBox/MailBoxView.h"
#include "app/views/welfare/openGift/OpenGiftDlg.h"
#include "app/views/welfare/reward/CashRedBagView.h"
#include "app/views/welfare/reward/OpenServerRewardView.h"
#include "app/views/welfare/rewardCenter/AmazingRewardFrameView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"
#include "protocol/functions/Welfare.h"

void installWelfare(Features& features) {
    // The requested frameID is passed on, so one panel can open at a chosen page, as the gift-code
    // button of WeChatView does.
    features.addOpener(PanelID::NewActivityManagerFreePanel, [](const PanelRequest& request) {
        UIRootView::addAmazingView(make<AmazingRewardFrameView>(request.frameID));
    });
    features.addOpener(PanelID::MailBoxPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(MailBoxView::create()); });
    features.addOpener(PanelID::OpenServerPanel, [](const PanelRequest&) {
        UIRootView::addOpenServerView(OpenServerRewardView::create());
    });
    features.addPushedView(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUNC_OPEN_CASH_REDBAG,
                           [](const Json& data) {
                               UIRootView::addCashRedBagView(CashRedBagView::create(data["num"].asInt64()));
                           });
    // The message goes whole to OpenGiftDlg::open, which picks the dialog by its BoxType.
    features.addPushedView(ModuleID::MODULE_ID_COMMON_OPEN_TREASUREBOX,
                           PLAYER_OPENGIFT_FUNCID::FUNC_UPDATE_TREASUREBOX_INFO, &OpenGiftDlg::open);
    features.addTest("MailBoxView.hasNew", &MailBoxView::hasNew);
}
