/*
 * Walks a growing list of hero ids with one index. `showNext` puts up a card, whose acceptance
 * runs `accepted`; that either shows the next card at once or sends an offer and sets `waiting_`,
 * and then only the server's push moves the queue on. One skill table is shared by all the cards.
 */
#include "app/views/draws/lottery/ShowSingleHeroView.h"

#include "app/views/draws/lottery/HeroOnboardCheck.h"
#include "app/views/draws/lottery/HeroRevealCard.h"
#include "app/views/draws/lottery/HeroSkillTable.h"
#include "app/views/stage/View_Guide.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kCardTag = 100;

}  // namespace

ShowSingleHeroView::ShowSingleHeroView(std::vector<int> heroes)
    : heroTab_(std::move(heroes)), skills_(make<HeroSkillTable>()) {}

void ShowSingleHeroView::updateHeroTab(const std::vector<int>& heroes) {
    heroTab_.insert(heroTab_.end(), heroes.begin(), heroes.end());
}

void ShowSingleHeroView::onOpen() {
    // Only the push that this queue waits for moves it on: another screen's offer leaves the card on show.
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_CONTINUE_LUCK_DRAW_HERO, guarded([this] {
                if (!waiting_) return;
                waiting_ = false;
                showNext();
            }));
    showNext();
}

void ShowSingleHeroView::showNext() {
    removeChildByTag(kCardTag);
    while (true) {
        // Tested before each card, so a guide that has started meanwhile closes the screen even
        // with heroes left in the queue.
        if (View_Guide::isGuide() || !MainPlayerModel::getInstance().getHeroManager() ||
            heroIdx_ >= heroTab_.size()) {
            return close();
        }
        // The index moves on before the card is made, so a hero without a card is simply passed
        // over by the loop.
        const int heroID = heroTab_[heroIdx_++];
        if (Ref<HeroRevealCard> card =
                HeroRevealCard::create(heroID, {}, skills_, guarded([this, heroID] { accepted(heroID); }))) {
            addChild(card, 0, kCardTag);
            return;
        }
    }
}

void ShowSingleHeroView::accepted(int heroID) {
    removeChildByTag(kCardTag);
    if (!isNeedExchange(heroID)) return showNext();
    waiting_ = true;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_CHECK_REST_HERO_TO_READY,
                             Json::object({{"heroid", heroID}}));
}
