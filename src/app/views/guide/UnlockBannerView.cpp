/*
 * Shows the banner for a second, then flies its icon to the button or, if that is gone, hides and
 * waits. Both ways end in `done_`, which is left to remove the banner.
 */
#include "app/views/guide/UnlockBannerView.h"

#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr double kShownSeconds = 1;
constexpr double kEndSeconds = 2;
constexpr float kIconSpeed = 500;

}  // namespace

void flyIcon(Node& banner, Vec2 destination, double seconds, Callback<> arrived) {
    Node& icon = banner.find("icon");
    // Measured before the icon changes its parent, so that it can be put back on the same spot; it
    // must be out of "dlg" before that is hidden.
    const Vec2 start = icon.getWorldBox().center();
    icon.moveTo(banner);
    icon.setPosition(banner.convertToNodeSpace(start));
    banner.find("dlg").setVisible(false);
    if (Node* shade = banner.seek("shade")) shade->setVisible(false);
    icon.runAction(act::sequence(
        {act::moveTo(seconds, banner.convertToNodeSpace(destination)), act::call(std::move(arrived))}));
}

void UnlockBannerView::onEnter() {
    addLayout("csb/guide/guide_guideDlg.csb").timeline().play("animation1");
    find<Sprite>("icon").setPicture(banner_.icon);
    find<Label>("name").setString(banner_.name);
    after(kShownSeconds, guarded(&UnlockBannerView::leave));
}

void UnlockBannerView::leave() {
    if (const Ref<Node> target = targetBtn_.lock()) {
        const Vec2 destination = target->getWorldBox().center();
        // The speed is constant, so a button 250 units away is reached in half a second.
        flyIcon(*this, destination, (destination - find("icon").getWorldBox().center()).length() / kIconSpeed,
                done_);
    } else {
        setVisible(false);
        after(kEndSeconds, done_);
    }
}
