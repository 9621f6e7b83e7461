#include "engine/services/Audio.h"
#include "tests/engine/SceneFixture.h"

namespace {

using enum TouchPhase;

class TouchTest : public SceneFixture {
protected:
    /// Logs each phase of the named nodes, as "name:began".
    void watch(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            root->find(name).onTouch(owner->guarded([this, name](TouchPhase phase, const Touch&) {
                constexpr const char* kPhases[] = {":began", ":moved", ":ended", ":cancelled"};
                log.push_back(name + kPhases[static_cast<int>(phase)]);
            }));
        }
    }
    static void touch(TouchPhase phase, Vec2 at, int finger = 0) {
        Director::getInstance().touch(phase, finger, at);
    }

    static constexpr Vec2 kMiddle{480, 320};
};

TEST_F(TouchTest, GoesFromFrontToBackUntilItIsSwallowed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<node name="b"/><node name="a"/>)", "a"},
        {R"(<node name="b" z="1"/><node name="a"/>)", "b"},
        {R"(<node name="b"/><node name="a" swallow="false"/>)", "a b"},
        {R"(<node name="b"><node name="a" z="-1"/></node>)", "b"},
        {R"(<node name="b"/><node visible="false"><node name="a"/></node>)", "b"},
        {R"(<node name="b"/><node enabled="false"><node name="a"/></node>)", "b"},
        {R"(<node name="b"/><node size="9 9" at="0 0" clip="true"><node name="a" size="2000 2000"/></node>)",
         "b"},
        {R"(<node name="b"/><node size="9 9" at="0 0"><node name="a" size="2000 2000"/></node>)", "a"},
    };
    for (const auto& [xml, expected] : cases) {
        Node& page = show(fmt::format("<node>{}</node>", xml));
        for (const char* name : {"a", "b"}) page.find(name).onClick(note(name));
        for (const Ref<Node>& node : Director::getInstance().touchablesAt(kMiddle))
            log.push_back(node->getName());
        EXPECT_EQ(heard(), expected) << xml;
        tapAt(kMiddle);
        EXPECT_EQ(heard(), expected) << xml;
        page.removeFromParent();
    }
}

TEST_F(TouchTest, AClickMustBeginAndEndInsideTheHitArea) {
    Node& node = show(R"(<node size="100 100" at="0 0"/>)");
    node.onClick(Sound::Click, note("click"));
    node.setHitArea({{0, 0}, {100, 0}, {0, 100}});
    tapAt({80, 80});
    dragFrom({20, 20}, {60, 60});
    dragFrom({80, 80}, {-60, -60});
    EXPECT_EQ(heard(), "");
    tapAt({20, 20});
    EXPECT_EQ(heard(), "click");
    EXPECT_EQ(Audio::getInstance().recentEffects().size(), 1u);
}

TEST_F(TouchTest, AListenerHearsTouchesOutsideItsNodeAndMayDecline) {
    show(R"(<node name="back"/>)").onClick(note("back"));
    root->add<Node>().setTouchListener({.began = [](const Touch& touch) { return touch.location.x < 100; },
                                        .ended = owner->guarded([&] { log.push_back("listener"); })});
    tapAt({50, 50});
    tapAt({150, 50});
    EXPECT_EQ(heard(), "listener back");
}

TEST_F(TouchTest, FingersAreIndependentButNeverClickOneNodeTwice) {
    show(R"(<node><node name="a" left="0" width="100"/><node name="b" left="100" width="100"/></node>)");
    watch({"a", "b"});
    touch(Began, {50, 50}, 1);
    touch(Began, {150, 50}, 2);
    touch(Began, {60, 50}, 3);
    touch(Ended, {60, 50}, 3);
    touch(Ended, {150, 50}, 2);
    touch(Ended, {50, 50}, 1);
    EXPECT_EQ(heard(), "a:began b:began b:ended a:ended");
}

