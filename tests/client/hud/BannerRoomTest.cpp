#include <gtest/gtest.h>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/BannerRoom.h"
#include "app/views/stage/UIRootView.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"

namespace {

using BannerRoom = InGame;

/// A button of the HUD at `at`, with a glow that draws well beyond it, as a pushed button's does.
Node& hudButton(Vec2 at) {
    Node& button = MainUIView::getInstance()->mainUIViewRootLayer().addChild(parseLayout(
        R"(<button size="40 40"><drawing extent="120 120" kind="glow" x="20" y="20"/></button>)"));
    button.setPosition(at);
    return button;
}

}  // namespace

TEST_F(BannerRoom, TheHudsButtonsUnderADimmingBannersTextFoldWhileItShowsEvenIfPushedMeanwhile) {
    const Size screen = Director::getInstance().getVisibleSize();
    const Vec2 middle{screen.width / 2, screen.height / 2};
    // Its glow, not its box, reaches the text's end.
    Node& underGlow = hudButton({middle.x + 160, middle.y - 20});
    Node& apart = hudButton({20, middle.y - 20});
    Node& pushedLater = hudButton({middle.x - 20, middle.y - 20});
    pushedLater.setVisible(false);

    const Ref<Node> banner = parseLayout(
        R"(<panel size="10 10" style="shade"><text name="line" text="守住魔域，击退来犯之敌" font-size="24"/></panel>)");
    UIRootView::addGeneralView(banner);
    banner->setContentSize(screen);
    banner->find("line").setPosition(middle);
    clearUnderBanner(*banner);

    EXPECT_EQ(underGlow.shownOpacity(), 0);
    EXPECT_EQ(apart.shownOpacity(), 255);
    pushedLater.setVisible(true);
    wait(0.1);
    EXPECT_EQ(pushedLater.shownOpacity(), 0);

    banner->removeFromParent();
    wait(1);
    EXPECT_EQ(underGlow.shownOpacity(), 255);
    EXPECT_EQ(pushedLater.shownOpacity(), 255);
}

// As the ghost's button of the defence's strip: a picture and its caption beside the touch area over them,
// which alone folds; they yield whole with it while the banner's text lies over the picture.
TEST_F(BannerRoom, AHudPieceWhosePictureTheBannersTextLiesOverYieldsWholeWithItsCaption) {
    const Size screen = Director::getInstance().getVisibleSize();
    const Vec2 middle{screen.width / 2, screen.height / 2};
    Node& piece = MainUIView::getInstance()->mainUIViewRootLayer().addChild(parseLayout(
        R"(<node size="76 80"><image name="picture" picture="cell/empty" size="56 56" at="10 22"/>
             <text name="caption" text="进度 0/4" font-size="14" at="12 1"/><node size="76 80" touch="true"/></node>)"));
    // The text's left end over the picture's right part; its caption stands below the text.
    piece.setPosition({middle.x - 150, middle.y - 40});
    const Ref<Node> banner = parseLayout(
        R"(<panel size="10 10" style="shade"><text name="line" text="守住魔域，击退来犯之敌" font-size="24"/></panel>)");
    UIRootView::addGeneralView(banner);
    banner->setContentSize(screen);
    banner->find("line").setPosition(middle);
    ASSERT_TRUE(banner->find("line").getWorldBox().intersects(piece.find("picture").getWorldBox()));
    ASSERT_FALSE(banner->find("line").getWorldBox().intersects(piece.find("caption").getWorldBox()));
    clearUnderBanner(*banner);

    // The yield falls on what holds them both, and with it on all that it draws.
    EXPECT_EQ(piece.shownOpacity(), 0);

    banner->removeFromParent();
    wait(1);
    EXPECT_EQ(piece.shownOpacity(), 255);
    piece.removeFromParent();
}
