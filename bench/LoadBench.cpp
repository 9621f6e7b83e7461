/*
 * Drives the client through long chat, guild, trading, mail and ranking lists and reports the time
 * of each frame, and apart from that measures how resident memory grows as windows are opened and
 * closed. A list benchmark makes a FrameTimes at the start of its round; it listens to the
 * runtime's stepped signal, so the steps that follow are recorded without further calls. The round
 * then shows a window, drags its list, queues replies on the game link and ends with report, which
 * fills the counters and prints a line. The counters carry the result, more than the framework's
 * own time for the single iteration.
 */
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <ctime>
#include <fstream>

#include "app/Features.h"
#include "app/views/social/roleChat/ChatView.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "protocol/FrameID.h"
#include "protocol/Members.h"
#include "protocol/PanelID.h"
#include "protocol/SocialEnums.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

// Full lists opened, scrolled both ways and updated by a reply, each frame timed on its own.

namespace {

// A frame counts as over only when it takes longer than this; one of exactly 16 ms does not.
constexpr double kFrameBudgetMilliseconds = 16;
constexpr Vec2 kScroll{0, 360};

// Processor time of the whole process, not time on the wall: sleeping or waiting for a core adds
// nothing, while work on other threads of the process does. With CLOCKS_PER_SEC at 1,000,000,
// 50,000 ticks give 50 ms.
double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Draws after each step and keeps each frame's time: its input, step and vertices.
class FrameTimes : public Owner {
public:
    // Recording starts with construction, so whatever was prepared before the object was made
    // stays out of the figures.
    FrameTimes() { Runtime::current().stepped.connect(*this, guarded(&FrameTimes::endFrame)); }

    void report(benchmark::State& state, std::string_view what) {
        // Has to come first: back() and the median's index below need at least one element.
        if (times_.empty()) return state.SkipWithError("no frame was drawn");
        std::vector<double> sorted = times_;
        std::ranges::sort(sorted);
        // For an even number of frames this is the upper of the two middle values: with 60 frames,
        // index 30 of the sorted copy.
        const double worst = sorted.back(), median = sorted[sorted.size() / 2];
        state.counters["worst_ms"] = worst;
        state.counters["median_ms"] = median;
        state.counters["frames"] = static_cast<double>(sorted.size());
        // Frames over the budget only raise this counter; they do not fail the run.
        state.counters["over_16ms"] = static_cast<double>(
            std::ranges::count_if(sorted, [](double time) { return time > kFrameBudgetMilliseconds; }));
        state.SetLabel(fmt::format("target: no frame over {} ms", kFrameBudgetMilliseconds));
        fmt::print("  {:<52} worst {:6.2f} ms, median {:5.2f} ms over {} frames\n", what, worst, median,
                   sorted.size());
    }

private:
    // The drawing has to come before the clock is read, or its cost would fall into the next
    // frame.
    void endFrame() {
        OffScreen::getInstance().drawToNothing();
        // The new mark replaces the old one in a single reading, so no time is lost between
        // frames. With began_ at 100 and the clock at 112 after drawing, began is 100, began_
        // becomes 112 and 12 is recorded.
        const double began = std::exchange(began_, processorMilliseconds());
        times_.push_back(began_ - began);
    }