TEST_F(TouchTest, AHolderThatGoesAwayIsCancelledOnce) {
    void (*const ways[])(Node&) = {
        [](Node& page) { page.removeFromParent(); },
        [](Node& page) { page.setVisible(false); },
        [](Node& page) { page.setEnabled(false); },
    };
    for (const auto takeAway : ways) {
        const Ref<Node> page = show(R"(<node><node name="a"/></node>)");
        watch({"a"});
        touch(Began, kMiddle);
        takeAway(*page);
        step();
        EXPECT_EQ(heard(), "a:began a:cancelled");
        touch(Ended, kMiddle);
        EXPECT_EQ(heard(), "");
        page->removeFromParent();
    }
}

TEST_F(TouchTest, HandlersMayRemoveThemselvesAndWhatIsBehind) {
    for (const TouchPhase when : {Began, Ended}) {
        Node& page = show(R"(<node><node name="b"/><node name="a" swallow="false"/></node>)");
        watch({"b"});
        page.find("a").onTouch(owner->guarded([&](TouchPhase phase, const Touch&) {
            if (phase == when) page.removeAllChildren();
        }));
        tapAt(kMiddle);
        EXPECT_EQ(heard(), when == Began ? "" : "b:began b:cancelled");
    }
}

TEST_F(TouchTest, ADragOnARowGoesToItsListAndTheWheelStopsAtACover) {
    show(
        R"(<scroll size="200 200" column="0"><repeat count="9"><node name="row{i}" size="200 100"/></repeat></scroll>)");
    watch({"row2"});
    const auto top = [&] { return find("row1").getWorldBox().top(); };
    const float before = top();
    drag("row2", {0, 120});
    EXPECT_TRUE(heard().ends_with("row2:cancelled"));
    const float dragged = top();
    EXPECT_GT(dragged, before + 80);

    Node& cover = show(R"(<node touch="true"/>)");
    for (const bool covered : {true, false}) {
        cover.setVisible(covered);
        Director::getInstance().wheel(kMiddle, {0, -1});
        wait(1);
        EXPECT_EQ(top() == dragged, covered);
    }
}

TEST_F(TouchTest, TheDriverRefusesWhatAPlayerCannotDo) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<button name="b" visible="false"/>)", "is hidden"},
        {R"(<button name="b" enabled="false"/>)", "is disabled"},
        {R"(<button name="b" x="-500"/>)", "off screen"},
        {R"(<button name="b"/><node name="veil" touch="true"/>)", "covered by 'veil'"},
        {R"(<node touch="true"><button name="b" touch="false"/></node>)", "takes no touches"},
        {R"(<text name="b" text="x"/>)", "takes no touches"},
        {R"(<button name="other"/>)", "in front are: other"},
    };
    for (const auto& [xml, problem] : cases) {
        Node& page = show(fmt::format("<node>{}</node>", xml));
        const std::string failure = failureOf([&] { tap("b"); });
        EXPECT_NE(failure.find(problem), std::string::npos) << xml << ": " << failure;
        page.removeFromParent();
    }
    show(R"(<button name="b"/>)").onClick(note("click"));
    root->add<Node>().setTouchListener({.began = [] { return true; }});
    EXPECT_THROW(tap("b"), Error);
    EXPECT_EQ(heard(), "");
}

TEST_F(TouchTest, TheDriverScrollsTapsTypesAndReads) {
    Node& page = show(R"(<node><edit name="box" size="200 40" top="0" text="old text"/>
        <scroll size="200 200" column="0"><repeat count="9">
          <node name="row" tag="{i}" size="200 100"><button name="buy" text="买{i}"/></node></repeat></scroll></node>)");
    for (const Ref<Node>& node : shownBelow(page)) {
        if (node->getName() == "buy") node->onClick(note(*textOf(*node)));
    }
    tap("row#7/buy");
    tapText("买1");
    EXPECT_EQ(heard(), "买7 买1");
    EXPECT_EQ(text("row#2"), "买2");
    type("box", "云中客");
    EXPECT_EQ(text("box"), "云中客");
}

}  // namespace
