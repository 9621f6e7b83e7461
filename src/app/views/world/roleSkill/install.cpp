/*
 * Registers the skill views, an action, a panel opener and a test with Features, so that they can
 * be reached by name or panel ID. The views with arguments or an opener are built inside their
 * lambdas.
 */
#include "app/views/world/roleSkill/install.h"

#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/world/roleSkill/GainMagicView.h"
#include "app/views/world/roleSkill/SkillInfoView.h"
#include "app/views/world/roleSkill/SkillLayer.h"
#include "protocol/PanelID.h"

void installSkills(Features& features) {
    features.addView<SkillLayer>("SkillLayer");
    features.addAction("SkillLayer.showAttackTips", [] {
        // Does nothing while Features finds no SkillLayer.
        if (auto* wheel = Features::getInstance().find<SkillLayer>()) wheel->showAttackTips();
    });
    features.addView("GainMagicView", [](const Json& with) -> Ref<Node> {
        return make<GainMagicView>(with["magicID"].asInt());
    });
    features.addOpener(PanelID::MainPlayerSkillPanel,
                       [] { UIRootView::addRoleSkillView(make<SkillInfoView>()); });
    features.addTest("SkillInfoView.showRedPoint", &SkillInfoView::showRedPoint);
}
