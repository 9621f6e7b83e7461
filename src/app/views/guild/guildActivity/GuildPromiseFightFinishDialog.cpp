/*
 * Shows the prizes parsed from the text given to the constructor, which is kept until onShow reads
 * it.
 */
#include "app/views/guild/guildActivity/GuildPromiseFightFinishDialog.h"

#include "core/LocalDataManager.h"
#include "engine/animation/Timeline.h"
#include "engine/widgets/Button.h"

GuildPromiseFightFinishDialog::GuildPromiseFightFinishDialog(std::string prizes)
    : ResultDialog("csb/FriendRelated/GuildPromiesFight_Dialog_finish.csb", {.tickAtOnce = true}),
      prizes_(std::move(prizes)) {}

// An entry that the static data lacks keeps its place among the first five, and shows nothing.
void GuildPromiseFightFinishDialog::onShow() {
    find("Panel_5").timeline().play("open");
    find<Button>("layout/reward/btn_Exit").onClick(guarded(&GuildPromiseFightFinishDialog::close));
    std::vector<Prize> prizes = Prize::parseText(prizes_);
    // Cutting comes before the filter, so a sixth prize never moves up into a gap: of seven prizes
    // with the second unknown, four are shown.
    if (prizes.size() > kMostShown) prizes.resize(kMostShown);
    std::erase_if(
        prizes, [](const Prize& prize) { return !LocalDataManager::getInstance().lookupItemInfo(prize.id); });
    showPrizes(find("layout/reward/panel"), prizes);
}
