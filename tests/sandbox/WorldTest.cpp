#include <filesystem>

#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

/// What several screens show of the advanced character's world agrees, and its times are moments.
class World : public SandboxTest {
protected:
    /// Every area of the project's, as `./run` has them.
    void startWhole(double startTime = kStartTime) {
        std::vector<std::string> areas;
        for (const auto& file : std::filesystem::directory_iterator(options_.scenarioDir)) {
            const std::string name = file.path().stem().string();
            if (name != "base" && name != "newcomer" && name != "services") areas.push_back(name);
        }
        start("{}", areas, startTime);
    }

    /// The mail of that title, opened.
    Json mailTitled(std::string_view title) {
        const Json list = ask("MODULE_ID_MAILBOX FUNC_SEND_MAILLIST")["MODULE_ID_MAILBOX FUNC_SEND_MAILLIST"];
        const Json heading = list.findBy("Title", title);
        return ask(
            "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL",
            Json::object({{"mailid", heading["MailID"]}}))["MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL"];
    }

    /// Leaves and comes back with the same character.
    Json enterAgain() {
        logIn(backend().accounts.issueToken(backend().accounts.guestOf("device")));
        return ask("CM_SELECTCHR", R"({"SelectCharInfo": "燕归"})");
    }
};

TEST_F(World, TheArenasRankMailNamesTheRankThatTheArenaShows) {
    startWhole();
    enter();
    const Json arena =
        ask("MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVPINFO")["MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVPINFO"];
    const Json mail = mailTitled("竞技场周榜奖励");
    EXPECT_NE(mail["Msg"].asText().find(fmt::format("第{}名", arena["MyRankID"].asInt())), std::string::npos)
        << mail["Msg"].asText();
}

TEST_F(World, EverySignInTargetCountsTheSignInsOfTheRewardCentre) {
    startWhole();
    enter();
    const auto signTarget = [this] {
        const Json chains = ask(
            "MODULE_ID_OFFICIAL_POSITION_TASK FUN_CHG_INFO")["MODULE_ID_OFFICIAL_POSITION_TASK FUN_CHG_INFO"];
        return chains.findBy("groupid", 3)["curtask"]["curvalue"].asInt();
    };
    const auto signed_ = [this] {
        return ask("MODULE_ID_SIGN Return_ChangeData")["MODULE_ID_SIGN Return_ChangeData"]["curday"].asInt();
    };
    EXPECT_EQ(signed_(), 5);
    EXPECT_EQ(signTarget(), 5);
    EXPECT_EQ(valueOf("openServer.osCurrent.sign"), 5);
    ask("MODULE_ID_SIGN Get_Reward");
    EXPECT_EQ(signed_(), 6);
    EXPECT_EQ(signTarget(), 6);
}

// Whatever day the servers start on, the limited events run from that day, and the dates agree with the
// countdown to their end.
TEST_F(World, TheLimitedEventsAreDatedFromTheDayTheyAreFirstSeen) {
    constexpr double kThirtiethOfDecember = 1798603200;  // 2026-12-30 12:00 in the realm's zone
    startWhole(kThirtiethOfDecember);
    enter();
    const std::string ranking =
        ask("MODULE_ID_AREA_ORDER FUN_BASE_INFO")["MODULE_ID_AREA_ORDER FUN_BASE_INFO"]["timeDesc"].asText();
    EXPECT_NE(ranking.find("12月30日 12:00 - 1月2日 13:01"), std::string::npos) << ranking;
    const std::string flowers =
        ask("MODULE_ID_ACTIVITY_FLOWER FUN_BASE_INFO")["MODULE_ID_ACTIVITY_FLOWER FUN_BASE_INFO"]["timeDesc"]
            .asText();
    EXPECT_NE(flowers.find("12月30日 - 1月2日"), std::string::npos) << flowers;
    const std::string snow = valueOf("offers.snowBase.timeDesc").asText();
    EXPECT_NE(snow.find("12月24日 - 1月3日"), std::string::npos) << snow;
}

TEST_F(World, ACountdownResumesAfterALoginWhereItWas) {
    startWhole();
    enter();
    const auto left = [this] {
        const Json changes =
            ask("MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO")["MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO"];
        return changes[0].findBy("ListItemID", 118)["lefttime"].asInt();
    };
    const int first = left();
    EXPECT_GT(first, 600);
    servers_->advance(300);
    enterAgain();
    EXPECT_EQ(left(), first - 300);
}

}  // namespace
}  // namespace sandbox
