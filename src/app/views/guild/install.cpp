#include "app/views/guild/install.h"

#include "app/Features.h"
#include "app/views/guild/guildActivity/Dlg_SelectBiaoche.h"
#include "app/views/guild/guildActivity/GuildFarmView.h"
#include "app/views/guild/guildActivity/GuildTreeView.h"
#include "app/views/guild/guildActivity/View_Guild_Biaoche.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"

void installGuild(Features& features) {
    features.addOpener(PanelID::GuildView,
                       [](const PanelRequest& request) { GuildView::open(request.frameID); });
    features.addOpener(PanelID::GuildFightingPanel, [](const PanelRequest&) {
        GuildView::open(static_cast<int>(RelateFrameID::GuildPromiseFight));
    });
    features.addView<GuildTreeView>("GuildTreeView");
    features.addAction("GuildTreeView.refreshActivityView",
                       [](const Json&) { GuildTreeView::refreshActivityView(); });
    features.addView<View_Guild_Biaoche>("View_Guild_Biaoche");
    features.addOpener(PanelID::GuildBiaoChePanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<Dlg_SelectBiaoche>()); });
    features.addView<GuildFarmView>("GuildFarmView");
    features.addAction("GuildFarmView.refreshActivityView",
                       [](const Json&) { GuildFarmView::refreshActivityView(); });
}
