/*
 * Checks the life of nodes in a scene: the order in which they enter and exit, when removed ones
 * stop and are freed, how they are found, transformed and drawn, and what a frame allocates.
 * Probes write their entering and leaving to the fixture's log, and heard() returns the log as one
 * line and empties it, so each check sees only what came since the last. Two tests count
 * allocations through hooks of the sanitizer runtime and so need a build that has it.
 */
#include <sanitizer/allocator_interface.h>

#include <functional>

#include "engine/actions/Action.h"
#include "engine/render/OffScreen.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/SceneFixture.h"

namespace {

// Both callbacks can be replaced after construction, which lets a test set a handler that refers
// to the probe itself. The overrides do not call on to Node's own onEnter and onExit.
struct Probe : Node {
    Probe(Callback<> enter, Callback<> exit) : entered(std::move(enter)), exited(std::move(exit)) {}
    void onEnter() override { entered(); }
    void onExit() override { exited(); }
    Callback<> entered, exited;
};

class NodeTest : public SceneFixture {
protected:
    Ref<Probe> probe(const std::string& name) { return make<Probe>(note("+" + name), note("-" + name)); }
    // Captures afresh on each call. Picture rows run from the top while y runs from the bottom, so
    // in a window 640 high y=10 is row 629.
    static Color pixel(int x, int y) { return OffScreen::getInstance().capture().at(x, 639 - y); }
};

TEST_F(NodeTest, EntersFromTheTopAndExitsFromTheBottomOnce) {
    const Ref<Probe> parent = probe("parent");
    parent->addChild(probe("child"));
    root->addChild(parent);
    EXPECT_EQ(heard(), "+parent +child");

    // Moved from one parent in the scene to another, the nodes neither exit nor enter.
    parent->moveTo(root->add<Node>());
    EXPECT_EQ(heard(), "");

    // The handler removes the node that is already being removed. That must not start a second
    // exit, or "-parent" would be heard twice.
    parent->exited = parent->guarded([&] {
        log.push_back("-parent");
        parent->removeFromParent();
    });
    parent->removeFromParent();
    parent->removeFromParent();
    EXPECT_EQ(heard(), "-child -parent");

    root->addChild(parent);
    EXPECT_EQ(heard(), "+parent +child");
    // Its exit handler refers to the local variable parent, so it has to exit while that still
    // exists.
    parent->removeFromParent();
}

TEST_F(NodeTest, MayAddChildrenOrRemoveItselfWhileEntering) {
    const Ref<Probe> grower = probe("grower");
    // Replaces the handler that logs "+grower", so only the late child is heard, and just once
    // although it was added in the middle of entering.
    grower->entered = owner->guarded([&] { grower->addChild(probe("late")); });
    root->addChild(grower);
    EXPECT_EQ(heard(), "+late");

    const int subscriptions = Subscription::liveCount();
    const Ref<Probe> quitter = probe("quitter");
    quitter->addChild(probe("never"));
    // Having left in its own handler, the node must not go on to enter its child, and a child that
    // never entered has no exit to report. The timer asked for after the removal must not stay
    // behind as a subscription.
    quitter->entered = owner->guarded([&] {
        quitter->removeFromParent();
        quitter->after(0, note("tick"));
    });
    root->addChild(quitter);
    EXPECT_EQ(heard(), "-quitter");
    EXPECT_EQ(Subscription::liveCount(), subscriptions);
}

TEST_F(NodeTest, SiblingsChangedByAnEnterOrExitHandlerAreWalkedAsTheyStoodAndWithoutAListMadeForEach) {
    // A few children and many: the walk keeps a few of them apart from many.
    for (const int count : {3, 12}) {
        SCOPED_TRACE(count);
        const Ref<Node> parent = make<Node>();
        std::vector<Ref<Probe>> children;
        for (int i = 0; i < count; ++i)
            children.push_back(
                &parent->add<Probe>(note("+" + std::to_string(i)), note("-" + std::to_string(i))));
        // The first removes the second and adds another: the second is neither entered nor left again,
        // and the one added enters on its own, once.
        children[0]->entered = owner->guarded([&] {
            log.push_back("+0");
            children[1]->removeFromParent();
            parent->addChild(probe("new"));
        });
        children[0]->exited = owner->guarded([&] {
            log.push_back("-0");
            children[2]->removeFromParent();
        });
        root->addChild(parent);
        // The new child enters inside the handler of the first, thus before the siblings that the
        // walk has yet to reach. For three children: +0 +new +2.
        std::string entered = "+0 +new";
        for (int i = 2; i < count; ++i) entered += " +" + std::to_string(i);
        EXPECT_EQ(heard(), entered);
        parent->removeFromParent();
        // The third exits as soon as the first one's handler removes it and is passed over later.
        // The second never entered, so it has no exit, and the new one is last in the list: -0 -2
        // -new.
        std::string left = "-0 -2";
        for (int i = 3; i < count; ++i) left += " -" + std::to_string(i);
        EXPECT_EQ(heard(), left + " -new");
    }

    // A built window of cells enters as a single node does: its walk makes no list.
    const Ref<Node> leaf = make<Node>(), window = make<Node>();
    for (int i = 0; i < 8; ++i) {
        Node& cell = window->add<Node>();
        for (int j = 0; j < 3; ++j) cell.add<Node>();
    }
    Node& holder = root->add<Node>();
    // A first round trip, so that storage the holder sets up once is not counted against the leaf.
    holder.addChild(leaf);
    leaf->removeFromParent();
    step();
    // The hooks are plain function pointers, so their lambdas cannot capture and the counter must
    // be static. As it is also thread_local, allocations on other threads do not count here.
    static thread_local int allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const auto allocationsToAdd = [&](const Ref<Node>& node) {
        allocations = 0;
        holder.addChild(node);
        // Read before the removal and the step, whose allocations are not part of adding.
        const int made = allocations;
        node->removeFromParent();
        step();
        return made;
    };
    const int alone = allocationsToAdd(leaf);
    // The window has 1+8+24=33 nodes and may still cost no more than the leaf alone.
    EXPECT_EQ(allocationsToAdd(window), alone);
}

TEST_F(NodeTest, ARemovedNodeStopsAtOnceAndLivesToTheEndOfTheFrame) {
    const int nodes = Node::liveCount();
    Node& node = root->addLayout("effect/glow");
    node.everyFrame(owner->guarded([&] { log.push_back("tick"); }));
    node.runAction(act::call(note("action")));
    node.removeFromParent();
    // Out of the scene but not yet freed, which keeps the reference valid for the rest of the
    // frame.
    EXPECT_EQ(Node::liveCount(), nodes + 1);
    step();
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(NodeTest, AReplacedSceneEntersAfterTheCall) {
    root->addChild(make<Probe>(nullptr, note("-old")));
    // Nothing changes until the step, so the second call simply takes the place of the first, and
    // the skipped scene never enters.
    Director::getInstance().replaceScene(probe("skipped"));
    Director::getInstance().replaceScene(probe("new"));
    EXPECT_EQ(heard(), "");
    step();
    EXPECT_EQ(heard(), "-old +new");
}

TEST_F(NodeTest, FindsTheNearestNameAndFollowsPaths) {
    Node& page = show(R"(<node><node name="row"><node name="x" tag="1"/></node>
                         <node name="row"><node><node name="y" tag="2"/></node></node><node name="x" tag="3"/></node>)");
    // Depth decides, not the order in the file: tag 1 is written first but lies one level deeper.
    // In "row/y" the first row has no such node, so the search has to go on to the second.
    EXPECT_EQ(page.find("x").getTag(), 3);
    EXPECT_EQ(page.find("row/x").getTag(), 1);
    EXPECT_EQ(page.find("row/y").getTag(), 2);
    EXPECT_THROW(page.find<Probe>("x"), Error);
    EXPECT_THROW(probe("uncloneable")->clone(), Error);
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndFlipsWithinItsBox) {
    Node& node =
        show(R"(<node size="40 20" at="100 100" anchor="center" scale="2" rotation="90" flip="x"/>)");
    // From the centre, the corner 0, 20 is at -20, 10. The flip makes it 20, 10, the scale 40, 20
    // and the clockwise quarter turn 20, -40, which from 100, 100 is 120, 60.
    EXPECT_LT((node.convertToWorldSpace({0, 20}) - Vec2{120, 60}).length(), 0.01);
    EXPECT_LT((node.convertToNodeSpace({120, 60}) - Vec2{0, 20}).length(), 0.01);
}

TEST_F(NodeTest, DrawsInOrderWithClipsAndCascadedOpacity) {
    Node& page = show(R"(<node>
        <color name="red" color="#ff0000" size="20 20" at="0 0"><color color="#0000ff" z="-1" size="30 20" at="0 0"/></color>
        <node name="window" size="20 20" at="100 0" clip="true" opacity="128"><color color="#00ff00" size="60 20" at="0 0"/></node>
    </node>)");
    EXPECT_EQ(pixel(10, 10), Color::Red);
    // The blue child has a negative z and so lies beneath its own parent, showing only where it is
    // wider.
    EXPECT_EQ(pixel(25, 10), Color::Blue);
    // Full green at an opacity of 128, inherited from the window, over black. At x=130 the green
    // box would still reach, but the clip ends at 120.
    EXPECT_NEAR(pixel(110, 10).g, 128, 1);
    EXPECT_EQ(pixel(130, 10), Color::Black);

    // What moved while it was hidden or culled must not be drawn where it was.
    page.find("red").setVisible(false);
    page.setPosition({5000, 0});
    // Called for the drawing alone: one frame with the page out of view, and below one with it
    // back but "red" still hidden.
    pixel(0, 0);
    page.setPosition({0, 200});
    pixel(0, 0);
    page.find("red").setVisible(true);
    EXPECT_EQ(pixel(25, 210), Color::Blue);
    EXPECT_NEAR(pixel(110, 210).g, 128, 1);
}

// What a survey of the layout reads (whether a node that takes touches is a control, which a picture or a
// text makes it) grows the generation; a colour leaves it as it was.
TEST_F(NodeTest, TheLayoutGenerationGrowsWithAPictureOrATextThatComesOrGoes) {
    Sprite& sprite = root->add<Sprite>();
    // Sized by code, so that its size stays as pictures come and go.
    sprite.setContentSize({20, 20});
    Label& label = root->add<Label>();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a picture comes", [&] { sprite.setPicture("red-dot"); }},
        {"a picture goes", [&] { sprite.setPicture(""); }},
        {"a text comes", [&] { label.setString("12"); }},
        {"a text goes", [&] { label.setString(""); }},
    };
    // The order matters, since a picture or text can only go after it has come.
    for (const auto& [what, change] : changes) {
        const uint64_t before = Node::layoutGeneration();
        change();
        EXPECT_GT(Node::layoutGeneration(), before) << what;
    }
    const uint64_t before = Node::layoutGeneration();
    sprite.setColor(Color::rgb(0x204060));
    // The text is empty already, so setting it to empty again must not count as a change.
    label.setString("");
    EXPECT_EQ(Node::layoutGeneration(), before);
}

TEST_F(NodeTest, ASteadyFrameAllocatesNothing) {
    Node& page = show(R"(<node grid="10" clip="true"><repeat count="100">
        <panel size="60 60"><color color="red"/><text text="{i}"/><effect file="effect/border"/></panel></repeat></node>)");
    // Keeps the page moving, so the measured frames have positions to work out anew.
    page.runAction(
        act::repeatForever(act::sequence({act::moveBy(0.02, {1, 0}), act::moveBy(0.02, {-1, 0})})));
    const auto frame = [&] {
        step();
        OffScreen::getInstance().drawToNothing();
    };
    // Until the buffers have grown, and the effects have kept the shapes of as many moments as they keep.
    for (int i = 0; i < 40; ++i) frame();

    static thread_local int allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    // Set to zero only once the hooks are in, so the count covers the five frames below and none
    // of the warm-up.
    allocations = 0;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(allocations, 0);
}

}  // namespace
