/*
 * Draws what its owner tells it to and keeps no state beyond its layout's nodes: it neither reads
 * the player's skills nor handles clicks. Each part has its own setter, and clear resets icon,
 * ring and mask together.
 */
#include "app/views/world/roleSkill/SkillButton.h"

#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/world/roleSkill/CoolDown.h"
#include "engine/widgets/RadialProgress.h"

SkillButton::SkillButton() {
    setAnchorPoint(Anchor::Center);
    setContentSize(addLayout("roleSkill/skillButton").getContentSize());
    doLayout();
}

void SkillButton::createButtonIcon(int magicID) {
    setSkillIconTexture(find<Sprite>("icon"), magicID, true);
    find("empty").setVisible(magicID == 0);
}

void SkillButton::SkillStatus(bool isOn) {
    find("switchRing").setVisible(isOn);
}

void SkillButton::PlayCDAction(double seconds, float fromPercent) {
    runCoolDown(find<RadialProgress>("mask"), seconds, fromPercent);
}

// The running action has to stop first, or its next step would write a percent over the 0.
void SkillButton::clearSkillCDAction() {
    RadialProgress& mask = find<RadialProgress>("mask");
    mask.stopAllActions();
    mask.setPercent(0);
}

// Magic ID 0 also brings up the "empty" picture.
void SkillButton::clear() {
    createButtonIcon(0);
    SkillStatus(false);
    clearSkillCDAction();
}

void SkillButton::runActionWhenSetSkill() {
    playEffectOnce(*this, "Animation/MainInterfaceUiSkillls/MainInterfaceUiSkillls");
}
