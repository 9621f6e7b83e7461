/*
 * Checks the luck label by itself, then runs blessing against the server: the automatic run has to
 * end when its oil is gone or its target is reached, and a charm that is used up must leave the
 * requests.
 */
#include "app/views/forging/equip/Widget_Equip_Bless.h"
#include "tests/client/Fixtures.h"

namespace {

using Bless = InGame;

// The sign picks the word and the number is the size: -2 reads as a curse of 2. From 9 up the text
// stays at 9(MAX), so 12 reads like 9.
TEST(BlessLuck, ShowsCursesByTheirSizeAndStopsAtNine) {
    const std::pair<int, const char*> cases[] = {
        {-2, "诅咒 + 2"}, {0, "幸运 + 0"}, {8, "幸运 + 8"}, {9, "幸运 + 9(MAX)"}, {12, "幸运 + 9(MAX)"}};
    for (const auto& [luck, text] : cases) EXPECT_EQ(Widget_Equip_Bless::luckText(luck), text) << luck;
}

TEST_F(Bless, AutomaticBlessingEndsWhenTheOilRunsOut) {
    // Takes the count less two, which leaves two oils: enough for two requests and too few to
    // reach luck 5.
    server(Json::parse(R"({"take": [{"item": 137, "count": "${count(137) - 2}"}]})"));
    goTo("forging/bless");
    tap("btn_target");
    tap("target_5");
    EXPECT_EQ(text("lab_target"), "5");
    tap("btn_auto");
    wait(15);
    EXPECT_EQ(sent("CM_REQ_ADDLUCK").size(), 2u);
    EXPECT_TRUE(isShown("btn_auto"));
    EXPECT_FALSE(isShown("btn_stop"));
    EXPECT_FALSE(find("btn_bless").isEnabled());
}

TEST_F(Bless, AutomaticBlessingStopsAtItsTargetAndSetsTheNext) {
    goTo("forging/bless");
    tap("btn_auto");
    wait(5);
    // One success takes the luck from 0 to 1, which meets the target; the run stops and the target
    // moves on to 2.
    EXPECT_EQ(sent("CM_REQ_ADDLUCK").size(), 1u) << "the target is the next luck";
    EXPECT_EQ(text("lab_curLuck"), "幸运 + 1");
    EXPECT_EQ(text("lab_target"), "2");
}

TEST_F(Bless, ACharmThatRanOutIsTakenOutOfTheRequests) {
    goTo("forging/bless");
    tap("slot_2");
    EXPECT_EQ(lastSent("CM_REQ_ADDLUCKPROP")["AddLuckItemNum"], 1);
    // No tap follows: the loss of the last charm alone makes the client send the request again
    // with 0.
    server(Json::parse(R"({"take": [{"item": 6000, "count": "${count(6000)}"}]})"));
    EXPECT_EQ(lastSent("CM_REQ_ADDLUCKPROP")["AddLuckItemNum"], 0);
    tap("btn_bless");
    wait(3);
    EXPECT_EQ(lastSent("CM_REQ_ADDLUCK")["AddLuckItemNum"], 0);
}

}  // namespace
