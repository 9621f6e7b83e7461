/*
 * Plays the guild screens against the sandbox server: the paged guild list, applications,
 * founding, members, recruiting and the warehouse. Nearly everything goes through one request,
 * CM_GUILD_OP, whose OpID selects the operation, so operate builds it and result picks out the
 * usual reply. Lists carry versions that let a client skip one it already has. The tests change
 * membership and then read it back through other replies, which must agree.
 */
#include "protocol/SocialEnums.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class Guild : public SandboxTest {
protected:
    // A test that needs more scenarios calls start again before it enters.
    Guild() { start("{}", {"guild"}); }

    Json operate(std::string_view op, const Json& fields = Json::object()) {
        // The OpID is set on a clone, so the caller's object is left as it was.
        Json request = fields.clone();
        request.set("OpID", op);
        return ask("CM_GUILD_OP", request);
    }
    static Json result(const Json& answer) { return answer["SM_GUILD_OP_RESULT"]; }

    /// Every guild the list's pages carry, and the size of each page.
    std::pair<Json, std::vector<int>> listed() {
        // Reads the frames itself instead of using ask, so that pages sent under one message name
        // stay apart and their order and sizes can be checked.
        link_->receive(frameOf("CM_GUILD_OP", Json::object({{"OpID", "GOP_GET_ALL_GUILD_INFO"}})));
        protocol::FrameDecoder<ServerMsgID> decoder;
        decoder.feed(link_->takeOutput());
        Json guilds = Json::array();
        std::vector<int> pages;
        while (const auto frame = decoder.next()) {
            const Json page = frame->message->toJson()["GuildInfoVec"];
            // The size is noted before the guilds are merged, so an empty closing page still
            // leaves its 0.
            pages.push_back(page.size());
            for (const Json& guild : page) guilds.push(guild);
        }
        return {guilds, pages};
    }
};

TEST_F(Guild, TheListComesInPagesEndedByAnEmptyOneAndMarksApplications) {
    enter(kFreshRealm);
    // Names are joined with a bar, including one after the last. The third names no guild, so the
    // result seen here is the second's.
    EXPECT_EQ(
        result(operate("GOP_REQ_JOIN", Json::object({{"ContentStr", "听雪楼|烟雨楼|无名寨|"}})))["OpStr"],
        "烟雨楼")
        << "one answer for each guild there is";
    operate("GOP_CANCEL_REQ", Json::object({{"ContentStr", "烟雨楼"}}));
    const auto [guilds, pages] = listed();
    // The list holds 33 guilds, and the empty page tells the client that no more will come. Just
    // one of the two applications was cancelled, so one guild keeps its mark.
    EXPECT_EQ(pages, (std::vector<int>{10, 10, 10, 3, 0}));
    EXPECT_EQ(guilds.findBy("GuildName", "听雪楼")["Param"], GuildIsApply::applyed);
    EXPECT_EQ(guilds.findBy("GuildName", "烟雨楼")["Param"], GuildIsApply::unApplyed);
}

