/*
 * Builds a single reveal card when the screen opens and hands it the screen's own closing as the
 * action on acceptance, so nothing but the hero's id has to be kept. If no card can be made, the
 * screen closes at once instead of standing empty.
 */
#include "app/views/draws/lottery/ShowActivateHeroView.h"

#include "app/views/common/Placing.h"
#include "app/views/draws/lottery/HeroRevealCard.h"
#include "app/views/draws/lottery/HeroSkillTable.h"

void ShowActivateHeroView::onOpen() {
    const Ref<HeroRevealCard> card = HeroRevealCard::create(heroID_,
                                                            {.layout = "csb/lottery/activateSingleHero.csb",
                                                             .nameByHero = false,
                                                             .skip = HeroRevealLook::SkipButton::Untouched,
                                                             .okSound = Sound::Close},
                                                            make<HeroSkillTable>(), guarded(&View::close));
    if (!card) return close();
    addChild(card);
}
