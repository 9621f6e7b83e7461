#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/views/stage/HudYield.h"
#include "app/views/stage/MainView.h"
#include "core/MsgCenter.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/common/HudTexts.h"
#include "tests/client/login/Newcomer.h"
#include "tests/harness/tour/ScreenCheck.h"

namespace {

using HudYields = InGame;

/// The frame of the window in front: the largest panel drawn with a picture out of the HUD and the world,
/// short of what fills the screen.
const Node* frontFrame(const Node& hud) {
    const Size screen = Director::getInstance().getVisibleSize();
    const Node* world = Director::getInstance().getRunningScene()->seek("GameView");
    const Node* frame = nullptr;
    float largest = 0;
    for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene())) {
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        if (!panel || !panel->hasPicture() || node->isDescendantOf(hud) ||
            (world && node->isDescendantOf(*world)))
            continue;
        const Size size = node->getWorldBox().size;
        if (size.width * size.height < 0.9F * screen.width * screen.height &&
            size.width * size.height > largest) {
            frame = node.get();
            largest = size.width * size.height;
        }
    }
    return frame;
}

/// What the window of `frame` draws out of it, as its side tabs, a money bar or a ribbon over its top: the
/// pictures and texts of the view that holds it, short of its shade.
std::vector<Rect> drawnOutside(const Node& frame) {
    const Size screen = Director::getInstance().getVisibleSize();
    const auto fills = [&](const Node& node) {
        const Size size = node.getWorldBox().size;
        return size.width * size.height >= 0.9F * screen.width * screen.height;
    };
    const Node* window = &frame;
    while (window->getParent() && !fills(*window)) window = window->getParent();
    std::vector<Rect> outside;
    for (const Ref<Node>& node : Driver::shownBelow(*window)) {
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        const auto* label = dynamic_cast<const Label*>(node.get());
        const bool draws = (sprite && !sprite->getPictureName().empty()) ||
                           (panel && (panel->hasPicture() || panel->getBackgroundColor().a > 0)) ||
                           (label && !label->getString().empty());
        // What a list clips shows only within it.
        Rect box = node->getWorldBox();
        for (const Node* each = node->getParent(); each; each = each->getParent()) {
            if (each->isClippingEnabled()) box = box.intersection(each->getWorldBox());
        }
        if (draws && !box.empty() && !fills(*node) && !hudPieceFaded(*node) &&
            box.intersection(frame.getWorldBox()) != box)
            outside.push_back(box);
    }
    return outside;
}

// Windows on layouts of their own, not the common frame, cut the HUD as the common frame did: the chat's
// lines, the task line under the guild boss's banner, the countdown's backing under the escort's rules, the
// promotion's circle under the guild fight's prizes, the chat and the task tab under the pop-up draw (whose
// shade stood in a holder of its own, so that nothing counted as its frame). Each window has what its frame
// cuts, or what it draws out of its frame lies over, yield whole: a text with those that read with it (a
// count whose caption its frame hides, as the free VIP's progress), a picture with its caption, a button with
// its circle and badge. Closed, the window gives everything back, as its own code leaves it.
TEST_F(HudYields, NoWindowsFrameCutsAPieceOfTheHud) {
    struct Stop {
        const char* name;
        /// Where something of the HUD is known to yield.
        std::vector<Size> yielding;
        /// A text of the HUD that reads with one that the frame hides, and where.
        const char* alone = nullptr;
        Size aloneAt = {};
    };
    const Stop stops[] = {{"friends/team-mine", {{960, 640}, {1280, 720}}},
                          {"dartCart/rules", {{2048, 1536}}},
                          {"compose/suit", {{2048, 1536}}},
                          {"guildFight/prizes", {{1024, 768}, {2048, 1536}}, "lab_loading", {1024, 768}},
                          {"wheels/pop-draw", {{960, 640}}}};
    const Size sizes[] = {{960, 640}, {1024, 768}, {1280, 720}, {1386, 640}, {2048, 1536}};
    for (const Stop& stop : stops) {
        for (const Size& size : sizes) {
            const std::string where = std::string(stop.name) + " at " + std::to_string(int(size.width)) +
                                      "x" + std::to_string(int(size.height));
            restart({.size = size});
            goTo(stop.name);
            wait(0.5);
            Node& hud = find("rootPanel");
            const Node* frame = frontFrame(hud);
            ASSERT_TRUE(frame) << where;
            EXPECT_EQ(hudPiecesCutBy(hud, frame->getWorldBox(), drawnOutside(*frame)),
                      std::vector<std::string>{})
                << where;
            std::vector<Weak<Node>> yielded;
            for (const Ref<Node>& node : shownBelow(hud)) {
                if (node->isYielded()) yielded.emplace_back(node);
            }
            if (std::ranges::find(stop.yielding, size) != stop.yielding.end())
                EXPECT_FALSE(yielded.empty()) << where;
            if (stop.alone && size == stop.aloneAt) {
                const Node* alone = hud.seek(stop.alone);
                ASSERT_TRUE(alone) << where;
                EXPECT_TRUE(hudPieceFaded(*alone)) << stop.alone << " at " << where;
            }
            // A yielded piece whose own code fades it meanwhile shows as that code leaves it.
            const Ref<Node> faded = yielded.empty() ? nullptr : yielded.front().lock();
            if (faded) faded->setOpacity(120);
            wait(0.3);
            if (faded) EXPECT_EQ(faded->shownOpacity(), 0) << where;
            closeAll();
            step();
            // What the way home leaves standing keeps its pieces out of sight.
            if (frontFrame(hud)) continue;
            for (const Weak<Node>& each : yielded) {
                if (const Ref<Node> node = each.lock())
                    EXPECT_FALSE(node->isYielded()) << "given back at " << where;
            }
            if (faded) EXPECT_EQ(faded->shownOpacity(), 120) << where;
        }
    }
}

