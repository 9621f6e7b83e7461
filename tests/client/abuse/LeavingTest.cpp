#include <gmock/gmock-matchers.h>

#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"
#include "tests/client/login/Newcomer.h"
#include "tests/harness/tour/Walk.h"

namespace {

constexpr const char* kQuietName = "月下人";

/// A window of each area, one a turn, which the busy character leaves open as it goes.
constexpr std::string_view kWindowsLeftOpen[] = {
    "activities/centre",
    "arena/ranking",
    "auction/buy",
    "bag/window",
    "bosses/world",
    "bounty/first-holders",
    "boxes/question",
    "chat/window",
    "common/server-tabs",
    "compose/zodiac",
    "dartCart/rules",
    "dungeons/dungeon",
    "events/limited",
    "forging/strengthen",
    "friends/friends",
    "gems/mounting",
    "growth/artifact",
    "guide/talk",
    "guild/list",
    "guildBoss/page",
    "guildFight/signup",
    "heroes/screen",
    "hudPanels/escort",
    "items/detail",
    "lottery/gold",
    "mail/mailbox",
    "maps/world",
    "merge/double-exp",
    "offers/seven-star",
    "palace/treasure-palace",
    "pets/screen",
    "pushed/table",
    "rankings/leaderboard",
    "recharge/products",
    "rechargeActivity/frame",
    "role/attributes",
    "runes/tab",
    "setting/basic",
    "settlement/copy",
    "skills/panel",
    "storage/warehouse",
    "store/hot",
    "strength/meridians",
    "target/player",
    "tasks/list",
    "tips/announcement",
    "titles/tab",
    "treasure/hunt",
    "treasureBox/choose-one",
    "welfare/sign-in",
    "wheels/lucky-wheel",
    "wingStages/dialog",
    "wings/tab",
};
constexpr int kTurnsEach = std::size(kWindowsLeftOpen);
/// The turns run in shares side by side, each from a fresh account: a turn's walk is a few seconds, and all
/// of them in one test took minutes.
constexpr int kShares = 6;

/// Two characters of one account. The busy one walks the whole tour, over the shares; the quiet one only
/// looks.
class TwoCharacters : public InGame, public testing::WithParamInterface<int> {
protected:
    /// Each stop is left open, so that leaving has to take it down.
    void walkShareOfTour(int turn) {
        const std::vector<const Stop*> stops = Tour::project().matching();
        for (size_t index = turn; index < stops.size(); index += kTurnsEach) {
            const PlayerOptions needs = stops[index]->options();
            if (needs.start != StartAt::Game || stops[index]->area == "login") continue;
            closeAll();
            Walk(*this, *stops[index]).tryTo(&Walk::arrive);
            servers().mend();
            EXPECT_FALSE(showsText(kQuietName)) << stops[index]->name;
        }
    }

    /// From a world just entered, since a stop of the tour may leave behind what only its own steps close. As
    /// with the tour's stops, the way may depend on what the walks before changed, such as the guild.
    void openWindowOfArea(int turn) {
        Walk(*this, Tour::project().stop(kWindowsLeftOpen[turn])).tryTo(&Walk::arrive);
        EXPECT_FALSE(showsText(kQuietName)) << kWindowsLeftOpen[turn];
    }

    /// The texts of the HUD and, with `everywhere`, of each panel that the tour opens directly.
    std::multiset<std::string> look(bool everywhere) {
        std::multiset<std::string> texts;
        const auto read = [&] {
            for (const Ref<Node>& node : shownBelow(*UIRootView::getInstance())) {
                const std::string text = textOf(*node).value_or("");
                const bool tellsTime = text.find(':') != std::string::npos;
                if (!text.empty() && !tellsTime) texts.insert(describe(*node) + " " + text);
            }
        };
        wait(1);
        read();
        for (const Stop* stop : Tour::project().matching()) {
            const Json steps = stop->definition["steps"];
            if (!everywhere || stop->from || steps.size() != 1 || !steps[0].has("open")) continue;
            Walk walk(*this, *stop);
            walk.arrive();
            read();
            walk.leave();
        }
        return texts;
    }

    /// By turns the server throws the player out, and the player is offered the other character first.
    void leave(int turn) {
        if (turn % 2 == 1) push("SM_SWITCHCHR");
        push("SM_KICKOFF");
        wait(1);
        ASSERT_FALSE(UIRootView::getInstance());
        tapText("确  定");  // the word on why
    }

    static std::pair<int, int> nodesAndListeners() { return {Node::liveCount(), Subscription::liveCount()}; }
};

std::vector<std::string> differences(const std::multiset<std::string>& one,
                                     const std::multiset<std::string>& other) {
    std::vector<std::string> found;
    std::ranges::set_symmetric_difference(one, other, std::back_inserter(found));
    return found;
}

/// A share's turns are one run of the whole's; the last turn looks at every panel, in the last share.
TEST_P(TwoCharacters, LeaveNothingBehindAndSeeNothingOfEachOther) {
    const int first = GetParam() * kTurnsEach / kShares;
    const int end = (GetParam() + 1) * kTurnsEach / kShares;
    leave(0);
    enterGame(kQuietName);
    const auto hud = look(false);
    leave(0);
    std::multiset<std::string> panels;
    if (end == kTurnsEach) {
        enterGame(kQuietName);
        panels = look(true);
        leave(0);
    }
    const auto atFirst = nodesAndListeners();

    for (int turn = first; turn < end; ++turn) {
        SCOPED_TRACE(turn);
        enterGame(kCharacterName);
        walkShareOfTour(turn);
        leave(turn);
        enterGame(kCharacterName);
        openWindowOfArea(turn);
        leave(turn);

        enterGame(kQuietName);
        ASSERT_EQ(MainPlayerModel::getInstance().getName(), kQuietName);
        const bool isLast = turn == kTurnsEach - 1;
        ASSERT_THAT(differences(look(isLast), isLast ? panels : hud), testing::ElementsAre());
        leave(turn);
        ASSERT_EQ(nodesAndListeners(), atFirst);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, TwoCharacters, testing::Range(0, kShares));

}  // namespace
