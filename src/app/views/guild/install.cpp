/*
 * Registers the guild's windows and pages with the feature table, and builds none of them itself.
 * Openers answer a panel request, views are registered under a name, actions run a static method
 * by name, and pushed views answer a server message given by module and function. The names and
 * IDs are the only link to the callers, so changing one here means changing it there.
 */
#include "app/views/guild/install.h"

#include "app/Features.h"
#include "app/views/guild/dartCart/DartCartDescDlg.h"
#include "app/views/guild/dartCart/DartCartRewardDlg.h"
#include "app/views/guild/dartCart/DartCartSelView.h"
#include "app/views/guild/guildActivity/Dlg_SelectBiaoche.h"
#include "app/views/guild/guildActivity/GuildBossView.h"
#include "app/views/guild/guildActivity/GuildFarmView.h"
#include "app/views/guild/guildActivity/GuildPromiseFightFinishDialog.h"
#include "app/views/guild/guildActivity/GuildPromiseFightView.h"
#include "app/views/guild/guildActivity/GuildTreeView.h"
#include "app/views/guild/guildActivity/View_Guild_Biaoche.h"
#include "app/views/guild/guildActivity/guildBossFinishView.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Guild.h"

void installGuild(Features& features) {
    // The request's frame number is passed on and selects the page inside the guild window.
    features.addOpener(PanelID::GuildView,
                       [](const PanelRequest& request) { GuildView::open(request.frameID); });
    // This panel has no window of its own; it opens the guild window at the promise fight's frame,
    // whatever frame the request names.
    features.addOpener(PanelID::GuildFightingPanel, [](const PanelRequest&) {
        GuildView::open(static_cast<int>(RelateFrameID::GuildPromiseFight));
    });
    features.addView<GuildTreeView>("GuildTreeView");
    // The method is static, so the action needs no page to exist; it only asks for the tree's data
    // again.
    features.addAction("GuildTreeView.refreshActivityView",
                       [](const Json&) { GuildTreeView::refreshActivityView(); });
    features.addView<View_Guild_Biaoche>("View_Guild_Biaoche");
    features.addOpener(PanelID::GuildBiaoChePanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<Dlg_SelectBiaoche>()); });
    features.addView<GuildFarmView>("GuildFarmView");
    features.addAction("GuildFarmView.refreshActivityView",
                       [](const Json&) { GuildFarmView::refreshActivityView(); });
    features.addOpener(PanelID::PlayerDartCartPanel, [](const PanelRequest& request) {
        // Frame 1 leads to the choice of a cart, and every other number, 0 included, to the
        // description.
        if (request.frameID == 1)
            UIRootView::addGeneralView(make<DartCartSelView>());
        else
            UIRootView::addGeneralView(make<DartCartDescDlg>());
    });
    // The server opens this dialog by its message, and the message's data goes to the dialog
    // unchanged.
    features.addPushedView(
        ModuleID::MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SHOW_BIAOCHE_REWARD,
        [](const Json& reward) { UIRootView::addGeneralView(make<DartCartRewardDlg>(reward)); });
    features.addView<GuildBossView>("GuildBossView");
    features.addPushedView(
        ModuleID::MODULE_ID_GUILD_BOSS, GUILDBOSS_FUNCID::FUN_SHOW_SORT,
        [](const Json& rewards) { UIRootView::addGeneralView(make<guildBossFinishView>(rewards)); });
    features.addView<GuildPromiseFightView>("GuildPromiseFightView");
    features.addPushedView(
        ModuleID::MODULE_ID_GUILD_PROMISEFIGHT, GUILD_PROMISEFIGHT::FUNC_ID_SHOW_PRIZE_LIST,
        [](const Json& prizes) {
            // Unlike the two dialogs above, this one gets only the prizelist field, as text, and
            // not the whole message.
            UIRootView::addGeneralView(make<GuildPromiseFightFinishDialog>(prizes["prizelist"].asText()));
        });
}
