/*
 * Tests the artifact panel on a small configuration of its own. SetUp() silences the panel's
 * requests, pushes configuration() and opens the panel; each test then pushes states() records and
 * checks which artifact is chosen, what the activation button asks and sends, and how abilities
 * are written. In the flags 2 is active, 1 ready and 0 locked.
 */
#include <fmt/core.h>

#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_ARTIFACT FUNC_ID_BASE_INFO";
constexpr const char* kStates = "MODULE_ID_ARTIFACT FUNC_ID_CHG_INFO";
constexpr const char* kActive = "MODULE_ID_ARTIFACT FUNC_ID_ACTIVE";

/// Four artifacts: the first free, the second asking 0 ingots, the others 500.
Json configuration() {
    Json rows = Json::array();
    for (int idx = 1; idx <= 4; ++idx) {
        Json row =
            Json::object({{"Idx", idx},
                          {"ActiveCondition", fmt::format("条件{}", idx)},
                          {"PowerTipInfo", "威能"},
                          {"SkillID", 801},
                          {"SkillIcon", 8701},
                          {"PlusAbility", Json::parse(R"([{"id": 4, "value": 40}, {"id": 39, "value": 250},
                                                                  {"id": 1, "value": 0}])")}});
        // The first row has no price field at all, which differs from a price of 0: without it
        // activation asks no question.
        if (idx > 1) row.set("NeedYBNum", idx == 2 ? 0 : 500);
        rows.push(row);
    }
    return rows;
}

Json states(std::initializer_list<int> flags) {
    Json rows = Json::array();
    int idx = 0;
    // idx is raised before use, so the flags belong to artifacts 1, 2, 3 and so on.
    for (const int flag : flags) rows.push(Json::object({{"idx", ++idx}, {"flag", flag}, {"ishot", 0}}));
    return rows;
}

class Artifact : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Must come before the panel opens: otherwise its requests would be answered and replace
        // the configuration and states given here.
        for (const char* request : {kBase, kStates, kActive}) answer(request);
        push(kBase, configuration());
        open(PanelID::ArtifactPanel);
    }
};

TEST_F(Artifact, EveryStateRecordChoosesTheFirstReadyThenTheFirstLockedThenTheLast) {
    struct Case {
        std::initializer_list<int> flags;
        int chosen;
    };
    // {2, 0, 1, 0} chooses 3, since a ready artifact goes before the locked one ahead of it.
    // Without a ready one the first locked is taken, 2, and with all active the last, 4.
    for (const Case& test : {Case{{2, 0, 1, 0}, 3}, Case{{2, 0, 0, 0}, 2}, Case{{2, 2, 2, 2}, 4}}) {
        push(kStates, states(test.flags));
        EXPECT_TRUE(isShown(fmt::format("artifact_{}/img_sel", test.chosen)));
        EXPECT_EQ(isShown("btn_jh"), test.chosen != 4) << "the last one is active";
        EXPECT_EQ(isShown("lab_yjh"), test.chosen == 4);
    }
    auto& list = find<ListView>("list_item");
    push(kStates, states({2, 2, 1, 0}));
    // Artifact 3 is chosen, so row 2 comes to the top: a scroll of one row, 170, or less where the
    // list ends sooner.
    EXPECT_EQ(list.getScrollOffset().y, std::min(170.f, list.getMaxScrollOffset().y))
        << "the row before the chosen one comes to the top";
}

TEST_F(Artifact, TheQuestionActivatesTheArtifactWhosePriceItShowed) {
    push(kStates, states({2, 1, 1, 0}));
    tap("btn_jh");
    EXPECT_TRUE(showsText("是否花费0元宝激活神器？")) << "a price of 0 asks too";
    // Artifact 2 becomes active while its question is still open, and the choice moves to 3, which
    // costs 500. Confirming must still send Idx 2, the artifact whose price was shown.
    push(kStates, states({2, 2, 1, 0}));
    EXPECT_TRUE(isShown("artifact_3/img_sel")) << "the record moved the choice meanwhile";
    tapText("确  认");
    EXPECT_EQ(sent(kActive), std::vector{Json::parse(R"({"Idx": 2})")});

    push(kStates, states({1, 0, 0, 0}));
    tap("btn_jh");
    EXPECT_EQ(lastSent(kActive), Json::parse(R"({"Idx": 1})")) << "a free one asks nothing";
}

TEST_F(Artifact, TheAttributesShowRangesAndPercentsAndLeaveOutZeros) {
    push(kStates, states({1}));
    // The configuration gives a maximum of 40 without a minimum, so the range starts at 0; 250 is
    // in hundredths and becomes 2.5%.
    EXPECT_EQ(text("ability_1/lab_cur"), "0~40");
    EXPECT_EQ(text("ability_2/lab_cur"), "2.5%");
    EXPECT_FALSE(isShown("ability_3")) << "a life of 0 is not listed";
}

}  // namespace