/// What of the HUD under `hud` is out of sight by a yield.
std::vector<std::string> yieldedPieces(const Node& hud) {
    std::vector<std::string> yielded;
    for (const Ref<Node>& node : Driver::shownBelow(hud)) {
        if (node->isYielded()) yielded.push_back(Driver::describe(*node));
    }
    return yielded;
}

// The reconnect's box stands over a shade of its own, its top edge through the first of the charge row's
// buttons at 960x640; the loading screen that the reconnect hands over to hides the world wholly, so nothing
// of the HUD shows beside it to be cut. Back in the world, every piece shows again as it did.
TEST_F(HudYields, APieceThatAReconnectsBoxCutComesBackThroughTheLoadingScreen) {
    restart({.size = {960, 640}});
    wait(0.5);
    ASSERT_EQ(yieldedPieces(find("rootPanel")), std::vector<std::string>{});
    servers().holdReplies();
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_START_AUTORECONNECT, nullptr);
    wait(0.5);
    ASSERT_TRUE(isShown("reconnect"));
    Node& hud = find("rootPanel");
    EXPECT_TRUE(hudPieceFaded(hud.find("Button_gold")));
    servers().holdReplies(false);
    bool loaded = false;
    std::vector<std::string> underLoading;
    for (int turn = 0; turn < 200 && !isInWorld(); ++turn) {
        step();
        if (!MainView::isShowLoadingView() || !UIRootView::getInstance()) continue;
        loaded = true;
        if (underLoading.empty()) underLoading = yieldedPieces(find("rootPanel"));
    }
    EXPECT_TRUE(loaded);
    EXPECT_EQ(underLoading, std::vector<std::string>{});
    ASSERT_TRUE(isInWorld()) << dump();
    wait(0.5);
    EXPECT_EQ(yieldedPieces(find("rootPanel")), std::vector<std::string>{});
}

// The task panel's fold "<" stands beside the panel, out of its box: a frame whose top runs through the task
// list below the fold has the panel yield, and the fold with it, as one piece; both come back with it.
TEST_F(HudYields, TheTaskPanelsFoldGoesWithThePanel) {
    Node& hud = find("rootPanel");
    Node& fold = find("img_close_bg");
    const Ref<Node> panel = fold.getParent()->getChildByName("panel");
    ASSERT_TRUE(panel);
    const Rect list = panel->getWorldBox();
    ASSERT_GT(fold.getWorldBox().bottom(), list.center().y);
    const Rect frame{{list.left() + 40, 0}, {600, list.center().y}};
    HudYield yield;
    yield.yieldTo(hud, {&frame, 1});
    EXPECT_TRUE(hudPieceFaded(*panel));
    EXPECT_TRUE(hudPieceFaded(fold));
    yield.giveBack();
    EXPECT_FALSE(hudPieceFaded(*panel));
    EXPECT_FALSE(hudPieceFaded(fold));
}

// Windows opened and closed in quick order, some in the very step that another opened or closed in, over
// resizes of the screen and with all closed at once: whatever the order, once nothing stands over the world
// every mark that the yield set is taken off again, and each piece shows as its own code leaves it.
TEST_F(HudYields, WindowsOpenedAndClosedInAnyOrderLeaveNoPieceYielded) {
    const PanelID panels[] = {PanelID::OfficialPositionPanel, PanelID::MolingPanel, PanelID::ArtifactPanel,
                              PanelID::FashionWearPanel, PanelID::LevelGiftExPanel};
    const Size sizes[] = {{960, 640}, {1024, 768}, {1280, 720}, {1386, 640}, {2048, 1536}};
    std::mt19937 random(7);
    const auto pick = [&](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    bool yieldedOnTheWay = false;
    for (int move = 0; move < 60; ++move) {
        switch (pick(4)) {
            case 0:
            case 1: open(panels[pick(std::size(panels))]); break;
            case 2:
                // The front window's close box, as a player taps it.
                for (const Ref<Node>& node : shownBelow(frontView())) {
                    if (node->isTouchEnabled() && node->getName().find("close") != std::string::npos) {
                        tapAt(node->getWorldBox().center());
                        break;
                    }
                }
                break;
            default: Director::getInstance().setVisibleSize(sizes[pick(std::size(sizes))]);
        }
        if (pick(6) == 0) closeAll();
        step(static_cast<int>(pick(4)));
        yieldedOnTheWay |= !yieldedPieces(find("rootPanel")).empty();
    }
    EXPECT_TRUE(yieldedOnTheWay);
    closeAll();
    wait(0.3);
    EXPECT_EQ(yieldedPieces(find("rootPanel")), std::vector<std::string>{});
}

}  // namespace
