#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "tests/client/Fixtures.h"
#include "tests/client/common/HudTexts.h"

namespace {

using HudYields = InGame;

/// The frame of the window in front: the largest panel drawn with a picture out of the HUD and the world,
/// short of what fills the screen.
Rect frontFrame(const Node& hud) {
    const Size screen = Director::getInstance().getVisibleSize();
    const Node* world = Director::getInstance().getRunningScene()->seek("GameView");
    Rect frame;
    for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene())) {
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        if (!panel || !panel->hasPicture() || node->isDescendantOf(hud) ||
            (world && node->isDescendantOf(*world)))
            continue;
        const Size size = node->getWorldBox().size;
        if (size.width * size.height < 0.9F * screen.width * screen.height &&
            size.width * size.height > frame.size.width * frame.size.height)
            frame = node->getWorldBox();
    }
    return frame;
}

// Windows on layouts of their own, not the common frame, cut the HUD's texts as the common frame did: the
// chat's lines, the task line under the guild boss's banner. Each window has them yield by the frame
// that it shows, and a count whose caption its frame hides yields with it (the free VIP's progress). Closed,
// the window gives every text back.
TEST_F(HudYields, NoWindowsFrameCutsATextOfTheHud) {
    struct Stop {
        const char* name;
        Size size;
        /// A text of the HUD that reads with one that the frame hides.
        const char* alone = nullptr;
    };
    const Stop stops[] = {{"friends/team-mine", {960, 640}},
                          {"friends/team-mine", {1280, 720}},
                          {"dartCart/rules", {2048, 1536}},
                          {"compose/suit", {2048, 1536}},
                          {"guildFight/prizes", {1024, 768}, "lab_loading"}};
    for (const Stop& stop : stops) {
        const std::string where = std::string(stop.name) + " at " + std::to_string(int(stop.size.width));
        restart({.size = stop.size});
        goTo(stop.name);
        wait(0.5);
        Node& hud = find("rootPanel");
        const Rect frame = frontFrame(hud);
        ASSERT_FALSE(frame.empty()) << where;
        EXPECT_EQ(hudTextsCutBy(hud, frame), std::vector<std::string>{}) << where;
        std::vector<Weak<Node>> yielded;
        for (const Ref<Node>& node : shownBelow(hud)) {
            if (node->isYielded()) yielded.emplace_back(node);
        }
        EXPECT_FALSE(yielded.empty()) << where;
        if (stop.alone) {
            const Node* alone = hud.seek(stop.alone);
            ASSERT_TRUE(alone) << where;
            EXPECT_TRUE(alone->isYielded()) << stop.alone << " at " << where;
        }
        closeAll();
        step();
        // What the way home leaves standing keeps its texts out of sight.
        if (!frontFrame(hud).empty()) continue;
        for (const Weak<Node>& each : yielded) {
            if (const Ref<Node> node = each.lock())
                EXPECT_FALSE(node->isYielded()) << "given back at " << where;
        }
    }
}

}  // namespace
