#include "app/views/hud/MainUIView.h"
#include "core/world/MapModel.h"
#include "tests/client/Fixtures.h"

namespace {

using Village = InGame;

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

Rect grown(const Rect& rect, float by) {
    return {{rect.left() - by, rect.bottom() - by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

// The first tasks send the player to the elder and the smith: at every size the HUD's buttons keep a gap from
// their names where these show whole, and leave most of their figures in sight. The smith's forge lies up the
// north road, where the task's link walks the player.
TEST_F(Village, TheHudLeavesThePeopleOfTheFirstTasksInSight) {
    constexpr float kFigureShare = 0.2F, kPanelShare = 0.25F, kGap = 4;
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        wait(1);
        const Size screen = Director::getInstance().getVisibleSize();
        const Rect whole{{0, 0}, screen};
        for (const Ref<Actor>& actor : MapModel::getInstance().getActors()) {
            const std::string person = "unit_" + actor->names.name;
            if (person != "unit_铁匠石敢" && person != "unit_村长云伯") continue;
            const Rect name = find(person + "/unitName").getWorldBox();
            // A name cut by the screen's edge is passing out of sight, as the world scrolls under the HUD.
            if (whole.intersection(name) != name) continue;
            const Rect figure = find(person + "/figure").getWorldBox();
            for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
                const Rect box = node->getWorldBox();
                if (!node->isTouchEnabled() || areaOf(box) > kPanelShare * screen.width * screen.height)
                    continue;
                EXPECT_TRUE(grown(box, kGap).intersection(name).empty())
                    << Driver::describe(*node) << " stands by the name of " << person << " at " << size.width;
                EXPECT_LE(areaOf(box.intersection(figure)), kFigureShare * areaOf(figure))
                    << Driver::describe(*node) << " covers " << person << " at " << size.width;
            }
        }
    }
}

}  // namespace
