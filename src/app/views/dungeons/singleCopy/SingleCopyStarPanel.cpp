/*
 * Draws a chapter's star progress and lets its boxes be tapped. The constructor wires the three
 * touch areas once and, the first time, hangs a hint beside the third; draw can then run again on
 * the same nodes whenever progress changes. Both draw and doAction_HitBox join two controller
 * records by idx: the static awards, and the player's btnflags saying how far a box has got. The
 * panel keeps no chapter of its own: draw is given one, and a tap asks the controller for the
 * current one.
 */
#include "app/views/dungeons/singleCopy/SingleCopyStarPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/Game_UserDefault.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "app/views/stage/UIRootView.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr std::string_view kTipsSeen = "showSingleCopyTips";
constexpr float kTipGap = 4;
// Indexed by box number less one, so it needs an entry for each of the kBoxes boxes.
constexpr std::string_view kBoxEffects[] = {
    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangA_UI.csb",
    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangB_UI.csb",
    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangC_UI.csb",
};

}  // namespace

SingleCopyStarPanel::SingleCopyStarPanel(View_SingleCopy& screen) : screen_(&screen) {
    for (int i = 1; i <= kBoxes; ++i) {
        Node& area = screen.find(fmt::format("star_group/touch_star_{}", i));
        area.find("m_box").setLocalZOrder(2);
        // The chapter is looked up when the tap comes, so one handler made here serves whichever
        // chapter is current by then.
        area.onClick(Sound::Click,
                     guarded([this, i] { doAction_HitBox(screen_->controller().curMainCopyID(), i); }));
    }
    // The stored value defaults to 0 and is set to 1 once the hint is placed, so later visits skip
    // this block.
    if (Game_UserDefault::get(kTipsSeen, 0).asInt() == 0) {
        Node& area = screen.find("star_group/touch_star_3");
        const Ref<Node> tip = loadLayout("csb/singleCopy/SC_Tips.csb");
        Node& root = tip->find("node_root");
        root.removeFromParent();
        // Beside the box and hanging from its middle: level with it the hint would reach up over the foot of
        // the stage cards above the bar.
        root.setAnchorPoint({0, 1});
        root.setPosition({area.getContentSize().width + kTipGap, area.getContentSize().height / 2});
        area.addChild(Ref<Node>(&root), 10);
        Game_UserDefault::set(kTipsSeen, 1);
    }
}

void SingleCopyStarPanel::draw(int chapter) {
    const SingleCopy_Controller& ctrl = screen_->controller();
    Node* group = screen_->find("panel_content/panel_mainCopy").tryFind<Node>("star_group");
    const Json conf = ctrl.getStaticMainCopyInfo(chapter);
    const Json progress = ctrl.getUserMainCopyInfo(chapter);
    // Without the group or either record nothing is touched, and the last drawing stays as it was.
    if (!group || conf.absent() || progress.absent()) return;
    int total = 0;
    for (const Json stage : conf["copyinfos"]) total += stage["maxstar"].asInt();
    const int stars = progress["starcount"].asInt();
    if (Node* label = group->find("ani_star").getChildByTag(1)) {
        if (auto* text = dynamic_cast<Label*>(label)) text->setString(fmt::format("{}/{}", stars, total));
    }
    auto& bar = group->find<ProgressBar>("star_bar");
    const float width = bar.getContentSize().width;
    const float left = bar.getPosition().x - width * bar.getAnchorPoint().x;
    // A chapter without stars has nothing to fill.
    const float share =
        total > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(total), 0.F, 1.F) : 0;
    // Rounded down, so 199 of 200 stars gives 99 and the bar reads full only when every star is
    // won.
    const float percent = std::floor(100 * share);
    bar.setPercent(percent);
    // The marker is a child of the bar, so its position counts from the bar's own edge: 25 percent
    // of a bar 400 wide puts it at 100.
    bar.find("img_target").setPositionX(percent * width / 100);
    for (int i = 1; i <= kBoxes; ++i) {
        Node& area = group->find(fmt::format("touch_star_{}", i));
        const Json box = conf["awards"].findBy("idx", i);
        const Json flag = progress["btnflags"].findBy("idx", i);
        area.setVisible(box.present() && flag.present());
        group->find(fmt::format("lab_{}", i)).setVisible(box.present() && flag.present());
        if (box.absent() || flag.absent()) continue;
        // Boxes are siblings of the bar, hence the added left edge. With left 50, width 600 and 30
        // stars in all, a box at 10 stars stands at 250.
        const float x = left + (total > 0 ? width * static_cast<float>(box["starcount"].asInt()) /
                                                static_cast<float>(total)
                                          : 0);
        auto& label = group->find<Label>(fmt::format("lab_{}", i));
        label.setString(std::to_string(box["starcount"].asInt()));
        label.setPositionX(x);
        // Centres the area on x whatever its anchor: an area 80 wide moves 40 to the left with
        // anchor 0 and not at all with anchor 0.5.
        area.setPositionX(x - area.getContentSize().width * (0.5F - area.getAnchorPoint().x));
        const int state = flag["flag"].asInt();
        auto& picture = area.find<Sprite>("m_box");
        // A state the theme has no box for keeps the layout's picture.
        setPictureIfKnown(picture,
                          fmt::format("ui_single_case0{}_{}.png", i, state + 1 <= 1 ? 2 : state + 1));
        // A box due for opening gets a fresh effect, so the old one is taken off first or redraws
        // would pile them up. In other states it is merely hidden.
        if (Node* effect = area.getChildByName("effect_boxBg")) {
            if (state == 1) {
                effect->removeFromParent();
            } else {
                effect->setVisible(false);
            }
        }
        picture.setVisible(state != 1);
        if (state != 1) continue;
        if (const Ref<Node> effect = createTimeline_repeatePlay(kBoxEffects[i - 1])) {
            effect->setName("effect_boxBg");
            effect->setPosition(picture.getPosition());
            area.addChild(effect, 2);
        }
    }
}

// Flag 2 ends the tap here. Flag 1 opens the contents with a working button, and any other flag
// shows them with the button off.
void SingleCopyStarPanel::doAction_HitBox(int chapter, int box) const {
    const SingleCopy_Controller& ctrl = screen_->controller();
    const Json progress = ctrl.getUserMainCopyInfo(chapter);
    const Json flag = progress["btnflags"].findBy("idx", box);
    const Json award = ctrl.getStaticMainCopyInfo(chapter)["awards"].findBy("idx", box);
    if (flag.absent() || award.absent() || flag["flag"].asInt() == 2) return;
    RewardShowAction action{.name = "领  取", .enabled = flag["flag"].asInt() == 1};
    // Captures two plain numbers and calls a static method, so it does not depend on this panel
    // still being there when the button is pressed.
    action.callBackAction =
        unowned([chapter, box] { SingleCopy_Controller::postMsg_query_openBox(chapter, box); });
    action.propsList = Prize::listFrom(award["items"]);
    UIRootView::addCommonRewardView(make<CommonRewardShowView>(std::move(action)));
}
