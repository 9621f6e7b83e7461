/*
 * Compares what different messages say about the same fact, such as a rank, a count, a date, a
 * guild or a person. Each test starts the servers with every scenario file, enters a character,
 * asks for two or more screens and holds their fields against each other or against values read
 * with valueOf. Where one name can arrive several times, the raw output is decoded with everyOf,
 * because ask keeps only the last message of a name. Clocks move by advance, so countdowns can be
 * checked to the second.
 */
#include <filesystem>

#include "protocol/SocialEnums.h"
#include "protocol/messages/World.h"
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
            // start() adds these three itself, so listing them here would load them twice.
            if (name != "base" && name != "newcomer" && name != "services") areas.push_back(name);
        }
        start("{}", areas, startTime);
    }

    /// The mail of that title, opened.
    Json mailTitled(std::string_view title) {
        // The list gives only the headings, so the mail's id is looked up by title first and the
        // mail is then opened by that id.
        const Json list = ask("MODULE_ID_MAILBOX FUNC_SEND_MAILLIST")["MODULE_ID_MAILBOX FUNC_SEND_MAILLIST"];
        const Json heading = list.findBy("Title", title);
        return ask(
            "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL",
            Json::object({{"mailid", heading["MailID"]}}))["MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL"];
    }

    /// Every message of that name in `bytes`, in order.
    static std::vector<Json> everyOf(std::string_view bytes, ServerMsgID id) {
        // Needed for answers sent in pages and for the burst on entering, of which messagesIn
        // would keep one message per name.
        protocol::FrameDecoder<ServerMsgID> decoder;
        decoder.feed(bytes);
        std::vector<Json> heard;
        while (const auto frame = decoder.next()) {
            if (frame->id == id) heard.push_back(frame->message->toJson());
        }
        return heard;
    }

    /// Leaves and comes back with the same character.
    Json enterAgain() {
        // A new token for the same guest leads to the same account, and no character is created
        // this time. The new link replaces the old one in link_.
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
    // The characters around the number are part of the search, so rank 2 is not found inside
    // "第12名".
    EXPECT_NE(mail["Msg"].asText().find(fmt::format("第{}名", arena["MyRankID"].asInt())), std::string::npos)
        << mail["Msg"].asText();
}

TEST_F(World, EverySignInTargetCountsTheSignInsOfTheRewardCentre) {
    startWhole();
    enter();
    // Both helpers ask the server anew on each call, so the values after the claim are not left
    // over from before it.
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
    // The answer is not needed here, only its effect: both screens must move from 5 to 6 together.
    ask("MODULE_ID_SIGN Get_Reward");
    EXPECT_EQ(signed_(), 6);
    EXPECT_EQ(signTarget(), 6);
}

// Whatever day the servers start on, the limited events run from that day, and the dates agree with the
// countdown to their end.
TEST_F(World, TheLimitedEventsAreDatedFromTheDayTheyAreFirstSeen) {
    // So close to the end of the year, each span has to cross into January, which shows up dates
    // that are built by adding to the day or month alone.
    constexpr double kThirtiethOfDecember = 1798603200;  // 2026-12-30 12:00 in the realm's zone
    startWhole(kThirtiethOfDecember);
    enter();
    const std::string ranking =
        ask("MODULE_ID_AREA_ORDER FUN_BASE_INFO")["MODULE_ID_AREA_ORDER FUN_BASE_INFO"]["timeDesc"].asText();
    // The end lies 3 days, 1 hour and 1 minute after the start of the servers.
    EXPECT_NE(ranking.find("12月30日 12:00 - 1月2日 13:01"), std::string::npos) << ranking;
    const std::string flowers =
        ask("MODULE_ID_ACTIVITY_FLOWER FUN_BASE_INFO")["MODULE_ID_ACTIVITY_FLOWER FUN_BASE_INFO"]["timeDesc"]
            .asText();
    EXPECT_NE(flowers.find("12月30日 - 1月2日"), std::string::npos) << flowers;
    const std::string snow = valueOf("offers.snowBase.timeDesc").asText();
    // This event is already under way: its span opens six days before the servers start and closes
    // four days after.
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
    // Leaves room for the 300 seconds below, so the countdown cannot reach its end during the
    // test.
    EXPECT_GT(first, 600);
    servers_->advance(300);
    enterAgain();
    // The time spent between the two logins counts too: the countdown neither restarts nor stands
    // still.
    EXPECT_EQ(left(), first - 300);

    // A boss that comes at set hours counts down to the next of them: 14:00, from 12:05 and a little.
    const int boss = ask("MODULE_ID_ACTIVITY_BOSSTIMER SEND_CHANGEINFO",
                         R"({"ID": 2})")["MODULE_ID_ACTIVITY_BOSSTIMER SEND_CHANGEINFO"]["LeftSeconds"]
                         .asInt();
    // The start time is noon, so 14:00 is 7200 seconds after it, and with 300 seconds gone 6900
    // are left. The clock is read instead of assuming 300, so any further time that has passed is
    // counted.
    const int sinceStart = static_cast<int>(servers_->now() - kStartTime);
    EXPECT_EQ(boss, 2 * 3600 - sinceStart);
}

