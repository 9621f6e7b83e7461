/*
 * Shows a hero's level, attributes, HP and MP bars and upgrade price, and sends the upgrade
 * requests. updateHeroLevelInfo stores the hero ID and fills the whole page; showHPMP and showCost
 * look the hero up again from that ID, so each can redraw its part alone. An ID of 0, or one
 * without an ability, gives zeros and disabled buttons. A request changes nothing on the page,
 * which shows a new level only when it is filled again.
 */
#include "app/views/heroes/Hero/HeroLevelPage.h"

#include <fmt/core.h>

#include "app/views/common/items/CostLabel.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ItemID.h"

namespace {

// Both ends are written even when they are equal, so 5 and 5 give "5~5".
std::string range(int low, int high) {
    return fmt::format("{}~{}", low, high);
}

}  // namespace

void HeroLevelPage::onEnter() {
    addLayout("csb/Hero/HeroLevelInfo.csb");
    // Made before the first fill below, as showCost writes the price into it.
    cost_ = CostLabel::in(find("Node_Cost"), {.showsOwned = false, .anchor = Anchor::Left});
    find("Button_Upgrade").onClick(guarded([this] {
        onHeroUpgradeButtonClicked(UpgradeMode::oneLevelUpgrade);
    }));
    find("Button_QuickUpgrade").onClick(guarded([this] {
        onHeroUpgradeButtonClicked(UpgradeMode::quickLevelUpgrade);
    }));
    // The page opens without a hero: zeros and disabled buttons stand until an ID is given.
    updateHeroLevelInfo(0);
}

void HeroLevelPage::updateHeroLevelInfo(int heroID) {
    // Stored before anything is drawn, because showHPMP and showCost read the field and not the
    // parameter.
    heroID_ = heroID;
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> hero = heroes && heroID != 0 ? heroes->getHeroAbilityWithHeroID(heroID) : nullptr;
    // Takes a label's name without its prefix, so "DC" writes to Text_DC.
    const auto set = [this](std::string_view name, const std::string& text) {
        find<Label>(fmt::format("Text_{}", name)).setString(text);
    };
    set("Level", hero ? std::to_string(hero->getLevel()) : "0");
    const auto ranges = std::initializer_list<std::tuple<std::string_view, int, int>>{
        {"DCMonster", hero ? hero->getDCMonster() : 0, hero ? hero->getDCMonsterMAX() : 0},
        {"ACMonster", hero ? hero->getACMonster() : 0, hero ? hero->getACMonsterMAX() : 0},
        {"DC", hero ? hero->getDC() : 0, hero ? hero->getMaxDC() : 0},
        {"MC", hero ? hero->getMC() : 0, hero ? hero->getMaxMC() : 0},
        {"SC", hero ? hero->getSC() : 0, hero ? hero->getMaxSC() : 0},
        {"AC", hero ? hero->getAC() : 0, hero ? hero->getMaxAC() : 0},
        {"MAC", hero ? hero->getMAC() : 0, hero ? hero->getMaxMAC() : 0}};
    for (const auto& [name, low, high] : ranges) set(name, range(low, high));
    set("Nicety", std::to_string(hero ? hero->getNicety() : 0));
    set("Quick", std::to_string(hero ? hero->getQuick() : 0));
    set("Luck", std::to_string(hero ? std::max(hero->getLuck(), 0) : 0));
    set("HolyDC", std::to_string(hero ? hero->getHolyDC() : 0));
    showHPMP();
    showCost();
    find<Button>("Button_Upgrade").setEnabled(hero != nullptr);
    find<Button>("Button_QuickUpgrade").setEnabled(hero != nullptr);
}

void HeroLevelPage::showHPMP() {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> hero =
        heroes && heroID_ != 0 ? heroes->getHeroAbilityWithHeroID(heroID_) : nullptr;
    // A highest of 0 gives an empty bar; without a hero the bars stand full.
    const auto bar = [this, &hero](std::string_view name, int current, int highest) {
        find<ProgressBar>(fmt::format("LoadingBar_{}", name))
            .setPercent(hero ? percentOf(current, highest) : 100);
        find<Label>(fmt::format("Text_{}", name)).setString(fmt::format("{}/{}", current, highest));
    };
    // Without a hero both numbers are 0, so the text reads "0/0" beside a full bar.
    bar("HP", hero ? hero->getHP() : 0, hero ? hero->getMaxHP() : 0);
    bar("MP", hero ? hero->getMP() : 0, hero ? hero->getMaxMP() : 0);
}

void HeroLevelPage::showCost() {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> hero =
        heroes && heroID_ != 0 ? heroes->getHeroAbilityWithHeroID(heroID_) : nullptr;
    // The experience for the hero's next level is the price shown, and 0 without a hero. Once the
    // label is gone, nothing is written.
    if (const Ref<CostLabel> cost = cost_.lock())
        cost->setCost(-CommonItemID::CI_ID_BindGold, hero ? hero->getNextExp() : 0);
}

void HeroLevelPage::onHeroUpgradeButtonClicked(UpgradeMode mode) const {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> hero =
        heroes && heroID_ != 0 ? heroes->getHeroAbilityWithHeroID(heroID_) : nullptr;
    if (!hero) return;
    // The player must stand above the hero: at player level 40 a hero of 39 may go up, while one
    // of 40 gets the tip and no request is sent.
    if (MainPlayerModel::getInstance().getLevel() <= hero->getLevel())
        return showTip("英雄等级不可超过主号等级！");
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    const auto request = CM_HeroReqUpgrade::create();
    // Both buttons pass the same checks, and this number alone tells a single upgrade from a quick
    // one. How many levels a quick one gains is not decided here.
    request->setUpgradeMode(static_cast<int>(mode));
    request->setHeroID(heroID_);
    request->setHeroRecogID(hero->getHeroRecogID());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_REQ_UPGRADE, request);
}
