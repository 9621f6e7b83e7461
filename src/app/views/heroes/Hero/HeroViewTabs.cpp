/*
 * Builds the column of detail tabs and turns the pages behind them, one visible at a time. A tag
 * from 1 to 5 names both a tab and its page, and onTabClicked refreshes the page that it shows.
 * The red dots of the level and skills tabs and the upgrade result are handled here too.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include <fmt/core.h>

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/heroes/Hero/HeroAdvancePage.h"
#include "app/views/heroes/Hero/HeroLevelPage.h"
#include "app/views/heroes/Hero/HeroMagicPage.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/heroes/Hero/HeroTrainPage.h"
#include "app/views/heroes/Hero/HeroUpgradeResultView.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "engine/widgets/Button.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/messages/Hero.h"

using namespace HeroViewParts;

void HeroView::buildTabs() {
    Node& column = find("tab");
    // The tabs are stacked downwards with gaps of 4. In a column 500 high with tabs of 60, top
    // starts at 484, the first tab stands at 420 and the second at 356.
    float top = column.getContentSize().height - 16;
    for (const auto& [tag, title] : {std::pair{1, "等  级"}, std::pair{2, "装  备"}, std::pair{3, "技  能"},
                                     std::pair{4, "培  养"}, std::pair{5, "进  阶"}}) {
        TabButton& tab = column.add<TabButton>(TabButtonInfo{.style = 0, .title = title});
        tab.setTag(tag);
        tab.setName(fmt::format("tab_{}", tag));
        top -= tab.getContentSize().height + 4;
        tab.setPosition({2, top});
        // The equipment tab sounds only with the tidy-up that it runs.
        tab.addClickEventListener(guarded([this, tag](TabButton&) { onTabClicked(tag); }),
                                  tag == 2 ? std::string_view() : Sound::Tab);
        (tag == 1   ? levelTab_
         : tag == 2 ? equipTab_
         : tag == 3 ? magicTab_
         : tag == 4 ? trainTab_
                    : advanceTab_) = tab;
    }
    // Only a frame of the panel opens the advance page.
    advanceTab_.lock()->setVisible(false);
    // The training tab depends on its module switch, and its red dot checks this visibility.
    trainTab_.lock()->setVisible(Model_ModuleSwitch::isOpen(Module_Switch_ID::HERO_TRAINNING));
    // Has to follow the loop, as it selects among the tab fields filled there.
    onTabClicked(1);
}

// Any tag other than 1 to 4 is read as the advance page.
bool HeroView::isPageShown(int tag) const {
    return find(tag == 1   ? "Node_HeroLevelInfo"
                : tag == 2 ? "Node_HeroBagInfo"
                : tag == 3 ? "Node_HeroMagicInfo"
                : tag == 4 ? "Node_HeroTrainInfo"
                           : "Node_HeroAdvanceInfo")
        .isVisible();
}

// Selects the tab, shows its node and fills the page for heroID_. Callers that change the hero
// must therefore set heroID_ first, as onHeroCardSlotButtonClicked does through showHero.
void HeroView::onTabClicked(int tag) {
    for (const Weak<TabButton>& each : {levelTab_, equipTab_, magicTab_, trainTab_, advanceTab_}) {
        if (const Ref<TabButton> tab = each.lock()) {
            tab->setSelected(tab->getTag() == tag);
            // The selected tab takes no touch, so tapping it again does not refresh its page.
            tab->setTouchEnabled(tab->getTag() != tag);
        }
    }
    const Ref<HeroMagicPage> magic = magicPage_.lock();
    // An open skill detail is removed on every turn of the page, even when the skills page is the
    // target.
    if (magic) magic->removeSkillDetailInfo();
    find("Node_HeroLevelInfo").setVisible(tag == 1);
    find("Node_HeroBagInfo").setVisible(tag == 2);
    find("Node_HeroMagicInfo").setVisible(tag == 3);
    find("Node_HeroTrainInfo").setVisible(tag == 4);
    find("Node_HeroAdvanceInfo").setVisible(tag == 5);
    if (tag == 2) {
        openEquipPage();
    } else if (tag == 4) {
        const Ref<HeroTrainPage> page = trainPage();
        page->updateHeroTrainInfo();
        page->refreshHeroTrainPoint();
        page->refreshHeroTrainGodSkill();
    } else if (tag == 5) {
        // Cleared before the request, so that the former hero's record is not on view while the
        // answer is awaited.
        if (const Ref<HeroAdvancePage> page = advancePage_.lock()) page->clear();
        requestRankInfo();
    } else if (tag == 1) {
        if (const Ref<HeroLevelPage> page = levelPage_.lock()) page->updateHeroLevelInfo(heroID_);
    } else if (magic) {
        magic->updateHeroMagicInfo(heroID_);
    }
}

void HeroView::updateHeroLevelUpRedDotDisplay() {
    const Ref<TabButton> tab = levelTab_.lock();
    if (!tab) return;
    // A hero looked at outside the line-up gets no dot: with slots {0, 12, 0}, only hero 12 can
    // have one.
    const bool onSlot = std::ranges::find(slotHeroes_, heroID_) != slotHeroes_.end();
    tab->setRedPointVisible(find("panel_HeroDetailInfo").isVisible() && heroID_ != 0 && onSlot &&
                            HeroRedDots::canLevelUp(heroID_));
}

void HeroView::onHeroUpgradeACK(const Ref<SM_HeroAckUpgrade>& result) {
    addOverScreen(*this, HeroUpgradeResultView::ofUpgrade(*result), kResultZ);
}

void HeroView::updateMagicRedDotDisplay() {
    const Ref<TabButton> tab = magicTab_.lock();
    const Ref<HeroMagicPage> magic = magicPage_.lock();
    // The page itself works out the dot, so until it exists the tab's dot stays unchanged.
    if (tab && magic) tab->setRedPointVisible(magic->hasRedDot(heroID_));
}
