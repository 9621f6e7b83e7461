#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "app/Features.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "engine/scene/Director.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kMails = 1000;
constexpr const char* kTabs = "MODULE_ID_NEW_ACTIVITY_MANAGER_FREE FUNC_ID_SEND_BASECONFIG";
constexpr const char* kDots = "MODULE_ID_NEW_ACTIVITY_MANAGER_FREE FUNC_ID_SEND_CHGINFO";
constexpr const char* kMailList = "MODULE_ID_MAILBOX FUNC_SEND_MAILLIST";
constexpr const char* kSingleMail = "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL";

constexpr const char* kTabList = R"([
    {"id": 2, "desp": "每日签到"}, {"id": 1, "desp": "十五日豪礼"}, {"id": 3, "desp": "在线奖励"},
    {"id": 10, "desp": "每日活跃"}, {"id": 4, "desp": "离线经验"}, {"id": 5, "desp": "资源找回"},
    {"id": 7, "desp": "实名认证"}, {"id": 8, "desp": "绑定手机"}, {"id": 6, "desp": "礼包兑换"},
    {"id": 9, "desp": "关注公众号"}])";

/// Caches what a first visit leaves in the player model; from then on the benchmark gives the tab list, so
/// that no rule of the sandbox is timed.
void visitOnce(Player& player) {
    player.open(PanelID::NewActivityManagerFreePanel, Json::object({{"frameID", 2}}));
    player.settle();
    player.closeAll();
    player.settle();
    for (const char* request : {kTabs, kDots, "MODULE_ID_SIGN Return_ChangeData"}) player.answer(request);
}

/// From the opener's call to the first frame of the sign-in page on its thirty days, the configuration and
/// state cached as they are after a first visit. The budget is 4 milliseconds.
void RewardCentreOnThirtyDaysFirstFrame(benchmark::State& state) {
    Player player;
    visitOnce(player);
    const Json tabs = Json::parse(kTabList);
    const Features::Opener open = Features::getInstance().opener(PanelID::NewActivityManagerFreePanel);
    for ([[maybe_unused]] auto round : state) {
        open({.frameID = 2});
        state.PauseTiming();
        player.push(kTabs, tabs);
        state.ResumeTiming();
        // The page is made when its tab is first drawn.
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("day_30")) return state.SkipWithError("the thirty days were not drawn");
        player.closeAll();
        player.settle();
        player.forgetSent();
        state.ResumeTiming();
    }
    state.SetLabel("target 4 ms");
}

/// A touch on a tab whose page is built, to the next frame. The budget is 0.5 milliseconds.
void RewardCentreSwitchToABuiltTab(benchmark::State& state) {
    Player player;
    player.open(PanelID::NewActivityManagerFreePanel, Json::object({{"frameID", 3}}));
    player.settle();
    player.tap("tab_2");
    player.settle();
    if (!player.isShown("day_30")) return state.SkipWithError("the sign-in page was not built");
    const Vec2 tabs[] = {player.find("tab_3").getWorldBox().center(),
                         player.find("tab_2").getWorldBox().center()};
    Director& director = Director::getInstance();
    int round = 0;
    for ([[maybe_unused]] auto touch : state) {
        const Vec2 at = tabs[++round % 2];
        director.touch(TouchPhase::Began, 0, at);
        director.touch(TouchPhase::Ended, 0, at);
        OffScreen::getInstance().drawToNothing();
    }
    if (!player.isShown("list_rewards") || player.isShown("day_30"))
        state.SkipWithError("no tab was switched");
    state.SetLabel("target 0.5 ms");
}

Json thousandMails() {
    Json mails = Json::array();
    for (int i = 1; i <= kMails; ++i) {
        mails.push(Json::object({{"MailID", i},
                                 {"SendTime", 1700000000 + i},
                                 {"Title", fmt::format("第{}封：演武场周榜奖励", i)},
                                 {"Sender", "演武场"},
                                 {"HaveRead", i % 3 == 0},
                                 {"HavePrize", i % 2 == 0},
                                 {"Msg", "恭喜您在本周演武场中名列前茅，奖励如下。"},
                                 {"PrizeInfo", "141:5000:0|191:1:1|"}}));
    }
    return mails;
}

/// From the opener's call to the first drawn frame of a mailbox of 1,000 mails. The budget is 4
/// milliseconds.
void MailboxOfAThousandFirstFrame(benchmark::State& state) {
    Player player;
    player.answer(kSingleMail);
    player.push(kMailList, thousandMails());
    player.settle();
    const Features::Opener open = Features::getInstance().opener(PanelID::MailBoxPanel);
    for ([[maybe_unused]] auto round : state) {
        open({});
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("mail_1")) return state.SkipWithError("the mailbox did not open");
        player.closeAll();
        player.settle();
        player.forgetSent();
        state.ResumeTiming();
    }
    state.SetLabel("target 4 ms");
}

/// A single-mail reply for a mail in sight, from its arrival to the redrawn frame. The budget is 0.5
/// milliseconds.
void MailboxSingleMailRedraw(benchmark::State& state) {
    Player player;
    player.answer(kSingleMail);
    player.push(kMailList, thousandMails());
    player.settle();
    player.open(PanelID::MailBoxPanel);
    player.settle();
    OffScreen::getInstance().drawToNothing();
    int round = 0;
    for ([[maybe_unused]] auto reply : state) {
        state.PauseTiming();
        const auto mail = sandbox::Outgoing::parse(
            kSingleMail, Json::object({{"MailID", kMails - 1},
                                       {"SendTime", 1700000000 + kMails - 1},
                                       {"Title", "演武场周榜奖励"},
                                       {"Sender", "演武场"},
                                       {"HaveRead", ++round % 2 == 0},
                                       {"HavePrize", true},
                                       {"Msg", "恭喜您在本周演武场中名列前茅，奖励如下。"},
                                       {"PrizeInfo", "141:5000:0|191:1:1|"}}));
        // Queued on the game link, so that the timed step is the one that reads and applies it.
        player.servers().session().send(mail.id, mail.message);
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    state.SetLabel("target 0.5 ms");
}

}  // namespace

BENCHMARK(RewardCentreOnThirtyDaysFirstFrame)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(RewardCentreSwitchToABuiltTab)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(MailboxOfAThousandFirstFrame)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(MailboxSingleMailRedraw)->Iterations(200)->Unit(benchmark::kMicrosecond);
