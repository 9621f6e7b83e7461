#include <functional>
#include <set>

#include "app/views/hud/MainUIView.h"
#include "core/MsgCenter.h"
#include "core/Requests.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

using Village = InGame;

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

Rect grown(const Rect& rect, float by) {
    return {{rect.left() - by, rect.bottom() - by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

/// What of `root` a player sees or taps: its buttons, panels, pictures, bars, digits and captions, bubbles
/// included. A touch catcher or backdrop over a quarter of the screen or more is none of these.
std::vector<std::pair<Rect, const Node*>> shownPieces(const Node& root, Size screen) {
    constexpr float kBackdropShare = 0.25F;
    std::vector<std::pair<Rect, const Node*>> pieces;
    for (const Ref<Node>& node : Driver::shownBelow(root)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        const auto* digits = dynamic_cast<const AtlasLabel*>(node.get());
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        const bool drawn = (label && !label->getString().empty()) ||
                           (digits && !digits->getString().empty()) ||
                           (sprite && !sprite->getPictureName().empty()) || (panel && panel->picture()) ||
                           dynamic_cast<const ProgressBar*>(node.get());
        const Rect box = node->getWorldBox();
        if ((drawn || node->isTouchEnabled()) && areaOf(box) > 0 &&
            areaOf(box) < kBackdropShare * screen.width * screen.height)
            pieces.emplace_back(box, node.get());
    }
    return pieces;
}

std::vector<std::pair<Rect, const Node*>> hudPieces(Size screen) {
    return shownPieces(*MainUIView::getInstance(), screen);
}

/// The holder of `node` of that name: the whole of the overlay that it stands in.
const Node& holderNamed(const Node& node, std::string_view name) {
    const Node* whole = &node;
    while (whole->getName() != name && whole->getParent()) whole = whole->getParent();
    return *whole;
}

/// What comes over the world in a fight or an event, shown as the servers show it, and what of it a player
/// sees: a text it shows and the name of the holder that stands for it whole.
struct Overlay {
    const char* what;
    std::function<void(Player&)> show;
    const char* shown;
    const char* whole;
    /// It stands by the player, whose fight it speaks of, not off in a corner of the world.
    bool byThePlayer = false;
};

// Every figure of the starting village, its name, title and task mark, stands at the start either in the open
// world, whole on the screen and clear of the HUD and of the player, or wholly out of sight, at every size;
// and the people whom the first tasks name stand in sight. What comes over the world later, the defence bar,
// a kill streak's badge and the combat score, makes way for every figure, name and mark there and for the
// player; the badge stands by the player, whose fight it speaks of.
TEST_F(Village, EveryFigureAtTheStartStandsInTheOpenClearOfTheHudOrOutOfSight) {
    constexpr float kGap = 4;
    // How far from the player's figure a badge of his fight may reach.
    constexpr float kByThePlayer = 160;
    const std::set<std::string> overhead = {"unitName", "unitTitle", "taskMark", "wornTitle", "unitHealth"};
    // What of the player a villager keeps clear of.
    const std::set<std::string> playersOwn = {"figure", "wing", "unitName", "unitTitle", "wornTitle"};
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
                if (node->getName() != "figure" && node->getName() != "wing" &&
                    !overhead.contains(node->getName()))
                    continue;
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
        const auto player = std::ranges::find(people, "mainPlayer", &decltype(people)::value_type::first);
        ASSERT_NE(player, people.end());
        for (const auto& [person, parts] : people) {
            for (const auto& [part, box] : parts) {
                EXPECT_TRUE(box.left() >= 0 && box.bottom() >= 0 && box.right() <= screen.width &&
                            box.top() <= screen.height)
                    << person << "'s " << part << " is cut by the screen's edge at " << size.width;
                for (const auto& [piece, node] : pieces) {
                    EXPECT_FALSE(grown(piece, kGap).intersects(box))
                        << Driver::describe(*node) << " stands by " << person << "'s " << part << " at "
                        << size.width << "x" << size.height;
                }
                for (const auto& [own, at] : player->second) {
                    EXPECT_TRUE(person == "mainPlayer" || !playersOwn.contains(own) ||
                                !grown(at, kGap).intersects(box))
                        << person << "'s " << part << " stands by the player's " << own << " at "
                        << size.width << "x" << size.height;
                }
                // A name or mark reads whole: no other figure's name or mark lies over it.
                if (part == "figure" || part == "wing") continue;
                for (const auto& [other, theirs] : people) {
                    if (other == person) continue;
                    for (const auto& [their, at] : theirs) {
                        EXPECT_TRUE(their == "figure" || their == "wing" || !at.intersects(box))
                            << other << "'s " << their << " lies over " << person << "'s " << part << " at "
                            << size.width;
                    }
                }
            }
        }
        for (const char* firstTasks : {"unit_村长云伯", "unit_铁匠石敢"})
            EXPECT_TRUE(inSight.contains(firstTasks)) << firstTasks << " is out of sight at " << size.width;
        // One after the other, the defence bar standing all along, as in a siege.
        const Overlay overlays[] = {
            {"the defence bar",
             [](Player& player) {
                 player.push("MODULE_ID_TOWER_DEFENCE FUNC_ID_UPDATE_FIGHTING_INFO",
                             R"({"ShowFlag": 0, "CurrWaveID": 3, "KillNum": 48, "NextWaveSeconds": 12})");
                 postKivMsg(LocalMsgID::LM_KIV_ACTION_TOP_UI_LOADINGBAR,
                            Json::object({{"status", 1}, {"percent", 64}}));
             },
             "node_bar/bar_bg/title", "node_bar"},
            {"a kill streak's badge",
             [](Player& player) { player.push("MODULE_ID_UI FUNC_SEND_CONTINUE_KILLNUM", R"({"num": 12})"); },
             "badge/AtlasLabel_Num", "badge", true},
            {"the combat score",
             [](Player&) {
                 const auto change = LM_CombatScoreChanged::create();
                 change->setCurrentCombatScore(60273);
                 change->setChangedCombatScore(282);
                 MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_COMBAT_SCORE_CHANGED, change);
             },
             "AtlasLabel_CombatScore", "figures"},
        };
        for (const Overlay& overlay : overlays) {
            overlay.show(*this);
            // At rest, once it has swelled in.
            wait(0.5);
            for (const auto& [piece, node] :
                 shownPieces(holderNamed(find(overlay.shown), overlay.whole), screen)) {
                for (const auto& [person, parts] : people) {
                    for (const auto& [part, box] : parts) {
                        // The village has room to leave each villager whole in sight.
                        const bool mustShow = overhead.contains(part) || part == "figure" ||
                                              (person == "mainPlayer" && playersOwn.contains(part));
                        EXPECT_FALSE(mustShow && piece.intersects(box))
                            << overlay.what << " (" << Driver::describe(*node) << ") lies over " << person
                            << "'s " << part << " at " << size.width << "x" << size.height;
                    }
                }
            }
            if (overlay.byThePlayer) {
                // The player as he shows: his figure, his wings and what stands over his head.
                Rect drawn = player->second.front().second;
                for (const auto& [part, box] : player->second) drawn = drawn.united(box);
                const auto badge = shownPieces(holderNamed(find(overlay.shown), overlay.whole), screen);
                ASSERT_FALSE(badge.empty());
                Rect shown = badge.front().first;
                for (const auto& [piece, node] : badge) shown = shown.united(piece);
                EXPECT_EQ(grown(drawn, kByThePlayer).intersection(shown), shown)
                    << overlay.what << " stands at " << shown.center().x << ", " << shown.center().y
                    << ", far from the player at " << drawn.center().x << ", " << drawn.center().y << " at "
                    << size.width << "x" << size.height;
            }
            // Each badge goes before the next comes.
            wait(2);
        }
    }
}

}  // namespace
