#include "app/views/guild/install.h"

#include "app/Features.h"
#include "app/views/guild/guildActivity/GuildTreeView.h"
#include "app/views/guild/roleRelated/GuildView.h"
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
}
