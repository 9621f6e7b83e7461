/*
 * Shows a banner chosen by the effect number and closes it by a countdown, not by the end of its
 * clip. The number also decides whether the frame fills the screen, whether the scene is dimmed
 * and which difficulty text appears.
 */
#include "app/views/dungeons/singleCopy/ScShowAni.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/stage/BannerRoom.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

/// The banners that stretch their frame over the whole screen.
bool coversScreen(int effect) {
    return effect == 3 || effect == 5;
}

bool dimsScreen(int effect) {
    return effect != 6 && effect != 7;
}

constexpr int kHardEffect = 2;

}  // namespace

std::string ScShowAni::animationOf(const Json& effectID) {
    // Effects 3, 5, 6 and 7 have layouts of their own; the rest share Tips_1, so 2 and 4 both load
    // that one.
    const int effect = effectID.asInt();
    const bool own = effect == 3 || effect == 5 || effect == 6 || effect == 7;
    return fmt::format("csb/Animation/Boss_ChuXian_Tips/Tips_{}.csb", own ? effect : 1);
}

void ScShowAni::onEnter() {
    const int effect = data_["effectid"].asInt();
    Node& layout = addLayout("csb/singleCopy/SC_ShowAni.csb");
    const Size screen = Director::getInstance().getVisibleSize();
    layout.setContentSize(screen);
    find("Panel_1").setVisible(dimsScreen(effect));

    Node& holder = find("node_ani");
    Node& animation = holder.addChild(loadLayout(animationOf(data_["effectid"])));
    if (coversScreen(effect)) {
        if (Node* frame = animation.tryFind<Node>("frame")) {
            // The frame hangs under the holder, so the shift makes up for the holder's distance
            // from mid-screen: on a height of 720 with the holder at 500 it is -140.
            frame->setPositionY(frame->getPosition().y + screen.height / 2 - holder.getPosition().y);
            frame->setContentSize(screen);
        }
    }
    animation.timeline().play("animation0");

    holder.stopAllActions();
    every(1, guarded([this] {
              if (--lifeLeft_ <= 0) close();
          }));

    if (auto* label = animation.tryFind<Label>("Text_1")) {
        const bool hard = effect == kHardEffect;
        label->setString(hard ? "困难" : "普通");
        label->setColor(hard ? GameColorDefine::Red_1 : GameColorDefine::Custom);
    }
    if (dimsScreen(effect)) clearUnderBanner(*this);
}
