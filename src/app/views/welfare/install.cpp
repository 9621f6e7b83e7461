#include "app/views/welfare/install.h"

#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/welfare/MailBox/MailBoxView.h"
#include "app/views/welfare/rewardCenter/AmazingRewardFrameView.h"
#include "protocol/PanelID.h"

void installWelfare(Features& features) {
    features.addOpener(PanelID::NewActivityManagerFreePanel, [](const PanelRequest& request) {
        UIRootView::addAmazingView(make<AmazingRewardFrameView>(request.frameID));
    });
    features.addOpener(PanelID::MailBoxPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(MailBoxView::create()); });
    features.addTest("MailBoxView.hasNew", &MailBoxView::hasNew);
}