    // The first frame is counted from here, so it includes the work done between making the object
    // and the end of the first draw, such as the call that opens a window.
    double began_ = processorMilliseconds();
    std::vector<double> times_;
};

/// Queues the reply on the game link, so that a timed frame reads and applies it.
void queue(Player& player, std::string_view name, const Json& content) {
    // Parsing happens at the call, not in the step that reads the reply. Inside a round it lies
    // between two draws, so it counts towards the next frame, as does the building of the JSON.
    const auto reply = sandbox::Outgoing::parse(name, content);
    player.servers().session().send(reply.id, reply.message);
}

// Two drags one way and one back, so the list ends up one drag away from its start unless it hits
// an end.
void scrollBothWays(Player& player, std::string_view list) {
    player.drag(list, kScroll);
    player.drag(list, kScroll);
    player.drag(list, kScroll * -1);
}

// The chat benchmark takes these in turn by index modulo six: its line i = 8 goes to index 2,
// MSGTYPE_GROUP.
constexpr const char* kChannels[] = {"MSGTYPE_HORN",    "MSGTYPE_GUILD",  "MSGTYPE_GROUP",
                                     "MSGTYPE_WHISPER", "MSGTYPE_SERVER", "MSGTYPE_SAY"};

void say(Player& player, const char* kind, int number) {
    // Server lines carry an empty sender. The string_view makes the comparison one of characters;
    // two plain pointers would be compared by address.
    queue(player, "SM_TEXTMESSAGE",
          Json::object({{"Type", kind},
                        {"MsgSender", kind == std::string_view("MSGTYPE_SERVER") ? "" : "青衫客"},
                        {"MsgContent", fmt::format("第{}句：有人组队打贼首黑风吗？#012", number)}}));
}

/// 500 lines in each channel, the window opened over them, its world list scrolled, and a line a frame for a
/// second.
void ChatOfFiveHundredLinesEach(benchmark::State& state) {
    Player player;
    player.wait(2.5);  // past the server's greetings
    // Puts in 3,000 lines, six to a step, before FrameTimes exists, so filling the channels is not
    // timed.
    for (int i = 0; i < 500; ++i) {
        for (const char* kind : kChannels) say(player, kind, i);
        player.step();
    }
    player.settle();
    for ([[maybe_unused]] auto round : state) {
        const auto frames = make<FrameTimes>();
        ChatView::getInstance()->setVisible(true);
        player.settle();
        player.tap("CheckBox_2");
        scrollBothWays(player, "ListView_2");
        // The numbering goes on from the lines above, 500 to 559, and each of the six channels
        // gets ten of them.
        for (int i = 0; i < 60; ++i) {
            say(player, kChannels[i % std::size(kChannels)], 500 + i);
            player.step();
        }
        frames->report(state, "chat: 6 x 500 lines");
    }
}

Json guildOp(GuildOpCode op, Json fields) {
    fields.set("OpID", static_cast<int>(op));
    fields.set("Res", static_cast<int>(GuildOpResCode::RES_SUCCESS));
    return fields;
}

// The round shifts only level and online state; names, order, sex and job stay. The second reply
// therefore updates the same people: member 0 goes from level 30 and online in round 0 to level 31
// and offline in round 1.
Json guildMembers(int count, int round) {
    Json members = Json::array();
    for (int i = 0; i < count; ++i) {
        members.push(Json::object({{"PlayerName", fmt::format("同袍{}", i)},
                                   {"Sex", 1 + i % 2},
                                   {"Job", 1 + i % 3},
                                   {"Level", 30 + (i + round) % 50},
                                   {"IsOnline", (i + round) % 3 == 0},
                                   {"LastLoginDate", 60 * i},
                                   {"TitleID", i == 0 ? 3 : 1}}));
    }
    return guildOp(GuildOpCode::GOP_GET_MEMBER, Json::object({{"GuildMemberInfoVec", members}}));
}

// Here the round shifts the names while the levels stay with the position. Going from round 0 to 7
// drops the first seven names, adds seven at the end and keeps 93, and the name numbered 7 goes
// from level 27 to 20.
Json joinRequests(int count, int round) {
    Json requests = Json::array();
    for (int i = 0; i < count; ++i)
        requests.push(
            Json::object({{"PlayerName", fmt::format("游侠{}", i + round)}, {"Level", 20 + i % 60}}));
    return guildOp(GuildOpCode::GOP_GET_RECRUIT, Json::object({{"RecruitPlayerInfoVec", requests}}));
}

void openGuild(Player& player, std::optional<RelateFrameID> frame) {
    Json request = Json::object();
    if (frame) request.set("frameID", static_cast<int>(*frame));
    player.open(PanelID::GuildView, request);
}

/// A guild of 200 members and 100 join requests: each page opened, scrolled and updated by a reply.
void GuildOfTwoHundredWithAHundredRequests(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_GUILD_OP");
    for ([[maybe_unused]] auto round : state) {
        const auto frames = make<FrameTimes>();
        openGuild(player, {});
        // Queued after the opening call, so the members arrive while the window is already up; the
        // wait supplies the frames that read and draw them.
        queue(player, "SM_GUILD_OP_RESULT", guildMembers(200, 0));
        player.wait(0.3);
        if (!player.isShown("list_memberList")) return state.SkipWithError("the members were not listed");
        scrollBothWays(player, "list_memberList");
        queue(player, "SM_GUILD_OP_RESULT", guildMembers(200, 1));
        player.wait(0.3);
        // The members page is closed before the window is opened again at the requests. Both
        // halves feed the same FrameTimes, so the report covers them together.
        player.closeAll();

        openGuild(player, RelateFrameID::MemberApplyID);
        queue(player, "SM_GUILD_OP_RESULT", joinRequests(100, 0));
        player.wait(0.3);
        if (!player.isShown("list_memberApply")) return state.SkipWithError("the requests were not listed");
        scrollBothWays(player, "list_memberApply");
        queue(player, "SM_GUILD_OP_RESULT", joinRequests(100, 7));
        player.wait(0.3);
        player.closeAll();
        frames->report(state, "guild: 200 members, 100 requests");
    }
}

// Between two calls only the prices differ: deal 900000 costs 100 in the first answer and 200 in
// the second. Sellers repeat every 37 rows and goods every ten.
Json listings(int count, int firstPrice) {
    constexpr int kGoods[] = {27401, 27404, 27405, 26311, 25221, 406, 137, 242, 101, 122};
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        list.push(Json::object({{"DealIdx", 900000 + i},
                                {"SellerName", fmt::format("踏雪{}", i % 37)},
                                {"YbPrice", firstPrice + i},
                                {"ItemInfo", Json::object({{"ItemID", kGoods[i % std::size(kGoods)]},
                                                           {"PileCount", 1 + i % 5}})},
                                {"TradingStatus", 3600 + 7 * i}}));
    }
    return Json::object({{"ConsignTradingList", list}});
}

