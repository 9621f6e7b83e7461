#pragma once

#include "app/views/guide/GuideRecord.h"
#include "app/views/stage/View.h"

/// Takes the "icon" out of a banner, hides the rest ("dlg") and flies the icon to a point of the world.
void flyIcon(Node& banner, Vec2 destination, double seconds, Callback<> arrived);

/// Says that a module is unlocked, and flies its icon to the button that opens it. It blocks nothing.
class UnlockBannerView : public View {
public:
    /// `done` runs on the icon's arrival or, without a target, a while after the banner has faded.
    UnlockBannerView(const UnlockBanner& banner, Weak<Node> targetBtn, Callback<> done)
        : banner_(banner), targetBtn_(std::move(targetBtn)), done_(std::move(done)) {}

protected:
    void onEnter() override;

private:
    void leave();

    UnlockBanner banner_;
    Weak<Node> targetBtn_;
    Callback<> done_;
};
