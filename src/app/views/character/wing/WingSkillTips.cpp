/*
 * Fills the tip with a plain name and a description read as markup, and closes it on a tap.
 */
#include "app/views/character/wing/WingSkillTips.h"

#include "app/views/common/Placing.h"
#include "engine/text/RichText.h"

void WingSkillTips::onOpen() {
    addLayout("csb/roleInfo/wing/WingSkillTips.csb").onClick(Sound::Close, guarded([this] { close(); }));
    find<Label>("lab_skillName").setString(skill_);
    find<RichText>("lab_skillDesc").setString(markup_);
}