/// The trading house's buy page with 1,000 listings, scrolled, and a new search's answer.
void TradingHouseOfAThousandListings(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_SEARCH_TRADING");
    for ([[maybe_unused]] auto round : state) {
        const auto frames = make<FrameTimes>();
        player.open(PanelID::AuctionPanel);
        queue(player, "SM_ACK_SEARCH_TRADING", listings(1000, 100));
        player.wait(0.3);
        // Asks for the first cell and not just for the list, which could be shown without a single
        // row.
        if (!player.isShown("ListView_body/cell_0"))
            return state.SkipWithError("the listings were not drawn");
        scrollBothWays(player, "ListView_body");
        queue(player, "SM_ACK_SEARCH_TRADING", listings(1000, 200));
        player.wait(0.3);
        player.closeAll();
        frames->report(state, "trading house: 1,000 listings");
    }
}

constexpr const char* kMailList = "MODULE_ID_MAILBOX FUNC_SEND_MAILLIST";
constexpr const char* kSingleMail = "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL";

// The flags repeat every six IDs: mail 6 is read and has a prize, mail 2 is unread and has one,
// mail 3 is read and has none. A higher ID also means a later sending time.
Json mail(int id) {
    return Json::object({{"MailID", id},
                         {"SendTime", 1700000000 + id},
                         {"Title", fmt::format("第{}封：演武场周榜奖励", id)},
                         {"Sender", "演武场"},
                         {"HaveRead", id % 3 == 0},
                         {"HavePrize", id % 2 == 0},
                         {"Msg", "恭喜您在本周演武场中名列前茅，奖励如下。"},
                         {"PrizeInfo", "141:5000:0|191:1:1|"}});
}

/// A mailbox of 200 mails opened, scrolled, and its list and one mail sent again.
void MailboxOfTwoHundred(benchmark::State& state) {
    Player player;
    player.answer(kSingleMail);
    Json mails = Json::array();
    for (int id = 1; id <= 200; ++id) mails.push(mail(id));
    for ([[maybe_unused]] auto round : state) {
        const auto frames = make<FrameTimes>();
        // Unlike the guild and trading replies, the list is sent and settled before the window
        // opens, though these frames are timed as well.
        queue(player, kMailList, mails);
        player.settle();
        player.open(PanelID::MailBoxPanel);
        player.wait(0.3);
        if (!player.isShown("table_mails")) return state.SkipWithError("the mailbox did not open");
        scrollBothWays(player, "table_mails");
        // This mail and the list after it have the same content as the first time, so what is
        // measured is the handling of a repeated reply, not of new data.
        queue(player, kSingleMail, mail(2));
        player.wait(0.2);
        queue(player, kMailList, mails);
        player.wait(0.2);
        player.closeAll();
        frames->report(state, "mailbox: 200 mails");
    }
}

