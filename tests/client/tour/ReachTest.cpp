/*
 * Checks how a tour stop is classed: reached by taps as a player would, or only by a call that the
 * harness makes. Each case becomes a small tour whose stop goes through reachOf, and a last test
 * checks the report that counts both kinds per area.
 */
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Reach.h"

namespace {

struct Case {
    // Also names the generated test, so it must be unique and hold only letters and digits.
    const char* name;
    const char* steps;
    /// The step that makes the call, or empty for a stop reached by taps.
    const char* call = "";
    // The stop of the same tour that this one goes on from, or empty if it starts by itself. A
    // call made there counts here too: after "opened", a lone tap still reports the
    // Widget_LevelBuy view.
    const char* from = "";
};

// A call is not decisive by itself: tapBagItem counts as taps while messageBox does not, and a
// push followed by a tap on what it shows counts as taps.
constexpr Case kCases[] = {
    {"TapsFromTheHud", R"(["btn_bag", {"tap": "tab_2"}, {"shown": "list"}])"},
    {"AToggleAndTypedText",
     R"([{"tap": "btn_op_switch", "unless": "Button_zb"}, {"type": "edit", "text": "甲"}])"},
    {"AnOpenedPanel", R"([{"open": "MainPlayerBagPanel"}, "tab_2"])", R"({"open":"MainPlayerBagPanel"})"},
    {"ATourCallAfterTaps", R"(["btn_bag", {"call": "messageBox"}])", R"({"call":"messageBox"})"},
    {"ACallThatTaps", R"(["btn_bag", {"call": "tapBagItem", "with": 406}])"},
    {"PushedContentThenTaps", R"([{"push": "SM_TEXTMESSAGE", "data": {}}, "Panel_3"])"},
    {"APushedScreen",
     R"([{"give": [{"item": 1}]}, {"push": "MODULE_ID_UI FUN_SHOW_PRIZE_LIST"}, {"wait": 1}])",
     R"({"push":"MODULE_ID_UI FUN_SHOW_PRIZE_LIST"})"},
    {"AServerEventAfterTaps", R"(["btn_go", {"run": "@lastKill"}, {"shown": "btn_exit"}])",
     R"({"run":"@lastKill"})"},
    {"TapsAfterAnOpenedStop", R"(["btn_more"])", R"({"view":"Widget_LevelBuy"})", "opened"},
    {"TapsAfterATappedStop", R"(["btn_more"])", "", "tapped"},
};

using Reaching = testing::TestWithParam<Case>;

TEST_P(Reaching, TellsTapsFromCalls) {
    const Case& given = GetParam();
    Json stop = Json::object({{"steps", Json::parse(given.steps)}});
    if (*given.from) stop.set("from", given.from);
    const Tour tour({{"trial", Json::object({{"tapped", Json::parse(R"(["btn_bag"])")},
                                             {"opened", Json::parse(R"([{"view": "Widget_LevelBuy"}])")},
                                             {"stop", stop}})}});
    const Reach reach = reachOf(tour.stop("trial/stop"));
    EXPECT_EQ(reach.byTaps, !*given.call);
    if (*given.call) EXPECT_EQ(reach.call, Json::parse(given.call));
}

INSTANTIATE_TEST_SUITE_P(Tour, Reaching, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

TEST(Tour, ReachIsCountedPerArea) {
    const Tour tour(
        {{"bag", Json::parse(R"({"window": ["btn_bag"], "split": [{"open": "MainPlayerBagPanel"}]})")},
         {"mail", Json::parse(R"({"box": ["btn_mail"]})")}});
    // Bag has one stop of each kind and mail one by taps, so the last line sums to 2 and 1.
    EXPECT_EQ(reachReport(tour.matching()),
              "call  bag/split  {\"open\":\"MainPlayerBagPanel\"}\n"
              "taps  bag/window\n"
              "taps  mail/box\n"
              "\n"
              "bag                  1 by taps   1 by a call\n"
              "mail                 1 by taps   0 by a call\n"
              "all                  2 by taps   1 by a call\n");
}

}  // namespace
