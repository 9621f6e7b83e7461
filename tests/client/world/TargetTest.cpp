/*
 * Checks how a target is chosen and how its state is shown. Units are placed by pushed messages
 * around a player teleported to cell 8, 8; a local message then asks for a switch, and the
 * selected id tells who was taken. The later tests look at a boss's health bars and at the box
 * that offers the way to a monster.
 */
#include <fmt/core.h>

#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/client/Fixtures.h"

namespace {

class Targets : public InGame {
protected:
    static constexpr int kBoss = 7001;

    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }
    /// Far from everyone who lives on the map.
    void goToEmptyPlace() { server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})"); }
    // Everyone stands on row 8 like the player, so x alone sets the distance: x = 12 is 4 cells
    // away.
    void appear(int id, const char* kind, const char* name, int x) {
        push("SM_APPEAR",
             fmt::format(R"({{"ObjID": {}, "Type": "{}", "Name": "{}", "GridPos": {{"x": {}, "y": 8}}}})", id,
                         kind, name, x));
    }
    // Returns the selection one second after the request; 0 means that nobody is selected.
    int64_t switchTarget() {
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_KIV_UNIT_SWITCH);
        wait(1);
        return player().getCurSelectedObj();
    }
};

TEST_F(Targets, TheSearchStaysAroundAChosenPlayerButNotAroundAMonster) {
    goToEmptyPlace();
    appear(501, "Player", "甲", 12);
    // At x = 17 he is 9 cells from the player, one too many for the 8 that the message names, so
    // the selection stays on 501.
    appear(502, "Player", "乙", 17);
    appear(503, "Monster", "狼", 3);
    player().setCurSelectedObj(503);
    EXPECT_EQ(switchTarget(), 501);
    EXPECT_EQ(switchTarget(), 501);
    EXPECT_TRUE(showsText("自己8格范围内无可切换玩家目标"));
    // Appearing again under the same id moves him to 6 cells from the player, within reach.
    appear(502, "Player", "乙", 14);
    EXPECT_EQ(switchTarget(), 502);
}

TEST_F(Targets, TheAttackModeSparesTheInnocentAndTheGuild) {
    goToEmptyPlace();
    // The part of the name after the bar is the guild, which the guild mode below compares with
    // the player's.
    appear(501, "Player", "甲|听雪楼", 12);
    player().switchAttackMode(AttackMode::ATTACKMODE_PK);
    settle();
    EXPECT_EQ(switchTarget(), 0);
    EXPECT_TRUE(showsText("目标5*5范围内无红黄名玩家！"));
    push("SM_INTVALUE_CHANGED", R"({"ObjID": 501, "Type": "INTVALUE_PKSTATE", "Value": 3})");
    EXPECT_EQ(switchTarget(), 501);

    tap("Button_Close");
    player().switchAttackMode(AttackMode::ATTACKMODE_GUILD);
    server(R"({"attr": {"STRVALUE_GUILDNAME": "听雪楼"}})");
    EXPECT_EQ(switchTarget(), 0);
    // Leaving the guild makes him a target again.
    push("SM_STRVALUE_CHANGED", R"({"ObjID": 501, "Type": "STRVALUE_GUILDNAME", "String": ""})");
    EXPECT_EQ(switchTarget(), 501);
}

TEST_F(Targets, ABossesHealthIsShownBarByBar) {
    goTo("target/boss");
    // The maximum is split into five bars. 790 of 1000 is three full bars of 200 and 190 of the
    // fourth: x4 at 95 percent. 200 is one full bar, not an empty second. Below zero counts as
    // zero, and a maximum of 0 shows full health.
    const struct {
        int health, maxHealth;
        const char* state;
        float percent;
    } cases[] = {{1000, 1000, "x5", 100}, {790, 1000, "x4", 95}, {200, 1000, "x1", 100},
                 {0, 1000, "x1", 0},      {-1, 1000, "x1", 0},   {5, 0, "x5", 100}};
    for (const auto& each : cases) {
        push("SM_HPCHANGED",
             Json::object({{"ObjID", kBoss}, {"HP", each.health}, {"MaxHP", each.maxHealth}}));
        EXPECT_EQ(text("lab_state"), each.state) << each.health;
        EXPECT_FLOAT_EQ(find<ProgressBar>("panel_blood/LoadingBar_Blood").getPercent(), each.percent);
    }
}

TEST_F(Targets, AReplyAboutAnotherMonsterDoesNotKeepTheGoToBoxOpen) {
    goTo("target/boss");
    push("MODULE_ID_UI FUN_QUERY_MON_PLUS_INFO", R"({"monname": "野狼", "linktext": "别处"})");
    EXPECT_TRUE(showsText("它的老巢"));
    // The other monster's reply must not stop the box from closing by itself.
    wait(10);
    EXPECT_FALSE(isShown("panel_goto"));
}

}  // namespace
