/*
 * Opens the equipment page for the shown hero and keeps its bag marks and the tab's red dot
 * current. Opening the page also starts a repeating timer, whose handle bagTips_ holds.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include "app/views/common/frames/TabButton.h"
#include "app/views/heroes/Hero/HeroEquipPage.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "app/views/stage/View_Guide.h"
#include "engine/widgets/Button.h"

void HeroView::openEquipPage() {
    Ref<HeroEquipPage> page = equipPage_.lock();
    if (!page) {
        page = find("Node_HeroBagInfo").add<HeroEquipPage>();
        equipPage_ = page;
        updateEquipRedDotDisplay();
    }
    page->showFor(heroID_);
    doAction_schedule(true);
}

void HeroView::doAction_schedule(bool on) {
    // Cancelling first means that a second opening of the page replaces the timer instead of
    // adding one.
    bagTips_.cancel();
    if (!on) return;
    updateHeroBagTipsInfo();
    bagTips_ = every(2.0, guarded([this](double) { updateHeroBagTipsInfo(); }));
}

void HeroView::updateHeroBagTipsInfo() {
    const Ref<HeroEquipPage> page = equipPage_.lock();
    const Ref<TabButton> tab = equipTab_.lock();
    // The timer may tick on while the panel or the tab is hidden; such a tick draws nothing.
    if (page && tab && tab->isVisible() && find("panel_HeroDetailInfo").isVisible())
        page->updateHeroBagTipsInfo();
}

void HeroView::updateEquipRedDotDisplay() {
    const Ref<TabButton> tab = equipTab_.lock();
    if (!tab) return;
    // During a guide this return comes before the page's one-key dot, which keeps its state.
    if (View_Guide::isGuide()) return tab->setRedPointVisible(false);
    const bool shown = find("panel_HeroDetailInfo").isVisible() && tab->isVisible() && heroID_ != 0 &&
                       HeroRedDots::checkSingleHeroCanEquip(heroID_);
    tab->setRedPointVisible(shown);
    if (const Ref<HeroEquipPage> page = equipPage_.lock()) page->showOneKeyRedDot(shown);
}
