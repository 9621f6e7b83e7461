#include "engine/scene/Director.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "tests/client/Fixtures.h"

namespace {

/// The hand's picture, which hangs from its finger's tip away from the sides it is turned to.
constexpr float kHandSide = 48;
/// The least room between the hand and a banner, a text or a button, in points: nearer, the hand reads as
/// touching it.
constexpr float kRoom = 16;

class TapHand : public PlayerTest, public testing::WithParamInterface<Size> {
protected:
    TapHand() : PlayerTest({.size = GetParam()}) {}
};

/// A stop where a hand points at its button with something else beside it.
struct Beside {
    const char* stop;
    /// The hand ("/(last)": its button's last child), and what holds the texts it must not cover.
    const char* hand;
    const char* neighbour;
};

constexpr Beside kHands[] = {
    // A pushed button's hand, with the free VIP ball's caption beside it.
    {"pushed/buttons", "ExtendButton_Ani_3", "panel_vip"},
    // The same hand, with the boss's count above its button.
    {"pushed/buttons", "ExtendButton_Ani_3", "btn_boss"},
    // The guide's hand on a button of the HUD's packed top row, 47 points from the next.
    {"guide/tap-hint", "Button_singleChallenge/guideBindButton/(last)", "Button_GroupCopy"},
    {"guide/tap-hint", "Button_singleChallenge/guideBindButton/(last)", "Button_Boss"},
};

class EveryTapHand : public PlayerTest, public testing::WithParamInterface<std::tuple<Size, Beside>> {
protected:
    EveryTapHand() : PlayerTest({.size = std::get<0>(GetParam())}) {}

    const Node& handAt(std::string_view path) {
        constexpr std::string_view kLast = "/(last)";
        if (!path.ends_with(kLast)) return find(path);
        return *find(path.substr(0, path.size() - kLast.size())).getChildren().back();
    }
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

// A window over the drinking button: a hand there would point at what the player cannot reach. It shows
// again once the window has gone.
TEST_P(TapHand, TheDrinksHandHidesUnderAWindowOverItsButton) {
    for (const char* stop : {"mail/cash-red-packet", "welfare/open-server-red-packet"}) {
        goTo(stop);
        wait(0.5);
        const Node& hand = *find("btn_drink").getChildren().back();
        EXPECT_FALSE(hand.isVisible()) << stop;
        closeAll();
        wait(0.5);
        EXPECT_TRUE(hand.isVisible()) << stop;
    }
}

using PackedTapHand = TapHand;

// Among the pushed buttons, a bubble above and a ball beside, the hand may cover a part of its own button,
// but not of its caption: a finger over 报 of 报名参战 leaves 名参战 to read.
TEST_P(PackedTapHand, LeavesItsOwnButtonsCaptionToRead) {
    goTo("pushed/buttons");
    wait(1);
    const Node& hand = find("ExtendButton_Ani_3");
    const Vec2 tip = hand.getContentSize().center();
    const Rect drawn = hand.nodeToWorld().apply(Rect{{tip.x, tip.y - kHandSide}, {kHandSide, kHandSide}});
    const Node& button = *hand.getParent();
    for (const Ref<Node>& text : Driver::shownBelow(button)) {
        const auto* label = dynamic_cast<const Label*>(text.get());
        if (!label || label->getString().empty() || text->isDescendantOf(hand)) continue;
        EXPECT_FALSE(label->getWorldBox().intersects(drawn))
            << "hand at " << drawn.left() << "," << drawn.top() << " over " << label->getString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PackedTapHand,
                         testing::Values(Size{960, 640}, Size{1024, 768}, Size{1386, 640}, Size{1280, 720},
                                         Size{2048, 1536}));

TEST_P(EveryTapHand, TurnsClearOfTheTextsAndButtonsBesideWhatItPointsAt) {
    const Beside& given = std::get<1>(GetParam());
    goTo(given.stop);
    wait(1);
    const Node& hand = handAt(given.hand);
    const Vec2 tip = hand.getContentSize().center();
    const Rect drawn = hand.nodeToWorld().apply(Rect{{tip.x, tip.y - kHandSide}, {kHandSide, kHandSide}});
    for (const Ref<Node>& text : Driver::shownBelow(find(given.neighbour))) {
        const auto* label = dynamic_cast<const Label*>(text.get());
        if (!label || label->getString().empty()) continue;
        EXPECT_FALSE(label->getWorldBox().intersects(drawn))
            << "hand at " << drawn.left() << "," << drawn.top() << " over " << label->getString();
    }
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    EXPECT_TRUE(screen.contains(drawn.origin) &&
                screen.contains(drawn.origin + Vec2{drawn.size.width, drawn.size.height}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryTapHand,
                         testing::Combine(testing::Values(Size{960, 640}, Size{1280, 720}, Size{2048, 1536}),
                                          testing::ValuesIn(kHands)));
