/*
 * Asks the server for a hero's rank record, keeps the answer in advanceUpdateInfo_ and redraws
 * what shows ranks. A finished advance asks for all ranks again, lays the result over the screen
 * and renews the slots and red dots.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include "app/views/common/Placing.h"
#include "app/views/heroes/Hero/HeroAdvancePage.h"
#include "app/views/heroes/Hero/HeroCardArea.h"
#include "app/views/heroes/Hero/HeroUpgradeResultView.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "core/Requests.h"
#include "protocol/functions/Heroes.h"

using namespace HeroViewParts;

void HeroView::requestRankInfo() {
    Json payload = Json::object();
    // With no hero shown the request still goes out, but without a HeroID.
    if (heroID_ != 0) payload.set("HeroID", heroID_);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_HERO_RANK_INFO,
                             payload);
}

void HeroView::onRankInfo(const Json& info) {
    advanceUpdateInfo_ = info;
    updateOnboardHeroCardSlotDisplay();
    if (const Ref<HeroCardArea> cards = cards_.lock()) cards->redrawCards();
    // A record of a hero that is no longer shown draws nothing.
    const Ref<HeroAdvancePage> page = advancePage_.lock();
    // A record that names no hero falls back to heroID_, so it counts as the shown hero's.
    if (page && info["HeroID"].asInt(heroID_) == heroID_) page->updateAdvanceInfo(info, heroID_);
}

void HeroView::onAdvanced(const Json& result) {
    requestAllRanks();
    addOverScreen(*this, HeroUpgradeResultView::ofAdvance(result), kResultZ);
    updateOnboardHeroCardSlotDisplay();
    updateHeroLevelUpRedDotDisplay();
    updateMagicRedDotDisplay();
}