// A request that the server made is the only one that an answer can settle, and an answer to any other is
// told so rather than dropped.
TEST_F(World, OnlyARequestThatWasMadeIsAgreedTo) {
    startWhole();
    enter();
    const auto answer = [this](FriendOpCode op, const char* name) {
        return ask("CM_FRIEND_OP", Json::object({{"OpID", static_cast<int>(op)}, {"OpName", name}}));
    };
    // No request is open yet, so the answer must be the text that says it has lapsed.
    EXPECT_EQ(answer(FriendOpCode::FOP_ADD_FRIEND, "听风客")["SM_TEXTMESSAGE"]["MsgContent"],
              "该好友申请已失效");

    // Plays the server's side of the request. What apply causes is not returned, so it has to be
    // taken from the link, which also keeps it out of the next answer.
    apply(R"({"run": "@askFriend", "with": {"name": "听风客"}})");
    EXPECT_EQ(messagesIn(link_->takeOutput())["SM_FRIEND_OP_RESULT"]["OpID"], FriendOpCode::FOP_REQ_ADD);
    const Json agreed = answer(FriendOpCode::FOP_ADD_FRIEND, "听风客")["SM_FRIEND_OP_RESULT"];
    EXPECT_EQ(agreed["OpID"], FriendOpCode::FOP_ADD_FRIEND);
    EXPECT_EQ(agreed["RoleInfoVec"][0]["RoleLevel"], 55);
    // The first agreement used the request up, so the same answer now meets the same refusal as at
    // the start.
    EXPECT_EQ(answer(FriendOpCode::FOP_ADD_FRIEND, "听风客")["SM_TEXTMESSAGE"]["MsgContent"],
              "该好友申请已失效");
}

// The character's row of a ranking shows his own level, combat score and guild, at the place that the ranking
// gives him, and the arena's ranking names whom the arena names at each place.
TEST_F(World, TheCharactersRowOfARankingIsHisOwn) {
    startWhole();
    enter();
    // Type 1 ranks by level and type 5 by combat score.
    for (const int type : {1, 5}) {
        const Json ranking = ask("CM_RANKING_QUERY", Json::object({{"RankType", type}, {"RankVersion", 0}}));
        const int place = ranking["SM_RANKING_QUERY_SELF"]["RankIdx"].asInt();
        // Places count from 1 and rows from 0. A place of 0 would mean row -1, so the test stops
        // here instead of going on.
        ASSERT_GT(place, 0) << type;
        const Json rows = ranking["SM_RANKING_QUERY"]["RankInfoVec"];
        const Json own = rows[place - 1];
        EXPECT_EQ(own["CharName"], "燕归");
        EXPECT_EQ(own["RankValue"].asInt(), valueOf(type == 1 ? "level" : "combatScore").asInt()) << type;
        EXPECT_EQ(own["GuildName"], "听雪楼");
        // Only the two ends are compared with his own value, which catches a list sorted the wrong
        // way round. The last value must be above 0, so the list may not be padded with empty
        // rows.
        EXPECT_GE(rows[0]["RankValue"].asInt(), own["RankValue"].asInt());
        EXPECT_LE(rows[rows.size() - 1]["RankValue"].asInt(), own["RankValue"].asInt());
        EXPECT_GT(rows[rows.size() - 1]["RankValue"].asInt(), 0);
    }
    const Json arena =
        ask("MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVPINFO")["MODULE_ID_PVP_RANKING FUNC_ID_SHOW_PVPINFO"];
    const Json ladder =
        ask("CM_RANKING_QUERY", R"({"RankType": 6, "RankVersion": 0})")["SM_RANKING_QUERY"]["RankInfoVec"];
    // Type 6 is the arena's own ranking, so the place shown in the arena must lead to the same
    // name in it.
    EXPECT_EQ(ladder[arena["MyRankID"].asInt() - 1]["CharName"], "燕归");
    for (const Json& rival : arena["PlayerList"])
        EXPECT_EQ(ladder[rival["RankID"].asInt() - 1]["CharName"], rival["Name"]) << rival["RankID"].asInt();
}

