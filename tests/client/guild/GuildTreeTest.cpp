/*
 * Walks a player through the guild screens to the tree page and checks donating, pushed state
 * changes, the count dialog, the dot on the blessing button and the donor drawer. The fixture's
 * constructor gives the wood and does the tapping, so each fixture test starts with the page open.
 * The tests tap named nodes or push server messages and then read labels back, waiting where an
 * answer or an effect takes time. The last test needs no page and calls the view's static
 * functions directly.
 */
#include "app/models/GuildTreeCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/guild/guildActivity/GuildTreeView.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr int kWood = 1060;

// The advanced character's guild has a tree at level 4; he brings a loose and a bound stack of its wood.
class GuildTree : public InGame {
protected:
    GuildTree() {
        wait(1);
        give(kWood, 30);
        // The bind flag is added to the flags of a fresh item, which keeps these 12 apart from the
        // loose 30 as a second row in the donation list.
        server(R"({"give": [{"item": 1060, "count": 12,
                             "fields": {"CtrlFlags": "${newItem(1060, 1).CtrlFlags + CtrlFlag.ITEMFLAG_BIND}"}}]})");
        tap("btn_op_switch");
        tap("Button_Guild");
        wait(0.5);
        tap("tab_5");
        wait(0.5);
        tap("btn_go#5");
        wait(0.5);
    }

    int64_t wood() { return player_getResCount(kWood); }
};

TEST_F(GuildTree, DonatingFillsTheBarAndALevelChangesTheBonuses) {
    EXPECT_EQ(text("lab_level"), "4级");
    EXPECT_EQ(text("lab_exp"), "90/200");
    EXPECT_EQ(text("lab_item"), "灵木枝");
    const int64_t before = wood();
    tap("btn_donate");
    wait(0.5);
    EXPECT_TRUE(showsText("已绑定"));
    EXPECT_TRUE(showsText("未绑定"));
    tap("row_1/btn_action");
    wait(0.5);
    // One piece is worth 10 experience and the dialog previews the sum: 10 for one, 20 for two.
    // Donating two then moves the bar from 90 to 110 of 200.
    EXPECT_EQ(text("lab_exp"), "10");
    tap("Button_AddOne");
    EXPECT_EQ(text("lab_exp"), "20");
    tap("btn_yes");
    wait(0.5);
    EXPECT_EQ(wood(), before - 2);
    EXPECT_EQ(text("lab_exp"), "110/200");
    EXPECT_EQ(text("lab_level"), "4级");
    tap("btn_donate");
    wait(0.5);
    tap("row_1/btn_action");
    wait(0.5);
    // The level lacks 90 experience, which is nine pieces, so the rest of the stack is more than
    // enough to reach level 5.
    tap("Button_Max");
    tap("btn_yes");
    wait(0.5);
    EXPECT_EQ(text("lab_level"), "5级");
    EXPECT_NE(text("lab_curAttr").find("生命上限：650"), std::string::npos) << text("lab_curAttr");
}

// A new look grows at the end of the level-up effect; more experience alone redraws neither look nor level.
TEST_F(GuildTree, ANewLookFollowsTheLevelUpEffect) {
    ASSERT_TRUE(isShown("node_tree/tree_2"));
    const std::string bonuses = text("lab_curAttr");
    // The level stays at 4 and the bonuses come empty, so a page that redrew them for experience
    // alone would lose the lines saved above.
    push("MODULE_ID_GUILD_TREE FUNC_ID_SEND_CHGINFO",
         R"({"TreeIcon": 2, "CurrLevel": 4, "CurAbility": {}, "CurrExp": 150, "UpgradeNeedExp": 200})");
    EXPECT_EQ(text("lab_curAttr"), bonuses);
    EXPECT_EQ(text("lab_exp"), "150/200");
    push("MODULE_ID_GUILD_TREE FUNC_ID_SEND_CHGINFO",
         R"({"TreeIcon": 3, "CurrLevel": 10, "CurrExp": 0, "UpgradeNeedExp": 200})");
    // This must be read before the wait: the text and the button already follow level 10, while
    // the old look stays until the effect ends.
    EXPECT_TRUE(isShown("node_tree/tree_2"));
    EXPECT_EQ(text("lab_curAttr"), "本级属性加成:");
    EXPECT_FALSE(find<Button>("btn_donate").isEnabled());
    wait(1.5);
    EXPECT_TRUE(isShown("node_tree/tree_3"));
    EXPECT_FALSE(isShown("node_tree/tree_2"));
}

