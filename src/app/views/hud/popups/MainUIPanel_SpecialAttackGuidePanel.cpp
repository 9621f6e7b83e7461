#include "app/views/hud/popups/MainUIPanel_SpecialAttackGuidePanel.h"

#include "app/views/hud/MainUIView.h"
#include "engine/animation/Effect.h"
#include "engine/render/Picture.h"

namespace {

/// Between the arrow's tip and the button.
constexpr float kArrowGap = 4;
/// How far the arrow's middle stands right of the tip's panel, as the layout places it.
constexpr float kArrowOffset = 32;

}  // namespace

void MainUIPanel_SpecialAttackGuidePanel::onEnter() {
    Node& rootPanel = addLayout("csb/mainUIView/MainUITips_Attack.csb").find("rootPanel");
    rootPanel.onClick(guarded(&View::close));
    rootPanel.setSwallowTouches(false);

    Node& tip = rootPanel.find("panel_tip");
    Effect& arrow = tip.find<Effect>("arrow");
    const MainUIView* hud = MainUIView::getInstance();
    Node* combo = hud ? hud->mainUIViewRootLayer().tryFind("SkillButtonBG_9") : nullptr;
    arrow.setVisible(combo && combo->isShown());
    if (!arrow.isVisible()) return;
    // The arrow, turned to point right, is as long as its picture is high.
    const Rect button = combo->getWorldBox();
    const float length = arrow.picture() ? arrow.picture()->size.height : 0;
    const float reach = kArrowOffset + length / 2 + kArrowGap;
    const Vec2 at = rootPanel.convertToNodeSpace({button.origin.x - reach - tip.getContentSize().width,
                                                  button.center().y - tip.getContentSize().height / 2});
    tip.setPosition(at);
}
