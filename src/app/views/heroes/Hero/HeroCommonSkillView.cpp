/*
 * Fills the skill cards from two pieces of JSON that may come in either order: the configuration
 * and the change information. Each is stored on arrival, and showCards runs only once both are
 * there and the layout is loaded. On entry the cached configuration is used if it is an array;
 * otherwise the server is asked, and its reply takes the same path through initSkillView. Cards
 * count from 1 and entries from 0, so card 1 reads entry 0.
 */
#include "app/views/heroes/Hero/HeroCommonSkillView.h"

#include <fmt/core.h>

#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "protocol/functions/Heroes.h"

namespace {

constexpr float kDescMargin = 16;

std::string cardName(int card) {
    return fmt::format("panelSkill{}", card);
}

/// The card's picture of a skill index; another index keeps the layout's.
std::optional<std::string> backgroundOf(int skill) {
    switch (skill) {
        case 1: return "image/textures/Hero/ui_hero_bg05.png";
        case 2: return "image/textures/Hero/ui_hero_bg04.png";
        case 3: return "image/textures/Hero/ui_hero_bg06.png";
        default: return std::nullopt;
    }
}

void post(MODULE_FUN_HERO_COMMON_SKILL function, const Json& payload = {}) {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_SUPER_SKILL, function, payload);
}

}  // namespace

void HeroCommonSkillView::onEnter() {
    // Registered before the request below is posted, so that its reply finds a handler.
    onReply(ModuleID::MODULE_ID_HERO_SUPER_SKILL, MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_BASE_INFO,
            guarded([this](const Json& list) {
                if (list.isArray()) initSkillView(list);
            }));
    addLayout("csb/Hero/HeroCommonSkill.csb");
    loaded_ = true;
    for (int card = 1; card <= kCards; ++card)
        find(cardName(card)).find("btnActive").onClick(guarded([this, card] { onBtnActiveClicked(card); }));
    const Json cached = MainPlayerModelEx::getInstance().heroes().getHeroCommonSkillConfigInfo();
    if (cached.isArray()) {
        initSkillView(cached);
    } else {
        post(MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_BASE_INFO);
    }
}

void HeroCommonSkillView::initSkillView(const Json& list) {
    heroCommonSkillInfo_ = list;
    // Without the layout there are no panels to fill, so the list is only kept.
    if (!loaded_) return;
    for (int card = 1; card <= kCards; ++card) {
        const Json entry = list[card - 1];
        if (entry.absent()) continue;
        if (const auto picture = backgroundOf(entry["skillidx"].asInt()))
            find(cardName(card)).find<Image>("imgBg").setPicture(*picture);
    }
    // Change information that came first has waited in change_ and is drawn now.
    if (change_.present()) showCards();
}

void HeroCommonSkillView::updateSkillData(const Json& change) {
    change_ = change;
    if (heroCommonSkillInfo_.present() && loaded_) showCards();
}

void HeroCommonSkillView::showCards() {
    for (int card = 1; card <= kCards; ++card) {
        const Json entry = heroCommonSkillInfo_[card - 1];
        if (entry.absent()) continue;
        Node& panel = find(cardName(card));
        // Every call adds a new text node, so the one of the last call must go or the texts would
        // pile up.
        panel.removeChildByName("desc");
        // The key follows the entry's skill index and not the card's place: a first card with
        // index 3 reads "skill3Lv".
        const Json level = change_[fmt::format("skill{}Lv", entry["skillidx"].asInt())];
        const bool active = level.absent() || level.asInt() != 0;
        panel.find("btnActive").setVisible(!active);
        panel.find("imgAlreadyAct").setVisible(active);
        Label& place = panel.find<Label>("txtDesc");
        // The layout's label is only a template: hidden, it still gives the text its font size,
        // colour, anchor and position.
        place.setVisible(false);
        const std::string markup = (active ? entry["activated_desc"] : entry["notactivated_desc"]).asText();
        // The margin is taken off both sides, so a panel 200 wide leaves 168 for the text.
        const float width = panel.getContentSize().width - 2 * kDescMargin;
        Node& desc = panel.addChild(
            HTMLLabel::createWithC4B(markup, {width, 0}, place.getFontSize(), place.getTextColor()));
        desc.setName("desc");
        desc.setAnchorPoint(place.getAnchorPoint());
        desc.setPosition(place.getPosition());
        desc.setTouchEnabled(false);
    }
}

void HeroCommonSkillView::setViewFocus() const {
    post(MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_CHG_INFO);
}

void HeroCommonSkillView::onBtnActiveClicked(int card) const {
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
    const Json entry = heroCommonSkillInfo_[card - 1];
    // An entry without a skill index, as before the configuration has come, gives the click its
    // sound but sends nothing.
    if (entry.has("skillidx"))
        post(MODULE_FUN_HERO_COMMON_SKILL::FUNC_GOTO, Json::object({{"skillidx", entry["skillidx"]}}));
}