// The version is added to every value, so a newer one raises all rows alike and never changes
// their order: place 1 has 900000 in version 1 and 900001 in version 2. Every fourth place has no
// guild name.
Json rankRows(int version) {
    Json rows = Json::array();
    for (int place = 1; place <= 100; ++place) {
        rows.push(Json::object({{"RankIndex", place},
                                {"CharName", fmt::format("云游客{}", place)},
                                {"Job", 1 + place % 3},
                                {"GuildName", place % 4 ? "听雪楼" : ""},
                                {"RankValue", 900000 - place + version},
                                {"ValueName", fmt::format("{}", 900000 - place + version)}}));
    }
    return Json::object({{"RankType", 5}, {"RankVersion", version}, {"RankInfoVec", rows}});
}

/// A ranking of 100 rows opened, scrolled, and answered again with a newer version.
void RankingOfAHundredRows(benchmark::State& state) {
    Player player;
    // The id 5 announced here is the RankType that rankRows puts in its replies; the two must stay
    // equal.
    player.push("MODULE_ID_UI FUN_PLAYE_SORT_LIST", Json::parse(R"([[{"id": 5, "name": "战力榜"}], []])"));
    player.answer("CM_RANKING_QUERY",
                  Json::object({{"send", Json::array({"SM_RANKING_QUERY", rankRows(1)})}}));
    for ([[maybe_unused]] auto round : state) {
        const auto frames = make<FrameTimes>();
        player.open(PanelID::LeaderBoardPanel);
        player.wait(0.3);
        if (!player.showsText("云游客1")) return state.SkipWithError("no rows shown");
        scrollBothWays(player, "node_rows");
        queue(player, "SM_RANKING_QUERY", rankRows(2));
        player.wait(0.3);
        player.closeAll();
        frames->report(state, "ranking: 100 rows");
    }
}

// Linux gives this figure in kB. For a line with 204800 kB, substr drops the label, stod skips the
// blanks and stops before the unit, and the result is 200. If the file cannot be opened or has no
// such line, the result is 0.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The resident memory in the world, and after every window that has an opener was opened and closed once.
void MemoryAfterEveryWindow(benchmark::State& state) {
    Player player;
    player.wait(2);
    for ([[maybe_unused]] auto round : state) {
        const double inWorld = residentMegabytes();
        int windows = 0;
        // Goes through every named PanelID; those without an opener are passed over and not
        // counted.
        for (const protocol::NamedValue& number : protocol::membersOf(nameTable(PanelID{}))) {
            const Features::Opener open = Features::getInstance().opener(static_cast<PanelID>(number.value));
            if (!open) continue;
            // Counted before the opening, so the figure tells how many openers were tried.
            ++windows;
            protect([&] {
                open({});
                player.wait(0.5);
            });
            // Each window is closed before the next one opens, so the final reading is taken with
            // none meant to be open.
            player.closeAll();
            player.wait(0.2);
        }
        const double after = residentMegabytes();
        state.counters["world_MB"] = inWorld;
        state.counters["after_MB"] = after;
        // The heap may keep pages that were freed, so this growth is not the same as memory still
        // in use.
        state.counters["growth_MB"] = after - inWorld;
        state.counters["windows"] = windows;
        state.SetLabel("target: at most 10 MB of growth");
        fmt::print("  resident {:.0f} MB in the world, {:.0f} MB after {} windows opened and closed once\n",
                   inWorld, after, windows);
    }
}

// Registered ahead of the list benchmarks: in a shared process, heap pages left behind by them
// would raise the starting figure and hide growth.
BENCHMARK(MemoryAfterEveryWindow)->Iterations(1)->Unit(benchmark::kSecond);
// Counters are assigned, not summed, so with more than one iteration only the last round's figures
// would remain.
BENCHMARK(ChatOfFiveHundredLinesEach)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GuildOfTwoHundredWithAHundredRequests)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TradingHouseOfAThousandListings)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MailboxOfTwoHundred)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RankingOfAHundredRows)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
