#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"

namespace {

/// The hand's picture, which hangs from its finger's tip away from the sides it is turned to.
constexpr float kHandSide = 48;
/// The least room between the hand and a banner, in points: nearer, the hand reads as touching it.
constexpr float kRoom = 16;

class TapHand : public PlayerTest, public testing::WithParamInterface<Size> {
protected:
    TapHand() : PlayerTest({.size = GetParam()}) {}
};

}  // namespace

TEST_P(TapHand, TheDrinksHandPointsClearOfTheBannerBesideItsButton) {
    // The countdown's banner stands right under the drinking button at some sizes.
    goTo("offers/star-pop-tip");
    const Node& hand = *find("btn_drink").getChildren().back();
    const Vec2 tip = hand.getWorldBox().center();
    const Rect drawn{
        {hand.getScaleX() > 0 ? tip.x : tip.x - kHandSide, hand.getScaleY() > 0 ? tip.y - kHandSide : tip.y},
        {kHandSide, kHandSide}};
    const Rect banner = find("panel_desc").getWorldBox();
    const Rect near{banner.origin - Vec2{kRoom, kRoom},
                    {banner.size.width + 2 * kRoom, banner.size.height + 2 * kRoom}};
    EXPECT_FALSE(near.intersects(drawn)) << "hand at " << tip.x << "," << tip.y;
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    EXPECT_TRUE(screen.contains(drawn.origin) && screen.contains(drawn.origin + Vec2{kHandSide, kHandSide}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapHand, testing::Values(Size{960, 640}, Size{1280, 720}, Size{2048, 1536}));
