#include "engine/render/Artwork.h"
#include "engine/render/Canvas.h"
#include "engine/services/Browser.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WebView.h"
#include "tests/engine/SceneFixture.h"

namespace {

using Controls = SceneFixture;

TEST_F(Controls, APictureHasItsNaturalSizeUntilItIsGivenOne) {
    show(
        R"(<node><sprite name="free" picture="red-dot"/><image name="half" picture="red-dot" width="50%"/></node>)");
    for (const char* name : {"free", "half"}) find<Sprite>(name).setPicture("sign/plus");
    EXPECT_EQ(find("free").getContentSize(), Size(24, 24));
    EXPECT_EQ(find("half").getContentSize(), Size(Director::getInstance().getVisibleSize().width / 2, 24));

    find("free").setContentSize({24, 24});
    find<Sprite>("free").setPicture("red-dot");
    EXPECT_EQ(find("free").getContentSize(), Size(24, 24));
}

TEST_F(Controls, WidgetsPaintAheadThePicturesThatTheirDrawTakes) {
    // Each as it enters: stretched, a sector of a sliced picture, a bar over its track with a thumb, a
    // button's background and icon.
    const std::vector<std::pair<const char*, const char*>> shown{
        {"image", R"(<image picture="red-dot" size="200 50"/>)"},
        {"radial", R"(<radial picture="bar/track" size="80 80" percent="40"/>)"},
        {"slider", R"(<slider width="226" value="30"/>)"},
        {"button", R"(<button picture="bar/track" icon="sign/plus" size="150 60"/>)"},
    };
    for (const auto& [name, xml] : shown) {
        Canvas canvas(Canvas::Output::Pixels);
        canvas.begin(Director::getInstance().getVisibleSize());
        const Artwork::AheadCounts before = Artwork::paintedAhead();
        showAlone(xml);
        const int64_t begun = Artwork::paintedAhead().begun - before.begun;
        canvas.begin(Director::getInstance().getVisibleSize());
        Director::getInstance().draw(canvas);
        EXPECT_GT(begun, 0) << name;
        EXPECT_EQ(Artwork::paintedAhead().taken - before.taken, begun)
            << name << ": painted ahead for nothing";
    }
}

TEST_F(Controls, EnabledBrightAndTouchableAreThreeStates) {
    show(R"(<button name="ok" text="确定"/>)");
    Button& button = find<Button>("ok");
    button.onClick(note("click"));
    const struct {
        bool enabled, bright, touchable, clicks, grey;
    } cases[] = {{true, true, true, true, false},
                 {false, true, true, false, true},
                 {true, false, true, true, true},
                 {true, true, false, false, false}};
    for (const auto& state : cases) {
        button.setEnabled(state.enabled);
        button.setBright(state.bright);
        button.setTouchEnabled(state.touchable);
        tapAt(button.getWorldBox().center());
        EXPECT_EQ(heard(), state.clicks ? "click" : "");
        EXPECT_EQ(button.isGrey(), state.grey);
    }
}

TEST_F(Controls, ALongTitleShrinksIntoItsButton) {
    show(R"(<button name="ok" size="100 40" icon="sign/plus" text="一键领取全部奖励"/>)");
    const Rect title = find<Button>("ok").getTitleLabel().getWorldBox();
    EXPECT_GT(title.left(), find("ok").getWorldBox().left() + 24);
    EXPECT_LT(title.right(), find("ok").getWorldBox().right());
}

TEST_F(Controls, ACloneSharesNeitherTitleNorHandlerWithItsSource) {
    Node& page = show(R"(<node><checkbox name="first" text="音乐" y="100"/></node>)");
    find<CheckBox>("first").onChanged(note("changed"));
    CheckBox& copy = page.addChild(find("first").cloneAs<CheckBox>());
    copy.setPositionY(200);
    copy.setTitleText("音效");
    tap(copy);
    EXPECT_TRUE(copy.isSelected());
    EXPECT_EQ(heard(), "");

    tapText("音乐");
    EXPECT_EQ(heard(), "changed");
}

TEST_F(Controls, ASliderKeepsItsThumbInsideAListAndStopsAtItsEnds) {
    show(R"(<scroll name="strip" size="300 100" direction="horizontal" inner-size="900 100">
              <slider name="slider" left="0" width="226" max="50"/></scroll>)");
    Slider& slider = find<Slider>("slider");
    slider.onReleased(note("released"));
    drag("slider", {-60, 0});
    EXPECT_EQ(slider.getValue(), 10);
    EXPECT_EQ(find<ScrollView>("strip").getScrollOffset(), Vec2());
    EXPECT_EQ(heard(), "released");
    drag("slider", {250, 0});
    EXPECT_EQ(slider.getValue(), 50);
}

TEST_F(Controls, AWebViewNamesOnlyTheHostAndOpensOnlyWebPages) {
    show(R"(<web name="web"/>)");
    WebView& web = find<WebView>("web");
    web.onShouldStartLoading([](const std::string& url) { return !url.starts_with("pay:"); });
    web.onDidFinishLoading(note("finished"));
    web.onDidFailLoading(note("failed"));

    const std::string page = "https://user:secret@shop.example:8080/buy?token=abc";
    web.loadURL(page);
    EXPECT_EQ(heard(), "");
    step();
    EXPECT_EQ(text("lab_host"), "shop.example");
    tap("btn_openInBrowser");
    EXPECT_EQ(Browser::getInstance().opened(), std::vector{page});

    for (const char* url : {"pay://order", "file:///etc/passwd"}) {
        web.loadURL(url);
        step();
    }
    EXPECT_EQ(heard(), "finished failed");
    EXPECT_FALSE(isShown("btn_openInBrowser"));
}

}  // namespace
