#include <set>

#include "app/views/hud/MainUIView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/Fixtures.h"

namespace {

using Village = InGame;

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

Rect grown(const Rect& rect, float by) {
    return {{rect.left() - by, rect.bottom() - by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

/// What of the HUD a player sees or taps: its buttons, panels, pictures, bars and captions, bubbles included.
/// A touch catcher or backdrop over a quarter of the screen or more is none of these.
std::vector<std::pair<Rect, const Node*>> hudPieces(Size screen) {
    constexpr float kBackdropShare = 0.25F;
    std::vector<std::pair<Rect, const Node*>> pieces;
    for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        const bool drawn = (label && !label->getString().empty()) ||
                           (sprite && !sprite->getPictureName().empty()) || (panel && panel->picture()) ||
                           dynamic_cast<const ProgressBar*>(node.get());
        const Rect box = node->getWorldBox();
        if ((drawn || node->isTouchEnabled()) && areaOf(box) > 0 &&
            areaOf(box) < kBackdropShare * screen.width * screen.height)
            pieces.emplace_back(box, node.get());
    }
    return pieces;
}

// Every figure of the starting village, its name, title and task mark, stands at the start either in the open
// world, whole on the screen and clear of the HUD, or wholly out of sight, at every size; and the people whom
// the first tasks name stand in sight.
TEST_F(Village, EveryFigureAtTheStartStandsInTheOpenClearOfTheHudOrOutOfSight) {
    constexpr float kGap = 4;
    const std::set<std::string> overhead = {"unitName", "unitTitle", "taskMark", "wornTitle", "unitHealth"};
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        // Once the rows and notices that the servers push after the start have come.
        wait(3);
        const Size screen = Director::getInstance().getVisibleSize();
        const Rect whole{{0, 0}, screen};
        const auto pieces = hudPieces(screen);
        std::set<std::string> inSight;
        // Each figure's parts that show, the player's own among them.
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, Rect>>>> people;
        for (const Ref<Node>& unit : Driver::shownBelow(find("GameView"))) {
            const std::string& person = unit->getName();
            if (!person.starts_with("unit_") && person != "mainPlayer") continue;
            std::vector<std::pair<std::string, Rect>> parts;
            for (const Ref<Node>& node : Driver::shownBelow(*unit)) {
                if (node->getName() != "figure" && !overhead.contains(node->getName())) continue;
                if (const auto* label = dynamic_cast<const Label*>(node.get());
                    label && label->getString().empty())
                    continue;
                if (const auto* sprite = dynamic_cast<const Sprite*>(node.get());
                    sprite && sprite->getPictureName().empty())
                    continue;
                parts.emplace_back(node->getName(), node->getWorldBox());
            }
            if (std::ranges::none_of(parts, [&](const auto& part) { return part.second.intersects(whole); }))
                continue;
            inSight.insert(person);
            people.emplace_back(person, parts);
        }
        ASSERT_GT(people.size(), 1u) << size.width;
        for (const auto& [person, parts] : people) {
            for (const auto& [part, box] : parts) {
                EXPECT_EQ(whole.intersection(box), box)
                    << person << "'s " << part << " is cut by the screen's edge at " << size.width;
                for (const auto& [piece, node] : pieces) {
                    EXPECT_FALSE(grown(piece, kGap).intersects(box))
                        << Driver::describe(*node) << " stands by " << person << "'s " << part << " at "
                        << size.width << "x" << size.height;
                }
                // A name or mark reads whole: no other figure's name or mark lies over it.
                if (part == "figure") continue;
                for (const auto& [other, theirs] : people) {
                    if (other == person) continue;
                    for (const auto& [their, at] : theirs) {
                        EXPECT_TRUE(their == "figure" || !at.intersects(box))
                            << other << "'s " << their << " lies over " << person << "'s " << part << " at "
                            << size.width;
                    }
                }
            }
        }
        for (const char* firstTasks : {"unit_村长云伯", "unit_铁匠石敢"})
            EXPECT_TRUE(inSight.contains(firstTasks)) << firstTasks << " is out of sight at " << size.width;
    }
}

}  // namespace
