/*
 * Fills a popup with a skill's texts and icon, taken from the skill table by `Skill::of` or put
 * together by the caller. `show` wraps the skill in a popup and adds it over the host's screen or
 * to the general layer, and `onOpen` loads the layout before it looks up and fills the widgets by
 * name.
 */
#include "app/views/common/items/SkillInfoPopup.h"

#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/data/SkillInfo.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

std::optional<SkillInfoPopup::Skill> SkillInfoPopup::Skill::of(int magicID) {
    const Ref<SkillInfo> skill = LocalDataManager::getInstance().lookupSkillInfo(magicID);
    if (!skill) return std::nullopt;
    // Table descriptions are flagged as markup, while a skill built by hand counts as plain text
    // unless it says otherwise.
    return Skill{
        .name = skill->getName(),
        .career = careerOf(skill->getJob()),
        .description = skill->getSkillDesc(),
        .isMarkup = true,
        .icon = skill->getMagicIconID() != 0 ? getSkillIconTextureName(skill->getMagicIconID()) : ""};
}

std::string SkillInfoPopup::Skill::careerOf(Job job) {
    switch (job) {
        case Job::JOB_WARRIOR: return "战士";
        case Job::JOB_WIZARD: return "法师";
        case Job::JOB_TAOIST: return "道士";
        default: return "全职业";
    }
}

SkillInfoPopup& SkillInfoPopup::show(Skill skill, Node* host) {
    const auto popup = make<SkillInfoPopup>(std::move(skill));
    if (host) {
        addOverScreen(*host, popup);
    } else {
        UIRootView::addGeneralView(popup);
    }
    // The local reference ends here, so the popup lives on through the parent it was just added
    // to.
    return *popup;
}

void SkillInfoPopup::onOpen() {
    addLayout(kLayout);
    onClick(guarded(&SkillInfoPopup::close));
    find<Label>("skill_name").setString(skill_.name);
    find("career_row").setVisible(!skill_.career.empty());
    find<Label>("career").setString(skill_.career);
    // Plain text is escaped, so characters that mean something in markup show as they are.
    find<RichText>("skill_info")
        .setString(skill_.isMarkup ? skill_.description : RichText::escape(skill_.description));
    auto& icon = find<Sprite>("img_skill_bg");
    icon.setVisible(Theme::getInstance().hasPicture(skill_.icon));
    // Visibility doubles as the test for a known picture, so a name that the theme lacks is never
    // set.
    if (icon.isVisible()) icon.setPicture(skill_.icon);
}
