#include "app/views/hud/MainUIView.h"
#include "tests/client/Fixtures.h"

namespace {

using Village = InGame;

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

// The first tasks send the player to the elder and the smith: at every size the HUD's buttons leave their
// names, and most of their figures, in sight.
TEST_F(Village, TheHudLeavesThePeopleOfTheFirstTasksInSight) {
    constexpr float kFigureShare = 0.2F, kPanelShare = 0.25F;
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        wait(1);
        const Size screen = Director::getInstance().getVisibleSize();
        for (const char* person : {"unit_铁匠石敢", "unit_村长云伯"}) {
            const Rect name = find(fmt::format("{}/unitName", person)).getWorldBox();
            const Rect figure = find(fmt::format("{}/figure", person)).getWorldBox();
            for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
                const Rect box = node->getWorldBox();
                if (!node->isTouchEnabled() || areaOf(box) > kPanelShare * screen.width * screen.height)
                    continue;
                EXPECT_TRUE(box.intersection(name).empty())
                    << Driver::describe(*node) << " covers the name of " << person << " at " << size.width;
                EXPECT_LE(areaOf(box.intersection(figure)), kFigureShare * areaOf(figure))
                    << Driver::describe(*node) << " covers " << person << " at " << size.width;
            }
        }
    }
}

}  // namespace
