#include "app/views/bosses/install.h"

#include "app/Features.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installBosses(Features& features) {
    features.addOpener(PanelID::BossActivityComposePanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(AllBossView::create(request.frameID));
    });
}