TEST_F(Guild, EachChangeRaisesItsListsVersionAndACurrentListIsNotSentAgain) {
    enter(kFreshRealm);
    const Json founded = operate("GOP_CREAT_GUILD");
    EXPECT_EQ(founded["SM_STRVALUE_CHANGED"]["String"], "凌云阁");
    EXPECT_EQ(founded["SM_PLAYER_GUILD_INFO"]["PowerLv"], GuildOpLimitCode::CHIEF_POWER);
    const auto versions = [this] { return result(operate("GOP_GET_VERSION_INFO"))["GuildVersionInfo"]; };
    // Param is the version the client holds. 0 brings the full list, which is kept as the return
    // value; the current version must bring RES_SAME_VERSION.
    const auto members = [this, &versions] {
        const Json reply = result(operate("GOP_GET_MEMBER", Json::object({{"Param", 0}})));
        EXPECT_EQ(
            result(operate("GOP_GET_MEMBER", Json::object({{"Param", versions()["MemberVersion"]}})))["Res"],
            GuildOpResCode::RES_SAME_VERSION);
        return reply["GuildMemberInfoVec"];
    };
    EXPECT_EQ(members().size(), 1);
    EXPECT_EQ(result(operate("GOP_GET_RECRUIT", Json::object({{"Param", 0}})))["RecruitPlayerInfoVec"].size(),
              2);

    const Json before = versions();
    operate("GOP_ADD_MEMBER_FROMREQ", Json::object({{"ContentStr", "柳如烟|"}}));
    operate("GOP_REFUSE_REQ", Json::object({{"ContentStr", "一剑寒"}}));
    // Accepting an applicant changes both lists and refusing one changes only the applicants. The
    // member version therefore rises by 1 and the recruit version by 2.
    EXPECT_EQ(versions()["MemberVersion"].asInt(), before["MemberVersion"].asInt() + 1);
    EXPECT_EQ(versions()["RecruitVersion"].asInt(), before["RecruitVersion"].asInt() + 2);
    EXPECT_TRUE(
        result(operate("GOP_GET_RECRUIT", Json::object({{"Param", 0}})))["RecruitPlayerInfoVec"].empty());

    // The text is the member's name, a bar and the title's name; the member list shows the title
    // as a number.
    operate("GOP_MOVE_MEMBER", Json::object({{"ContentStr", "柳如烟|副会长"}}));
    EXPECT_EQ(members().findBy("PlayerName", "柳如烟")["TitleID"], MemberTitleID::GUILD_MANAGER_TITLEID);
    operate("GOP_DEL_MEMBER", Json::object({{"ContentStr", "柳如烟"}}));
    EXPECT_EQ(members().size(), 1);

    const Json left = operate("GOP_LEAVE_GUILD");
    EXPECT_TRUE(left.has("SM_LEAVE_GUILD"));
    // Leaving clears the guild name shown on the player, and the member list can no longer be
    // asked for.
    EXPECT_EQ(left["SM_STRVALUE_CHANGED"]["String"], "");
    EXPECT_EQ(result(operate("GOP_GET_MEMBER", Json::object({{"Param", 0}})))["Res"],
              GuildOpResCode::RES_FAILED);
}

TEST_F(Guild, TheWarehouseIsForMembersAndTheRecruitConditionsAreKept) {
    enter(kFreshRealm);
    EXPECT_EQ(ask("CM_REQ_GUILDSTORE_PUT", R"({"RecogIDVec": [1]})")["SM_TEXTMESSAGE"]["MsgContent"],
              "你还没有加入行会");
    operate("GOP_CREAT_GUILD");
    // A new guild starts with a warrior level of 30, so the 45 read back later must come from the
    // change and not from the default.
    EXPECT_EQ(result(operate("GOP_QUERY_RECRUIT"))["RecruitWarLevel"], 30);
    // The four conditions travel in a nested object of their own, beside the operation and not as
    // its direct fields.
    operate(
        "GOP_MODIFY_RECRUIT",
        Json::object({{"ContentExStrWithGuildOpExInfo",
                       Json::object({{"WarLv", 45}, {"WizLv", 40}, {"DaoLv", 35}, {"FightScore", 9000}})}}));
    const Json conditions = result(operate("GOP_QUERY_RECRUIT"));
    EXPECT_EQ(conditions["RecruitWarLevel"], 45);
    EXPECT_EQ(conditions["FightScore"], 9000);
}

// Who leads a guild is its member list's to say, wherever the guild or someone of it is shown.
TEST_F(Guild, TheMemberListSaysWhoLeadsOnEveryScreen) {
    start("{}", {"guild", "friends", "world"});
    enter();
    // One view goes by a player's name and the other by the guild list. Both must follow the
    // member list after each change, with no copy of the leader left behind.
    const auto observed = [this] {
        return ask("CM_PLAYER_EQUIP_BYNAME", R"({"Name": "青衫客"})")["SM_PLAYER_EQUIP_CHECK"];
    };
    const auto listedChief = [this] { return listed().first.findBy("GuildName", "听雪楼")["ChiefName"]; };
    EXPECT_EQ(observed()["GuildName"], "听雪楼");
    EXPECT_EQ(observed()["GuildTitle"], GuildTitleName::TITLENAME_MEMBER) << "the character leads 听雪楼";
    EXPECT_EQ(listedChief(), "燕归");

    // Making another member chief has to change that player's title and the chief shown in the
    // list together.
    operate("GOP_MOVE_MEMBER", Json::object({{"ContentStr", "青衫客|会长"}}));
    EXPECT_EQ(observed()["GuildTitle"], GuildTitleName::TITLENAME_CHIEF);
    EXPECT_EQ(listedChief(), "青衫客");
    operate("GOP_DEL_MEMBER", Json::object({{"ContentStr", "青衫客"}}));
    EXPECT_EQ(observed()["GuildName"], "");
    EXPECT_EQ(observed()["GuildTitle"], GuildTitleName::TITLENAME_NONE);
}

}  // namespace
}  // namespace sandbox
