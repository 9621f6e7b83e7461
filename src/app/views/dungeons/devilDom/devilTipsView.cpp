/*
 * Plays a banner clip once over the whole screen and closes the view on the clip's last frame. The
 * GOTO_MAINSCENE notification can close it earlier.
 */
#include "app/views/dungeons/devilDom/devilTipsView.h"

#include "app/NotifyCenter.h"
#include "app/views/stage/BannerRoom.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "protocol/UiEnums.h"

void devilTipsView::onEnter() {
    View::onEnter();
    const Size screen = Director::getInstance().getVisibleSize();
    setContentSize(screen);
    Node& banner = addChild(loadLayout("csb/Animation/Boss_ChuXian_Tips/Tips_4.csb"));
    banner.setPosition(screen.center());
    // Its panel dims the whole screen behind the banner.
    if (Node* panel = banner.seek("Panel_2")) {
        panel->setContentSize(screen);
        panel->setPosition({0, 0});
    }
    clearUnderBanner(banner);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&View::close));
    Timeline& timeline = banner.timeline();
    // The last frame is what normally ends the view; without the clip it would never come, so the
    // view closes at once.
    if (!timeline.hasClip("animation0")) return close();
    timeline.setLastFrameCallFunc(guarded(&View::close));
    timeline.play("animation0");
}