TEST_F(GuildTree, TheCountKeepsToTheStackAndTypingIsCapped) {
    tap("btn_donate");
    wait(0.5);
    tap("row_2/btn_action");  // the bound stack of 12
    wait(0.5);
    const auto count = [this] { return text("lab_amount"); };
    tap("Button_SubOne");
    EXPECT_EQ(count(), "1");
    tap("Button_Max");
    EXPECT_EQ(count(), "12");
    // The cases share one dialog and their order matters: "0" and "abc" are refused and leave the
    // 5 typed before them, while larger numbers, even one beyond 32 bits, become the stack's 12.
    for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
             {"5", "5"}, {"0", "5"}, {"abc", "5"}, {"5000", "12"}, {"99999999999", "12"}}) {
        type("lab_amount_edit", typed);
        EXPECT_EQ(count(), shown) << typed;
    }
}

TEST_F(GuildTree, TheBlessingPutsOutTheDotAndTheDrawerListsTheDonors) {
    wait(2.5);
    EXPECT_TRUE(isShown("btn_buff/img_hasNew_1"));
    tap("btn_buff");
    wait(2.5);
    EXPECT_FALSE(isShown("btn_buff/img_hasNew_1"));

    EXPECT_FALSE(isShown("rank_1"));
    tap("btn_switch");
    wait(1);
    EXPECT_EQ(text("rank_1/lab_name"), "醉卧沙场");
    EXPECT_EQ(text("lab_mine"), "我的贡献度：0");
    tap("panel_inner");
    wait(1);
    EXPECT_FALSE(isShown("rank_1"));

    tap("btn_help");
    wait(0.5);
    EXPECT_TRUE(showsText("每根灵木枝"));
}

// The activity list shows the page again by asking for the tree's state, which it already has the rules of.
TEST_F(GuildTree, ShowingThePageAgainAsksForTheState) {
    tap("btn_return");
    // Drops the requests of the first opening, so that only those of the second are counted.
    forgetSent();
    tap("btn_go#5");
    EXPECT_EQ(sent("MODULE_ID_GUILD_TREE FUNC_ID_SEND_CHGINFO").size(), 1u);
    EXPECT_TRUE(sent("MODULE_ID_GUILD_TREE FUNC_ID_SEND_BASECONFIG").empty());
}

TEST(GuildTreeText, BonusLinesNeedBothEndsOfARange) {
    // DC without MaxDC gives no line, MaxHP stands alone, and MAC with MaxMAC reads as 1~2.
    EXPECT_EQ(GuildTreeView::getTreeLevelAttrInfo("本级属性加成:", Json()), "本级属性加成:");
    EXPECT_EQ(GuildTreeView::getTreeLevelAttrInfo("下级属性加成:", Json::parse(R"({"DC": 5, "MaxHP": 90})")),
              "下级属性加成:\n生命上限：90");
    EXPECT_EQ(GuildTreeView::getTreeLevelAttrInfo("h", Json::parse(R"({"MAC": 1, "MaxMAC": 2})")),
              "h\n魔法防御：1~2");

    // Experience above the need is cut to it, so 250 of 200 shows 200/200, and a need of zero
    // counts as a full bar.
    for (const auto& [have, need, percent, shown] : std::vector<std::tuple<int, int, float, std::string>>{
             {50, 200, 25, "50/200"}, {250, 200, 100, "200/200"}, {0, 0, 100, "0/0"}}) {
        const auto bar =
            GuildTreeView::experienceOf(Json::object({{"CurrExp", have}, {"UpgradeNeedExp", need}}));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->percent, percent);
        EXPECT_EQ(bar->text, shown);
    }
    // A missing need, unlike a need of zero, gives no bar at all.
    EXPECT_FALSE(GuildTreeView::experienceOf(Json::object({{"CurrExp", 5}})));
}

}  // namespace
