#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "tests/harness/tour/Steps.h"
#include "tests/harness/tour/Walk.h"

namespace {

constexpr double kTargetMilliseconds = 8;
/// The first opening of a stop in the process, its layouts and pictures read for the first time.
constexpr double kColdTargetMilliseconds = 16;
constexpr double kSharedTargetMilliseconds = 1;
constexpr double kSettlingSeconds = 0.5;
constexpr int kWarmVisits = 2;
constexpr size_t kNamedSlowest = 10;

/// Processor time, which other programs on the machine do not add to.
double milliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Draws after each step, and keeps the time of the longest frame: its input, step and vertices.
class FrameWatch : public Owner {
public:
    FrameWatch() { Runtime::current().stepped.connect(*this, guarded(&FrameWatch::endFrame)); }
    double longest() const { return longest_; }

private:
    void endFrame() {
        OffScreen::getInstance().drawToNothing();
        const double began = std::exchange(began_, milliseconds());
        longest_ = std::max(longest_, began_ - began);
    }

    double began_ = milliseconds();
    double longest_ = 0;
};

struct Opening {
    std::string stop;
    /// The first visit's.
    double cold = 0;
    /// The quickest later visit's; absent for a stop that can be visited only once.
    std::optional<double> warm;
};

/// The longest frame of the stop's own steps. The sandbox's answers are part of it.
double visit(Player& player, const Stop& stop) {
    if (stop.from) Walk(player, *stop.from).arrive();
    OffScreen::getInstance().drawToNothing();
    const auto watch = make<FrameWatch>();
    for (const Json& step : stop.definition["steps"]) takeStep(player, step, stop.area);
    player.wait(stop.definition["pause"].asReal(kSettlingSeconds));
    return watch->longest();
}

Opening measure(const Stop& stop) {
    Player player(stop.options());
    Walk walk(player, stop);
    Opening opening{stop.name, visit(player, stop)};
    try {
        for (int visits = 0; visits < kWarmVisits && walk.canLeave(); ++visits) {
            walk.leave();
            player.wait(kSettlingSeconds);
            const double again = visit(player, stop);
            opening.warm = std::min(opening.warm.value_or(again), again);
        }
    } catch (const Error& error) {
        Log::info("{} cannot be visited again: {}", stop.name, error.what());
    }
    return opening;
}

void print(const Opening& opening) {
    fmt::print("  {:<44}{:7.2f} ms cold", opening.stop, opening.cold);
    if (opening.warm) fmt::print(", {:7.2f} ms warm", *opening.warm);
    fmt::print("\n");
}

double warmOf(const Opening& opening) {
    return opening.warm.value_or(0);
}

/// The slowest by `time`, and how many miss `target`.
size_t slowest(std::vector<Opening> openings, double (*time)(const Opening&), double target,
               std::string_view what) {
    std::ranges::sort(openings, std::greater(), time);
    fmt::print("The slowest, {} (target {} ms each):\n", what, target);
    std::ranges::for_each(std::span(openings).first(std::min(kNamedSlowest, openings.size())), print);
    return static_cast<size_t>(
        std::ranges::count_if(openings, [&](const Opening& opening) { return time(opening) > target; }));
}

/// The stops whose names begin with `prefix`, each within `target` milliseconds once warm.
void TourStopsOpen(benchmark::State& state, std::string_view prefix, double target) {
    std::vector<Opening> openings;
    for ([[maybe_unused]] auto round : state) {
        for (const Stop* stop : Tour::project().matching(prefix)) {
            if (!protect([&] { print(openings.emplace_back(measure(*stop))); }))
                state.SkipWithError("a stop was not reached");
        }
    }
    const double coldTarget = std::max(target, kColdTargetMilliseconds);
    state.counters["cold_over_target"] = static_cast<double>(slowest(
        openings, [](const Opening& opening) { return opening.cold; }, coldTarget, "cold"));
    std::erase_if(openings, [](const Opening& opening) { return !opening.warm; });
    state.counters["warm_stops"] = static_cast<double>(openings.size());
    state.counters["over_target"] = static_cast<double>(slowest(openings, warmOf, target, "warm"));
    state.SetLabel(fmt::format("targets {} ms each warm, {} ms cold", target, coldTarget));
}

BENCHMARK_CAPTURE(TourStopsOpen, every, "", kTargetMilliseconds)->Iterations(1)->Unit(benchmark::kSecond);
/// The forge, the gems, the runes and the compose window, whose tabs and popups each have that budget.
BENCHMARK_CAPTURE(TourStopsOpen, forging, "forging/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, gems, "gems/", kTargetMilliseconds)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, runes, "runes/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, compose, "compose/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, pets, "pets/", kTargetMilliseconds)->Iterations(1)->Unit(benchmark::kSecond);
/// The hero screen's pages and popups, the HUD's hero panel and the gold-hero offer.
BENCHMARK_CAPTURE(TourStopsOpen, heroes, "heroes/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The weapon souls, their draw and shop, the fashion window and halo enchanting.
BENCHMARK_CAPTURE(TourStopsOpen, growth, "growth/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The trading house's pages, the world store and the personal warehouse.
BENCHMARK_CAPTURE(TourStopsOpen, auction, "auction/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, storage, "storage/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The lucky wheel, the pop-up draw and the limited events' wheels and dice board.
BENCHMARK_CAPTURE(TourStopsOpen, wheels, "wheels/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The divine-gear treasure's tabs, its draw storage, rate dialogs and the recycle window.
BENCHMARK_CAPTURE(TourStopsOpen, treasure, "treasure/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The HUD's notices and boxes, which take a lane of their own as they open.
BENCHMARK_CAPTURE(TourStopsOpen, tips, "tips/", kTargetMilliseconds)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, boxes, "boxes/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The boss frames' pages, the boss park and its panels.
BENCHMARK_CAPTURE(TourStopsOpen, bosses, "bosses/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The dungeon screens, the tower and its dialogs, the defence's dialogs.
BENCHMARK_CAPTURE(TourStopsOpen, dungeons, "dungeons/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The arena's pages and dialogs, and the rankings: the leaderboard, the flower and money rankings.
BENCHMARK_CAPTURE(TourStopsOpen, arena, "arena/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TourStopsOpen, rankings, "rankings/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The screens before the world: update, login, servers, roles and the loading screen.
BENCHMARK_CAPTURE(TourStopsOpen, login, "login/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The stops of the pieces that every area shares.
BENCHMARK_CAPTURE(TourStopsOpen, shared, "common/", kSharedTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// The gold fortune draw, the hero recruit and its results, and the hero reveals.
BENCHMARK_CAPTURE(TourStopsOpen, lottery, "lottery/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// The chat window, the strip's widgets and the red packets.
BENCHMARK_CAPTURE(TourStopsOpen, chat, "chat/", kTargetMilliseconds)->Iterations(1)->Unit(benchmark::kSecond);
/// The player menu, friends, observing, teams and the team-dungeon rooms.
BENCHMARK_CAPTURE(TourStopsOpen, friends, "friends/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The offer windows: the limited sale, the triggered gift, the daily packs, the seven stars, the free
/// prizes, the wish lamp and the snowman event.
BENCHMARK_CAPTURE(TourStopsOpen, offers, "offers/", kTargetMilliseconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
