/*
 * Shows the rewards of a guild boss fight as prizes, after an opening animation. The exit button
 * closes the dialog and then opens the guild window at its goods frame.
 */
#include "app/views/guild/guildActivity/guildBossFinishView.h"

#include "app/views/guild/roleRelated/GuildView.h"
#include "core/LocalDataManager.h"
#include "engine/animation/Timeline.h"
#include "engine/widgets/Button.h"
#include "protocol/FrameID.h"

guildBossFinishView::guildBossFinishView(Json rewards)
    : ResultDialog("csb/FriendRelated/guildBossFinishView.csb", {.tipLabel = ""}),
      rewards_(std::move(rewards)) {}

void guildBossFinishView::onShow() {
    find("tip_backing").setVisible(false);
    find("Panel_5").timeline().play("open");
    find<Button>("layout/reward/btn_Exit").onClick(guarded([this] {
        close();
        GuildView::open(static_cast<int>(RelateFrameID::GuildWareHouse_old));
    }));
    std::vector<Prize> prizes;
    for (const Json reward : rewards_) {
        const Prize prize{.id = reward["itemid"].asInt(), .num = reward["itemnum"].asInt64(1)};
        // Unknown items are skipped before the count is checked, so they take none of the ten
        // places.
        if (!LocalDataManager::getInstance().lookupItemInfo(prize.id)) continue;
        prizes.push_back(prize);
        if (prizes.size() == kMostShown) break;
    }
    showPrizes(find("layout/reward/panel"), prizes);
}