// A guild has the one chief and size of the realm's guild list on every screen that names it.
TEST_F(World, EveryListOfGuildsAgreesWithTheGuildList) {
    startWhole();
    enter();
    // Sent without ask because the list arrives in several messages of one name, and ask would
    // give only the last page.
    link_->receive(frameOf("CM_GUILD_OP", Json::parse(R"({"OpID": "GOP_GET_ALL_GUILD_INFO"})")));
    std::map<std::string, std::pair<std::string, int>> realm;
    for (const Json& page : everyOf(link_->takeOutput(), ServerMsgID::SM_GUILD_OP_RESULT)) {
        for (const Json& guild : page["GuildInfoVec"])
            realm[guild["GuildName"].asText()] = {guild["ChiefName"].asText(),
                                                  guild["GuildMemberCnt"].asInt()};
    }
    // Looking up a missing name in the map adds an empty entry, which fails this comparison. The
    // loops below that call contains() do so before the lookup for the same reason.
    ASSERT_EQ(realm["听雪楼"], (std::pair<std::string, int>{"燕归", 33}));
    for (const Json& guild : valueOf("guildFight.pfListed")) {
        const std::string name = guild["GuildName"].asText();
        ASSERT_TRUE(realm.contains(name)) << name;
        EXPECT_EQ(realm[name], (std::pair{guild["MasterName"].asText(), guild["MemberCount"].asInt()}))
            << name;
    }
    // There is no contains() here: an unknown guild gives an empty chief, which does not match a
    // master who is named.
    for (const Json& pair : valueOf("guildFight.pfPairs")) {
        EXPECT_EQ(realm[pair["one"].asText()].first, pair["oneMaster"]);
        EXPECT_EQ(realm[pair["two"].asText()].first, pair["twoMaster"]);
    }
    for (const Json& guild : valueOf("activities.warGuilds")) {
        const std::string name = guild["guildname"].asText();
        ASSERT_TRUE(realm.contains(name)) << name;
        EXPECT_EQ(realm[name].first, guild["mastername"]) << name;
    }
    const std::string castle = valueOf("activities.cityWar.VLGGuildChief").asText();
    // The chief's text may carry more after a bar, so "燕归|x" is cut to "燕归". Without a bar find
    // gives npos and the whole text is compared.
    EXPECT_EQ(realm[valueOf("activities.cityWar.VLGGuildName").asText()].first,
              castle.substr(0, castle.find('|')));
}

// What one screen says of one person. An unset guild means that the screen does not show it, while
// an empty text is a guild shown as empty and is compared like any other.
struct Sighting {
    std::string where;
    int level, job, sex;
    std::optional<std::string> guild;  // where the screen shows it
};

