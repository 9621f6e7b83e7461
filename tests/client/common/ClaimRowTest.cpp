/*
 * Tests the row that offers a reward to claim, and the function that sorts reward steps into a
 * ladder. The row tests show a single row as a dialog, set its look or progress directly, and
 * check which parts are visible, enabled or coloured. The ladder tests need no row: they join a
 * list of steps with a list of flags and compare the resulting order.
 */
#include "app/Format.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "tests/client/Fixtures.h"

namespace {

class ClaimRows : public InGame {
protected:
    // The dialog layer keeps the row alive after the local reference is gone, so the returned one
    // stays good while the row is on screen.
    ClaimRow& showRow(std::string_view layout = "common/ClaimRow") {
        const auto row = make<ClaimRow>(layout);
        UIRootView::addDialog(row);
        row->centerInParent();
        return *row;
    }
    // Joins the keys into one string, so that a whole order can be compared at once.
    static std::string order(const std::vector<ClaimRow::Rung>& rungs) {
        std::string keys;
        for (const ClaimRow::Rung& rung : rungs) keys += rung.step["idx"].asText();
        return keys;
    }
};

TEST_F(ClaimRows, EachLookShowsOneControl) {
    ClaimRow& row = showRow();
    const struct {
        ClaimLook look;
        const char* shown;
        bool enabled;
    } cases[] = {
        {ClaimLook::Go, "btn_go", true},           {ClaimLook::GoDisabled, "btn_go", false},
        {ClaimLook::Claim, "btn_claim", true},     {ClaimLook::ClaimDisabled, "btn_claim", false},
        {ClaimLook::Claimed, "img_claimed", true}, {ClaimLook::None, "", true},
    };
    for (const auto& [look, shown, enabled] : cases) {
        row.setLook(look);
        for (const char* part : {"btn_go", "btn_claim", "img_claimed"}) {
            // Compares the text, not the pointers. The look None has an empty name, which matches
            // no part, so all three must be hidden.
            EXPECT_EQ(row.find(part).isVisible(), part == std::string_view(shown)) << part;
        }
        if (*shown) EXPECT_EQ(row.find(shown).isEnabled(), enabled) << shown;
        // The dot marks a reward that can be taken now, so even a disabled claim button goes
        // without it.
        EXPECT_EQ(row.find("img_hasNew_1").isVisible(), look == ClaimLook::Claim);
    }
}

TEST_F(ClaimRows, AClaimIsSentOnceUntilANewStateOrFiveSeconds) {
    ClaimRow& row = showRow();
    int claims = 0;
    row.onClaim(unowned([&claims] { ++claims; }));
    row.setLook(ClaimLook::Claim);
    tap("btn_claim");
    tap("btn_claim");
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(row.isWaiting());

    // Setting a look ends the waiting even when it is the same look as before.
    row.setLook(ClaimLook::Claim);  // the server answered, and the row is still claimable
    tap("btn_claim");
    // Counted from the second claim, this tap comes at 4.9 seconds and is swallowed. The one after
    // the next wait comes at 5.1 and goes through.
    wait(4.9);
    tap("btn_claim");
    EXPECT_EQ(claims, 2);
    wait(0.2);
    tap("btn_claim");
    EXPECT_EQ(claims, 3);
}

TEST_F(ClaimRows, ProgressTurnsGreenAtTheGoalAndAGoalOfNothingHidesIt) {
    ClaimRow& row = showRow();
    const ClaimRow::ProgressLook look{.reached = Color::Green, .unreached = Color::Red};
    row.setProgress(2, 3, look);
    EXPECT_EQ(text("lab_progress"), "(2/3)");
    EXPECT_EQ(find<Label>("lab_progress").getTextColor(), Color::Red);
    // The formatter is applied to both numbers: 150000 becomes 15万, while 3 is too small to
    // change.
    row.setProgress(150000, 3, {.reached = Color::Green, .brackets = false, .format = game_convertCount});
    EXPECT_EQ(text("lab_progress"), "15万/3");
    EXPECT_EQ(find<Label>("lab_progress").getTextColor(), Color::Green);
    // A goal of 0 hides the label, which would otherwise read (5/0).
    row.setProgress(5, 0, look);
    EXPECT_FALSE(isShown("lab_progress"));
}

TEST_F(ClaimRows, ARowWithoutItsPartsLeavesThemOut) {
    ClaimRow& row = showRow("common/LevelTrackRow");
    row.setLook(ClaimLook::Claim);
    row.setProgress(1, 2, {.reached = Color::Green, .unreached = Color::Red});
    row.setPrizes(Prize::listFrom(Json::parse(R"([{"id": 142, "num": 5}])")));
    // The look is remembered even where the layout has no part to show it with.
    EXPECT_EQ(row.getLook(), ClaimLook::Claim);
}

TEST_F(ClaimRows, ALadderListsFlaggedStepsUnclaimedFirstAndChangesNeitherList) {
    const Json steps = Json::parse(R"([{"idx": 1}, {"idx": 4}, {"idx": 2}, {"idx": 3}, {"idx": 5}])");
    const Json flags = Json::parse(
        R"([{"idx": 4, "btnflag": 3}, {"idx": 3, "btnflag": 1}, {"idx": 1, "btnflag": 2}, {"idx": 2, "btnflag": 3},
            {"idx": 3, "btnflag": 3}])");
    // A real copy is needed, as a plain one would refer to the same list and change along with it.
    const Json before = steps.clone();
    const std::vector<ClaimRow::Rung> rungs = ClaimRow::ladder(steps, flags);
    // Flag 3 means claimed here. Steps 1 and 3 are unclaimed and come first, then 2 and 4, ordered
    // by key within both groups. Step 5 has no flag and is dropped.
    EXPECT_EQ(order(rungs), "1324");
    // Had the later record for step 3 counted, it would be claimed and the order would be 1234.
    EXPECT_EQ(rungs[1].flag, 1);  // the first record of a key counts
    EXPECT_EQ(steps, before);

    // Flags 1 and 2 rank alike: step 2 stays before step 3 by its key, and only the claimed step 1
    // moves to the end.
    EXPECT_EQ(
        order(ClaimRow::ladder(steps, Json::parse(R"([{"idx": 1, "btnflag": 3}, {"idx": 2, "btnflag": 2},
                                                             {"idx": 3, "btnflag": 1}])"))),
        "231");
    const Json live = Json::parse(R"([{"id": 7, "status": 0}, {"id": 2, "status": 3}])");
    // The braces name the key field, the flag field and the value that means claimed. Id 2 is
    // claimed, so 7 leads despite its larger key.
    EXPECT_EQ(ClaimRow::ladder(Json::parse(R"([{"id": 2}, {"id": 7}])"), live, {"id", "status", 3})
                  .front()
                  .step["id"],
              7);
    EXPECT_TRUE(ClaimRow::ladder(Json(), flags).empty());
    EXPECT_TRUE(ClaimRow::ladder(steps, Json()).empty());
}

}  // namespace