// Someone of the realm has one level, job and sex on every screen that shows him, and one guild.
TEST_F(World, EveryScreenDescribesSomeoneAlike) {
    startWhole();
    // These are the steps of enter(), written out because the raw output of the last one is
    // needed: many units appear in it under a single message name.
    logIn(backend().accounts.issueToken(backend().accounts.guestOf("device")));
    ask("CM_DB_CREATECHR", R"({"CreateCharInfo": "燕归/1/1"})");
    link_->receive(frameOf("CM_SELECTCHR", Json::parse(R"({"SelectCharInfo": "燕归"})")));
    const std::string entering = link_->takeOutput();

    std::map<std::string, std::vector<Sighting>> seen;
    // Files a sighting under the person's name. Job and sex become plain numbers here, so they can
    // be compared and printed together.
    const auto note = [&seen](std::string where, const std::string& name, const Json& level, const Json& job,
                              const Json& sex, std::optional<std::string> guild) {
        seen[name].push_back({std::move(where), level.asInt(), static_cast<int>(job.as<Job>()),
                              static_cast<int>(sex.as<Sex>()), std::move(guild)});
    };
    const Json members =
        ask("CM_GUILD_OP",
            R"({"OpID": "GOP_GET_MEMBER", "Param": 0})")["SM_GUILD_OP_RESULT"]["GuildMemberInfoVec"];
    // The member list does not repeat the guild's name, so the character's own guild is filled in.
    for (const Json& member : members)
        note("guild", member["PlayerName"].asText(), member["Level"], member["Job"], member["Sex"], "听雪楼");
    for (const Json& appear : everyOf(entering, ServerMsgID::SM_APPEAR)) {
        const std::string shown = appear["Name"].asText();
        const size_t bar = shown.find('|');
        // Only players shown as "name|guild" are noted. Other units, and players without a bar,
        // give no guild to compare.
        if (appear["Type"].as<UnitKind>() != UnitKind::Player || bar == std::string::npos) continue;
        note("world", shown.substr(0, bar), appear["Level"], appear["Job"], appear["Sex"],
             shown.substr(bar + 1));
    }
    for (const Json& list : everyOf(entering, ServerMsgID::SM_FRIEND_OP_RESULT)) {
        for (const Json& role : list["RoleInfoVec"])
            note("friends", role["RoleName"].asText(), role["RoleLevel"], role["RoleJob"], role["RoleSex"],
                 {});
    }
    for (const Json& someone :
         ask("MODULE_ID_FRIEND_OPER_EXT FUNC_TJHY")["MODULE_ID_FRIEND_OPER_EXT FUNC_TJHY"]) {
        note("recommended", someone["name"].asText(), someone["level"], someone["job"], someone["sex"],
             someone["guildname"].asText());
    }
    for (const Json& room : ask("MODULE_ID_GROUPCOPY FUNC_QUERY_ROOM",
                                R"({"copyid": 1})")["MODULE_ID_GROUPCOPY FUNC_QUERY_ROOM"]) {
        const std::string name = room["name"].asText();
        // A room does not show the sex, so the one noted first is borrowed and the comparison
        // cannot fail on it. This is why the rooms come after the screens that do show it; for a
        // name not seen before, 0 is noted.
        note("rooms", name, room["level"], room["job"],
             Json(seen.contains(name) ? seen[name].front().sex : 0), {});
    }
    const Json observed = ask("CM_PLAYER_EQUIP_BYNAME", R"({"Name": "青衫客"})")["SM_PLAYER_EQUIP_CHECK"];
    // The level is borrowed in the same way. It needs an earlier sighting of him, since front()
    // has no meaning on an empty list.
    note("observed", "青衫客", seen["青衫客"].front().level, observed["Job"], observed["Sex"],
         observed["GuildName"].asText());

    for (const auto& [name, sightings] : seen) {
        // The first sighting is the measure for level, job and sex. The guild is measured by the
        // first screen that shows one, which may be a later sighting.
        const Sighting& first = sightings.front();
        std::optional<std::string> guild;
        for (const Sighting& other : sightings) {
            EXPECT_EQ(std::tie(other.level, other.job, other.sex),
                      std::tie(first.level, first.job, first.sex))
                << name << " in " << first.where << " and " << other.where;
            if (!other.guild) continue;
            if (!guild) guild = other.guild;
            EXPECT_EQ(*other.guild, *guild) << name << " in " << other.where;
        }
    }
    // One sighting is the observation just above, so at least two other screens must have shown
    // him. Without this, the loop would pass even if the screens had no one in common.
    EXPECT_GE(seen["青衫客"].size(), 3u);
    const Json ranking =
        ask("MODULE_ID_GUILD_BOSS FUN_MON_INFO", R"({"idx": 1})")["MODULE_ID_GUILD_BOSS FUN_MON_INFO"];
    // The guild boss ranking may name only people from the member list that was read at the start.
    for (const Json& row : ranking["sortinfo"])
        EXPECT_TRUE(members.findBy("PlayerName", row["name"]).present()) << row["name"].asText();
}

}  // namespace
}  // namespace sandbox
