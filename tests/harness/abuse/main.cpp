/*
 * Abuses the client in one of two ways, by random play in numbered rounds or by sending a stop's
 * replies again damaged. The command line fills one Arguments, which main hands to playMonkey or
 * to damage. Both print and flush what they find as they go, then end with a summary line that
 * carries the seed. Once the arguments are parsed, the exit code is 0 without defects, 1 with
 * some, and 2 when an exception reaches main.
 */
#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/Text.h"
#include "tests/harness/abuse/DamagedReplies.h"
#include "tests/harness/abuse/Monkey.h"
#include "tests/harness/tour/Inspection.h"
#include "tests/harness/tour/ScreenCheck.h"
#include "tests/harness/tour/Walk.h"

namespace {

// Both subcommands write into this one struct. An empty `round` means a full run of `taps`; a
// number there means just that round.
struct Arguments {
    std::vector<std::string> names;
    int seed = 1;
    int taps = 20000;
    std::optional<int> round;
    bool atStops = false;
    bool reach = false;
    int most = 0;
};

/// The front view of every stop, as the player finds it there.
std::set<std::string> screensOfTour() {
    std::set<std::string> screens;
    for (const Stop* stop : Tour::project().matching()) {
        Player player(stop->options());
        // The name is stored only after the walk has arrived, so a stop whose walk throws adds no
        // screen.
        protect([&] {
            Walk(player, *stop).arrive();
            screens.insert(screenName(frontView()));
        });
    }
    return screens;
}

void printScreens(const std::set<std::string>& of, const std::set<std::string>& reached,
                  std::string_view what) {
    std::vector<std::string> missed;
    // Both ranges must be sorted alike, which std::set ensures. Screens reached outside `of` do
    // not count: with 10 in `of` and 3 of them missed, 7 are reported as reached.
    std::ranges::set_difference(of, reached, std::back_inserter(missed));
    fmt::print("{} {} screens, and reached {} of them by its own moves; not so: {}\n", what, of.size(),
               of.size() - missed.size(), join(missed, " "));
}

int playMonkey(const Arguments& arguments) {
    const Monkey::Start start = arguments.atStops ? Monkey::Start::AtStops : Monkey::Start::InWorld;
    Monkey monkey(Tour::project().named(arguments.names), arguments.seed, start);
    const int first = arguments.round.value_or(0);
    // Rounds up, so that a last part of a round is played whole: were a round 50 taps, 101 taps
    // would give 100 / 50 + 1 = 3 rounds, and 100 would give 2.
    const int rounds = arguments.round ? 1 : (arguments.taps - 1) / Monkey::kTapsPerRound + 1;
    int faulty = 0;
    for (int round = first; round < first + rounds; ++round) {
        const std::vector<std::string> defects = monkey.playRound(round, arguments.round.has_value());
        if (defects.empty()) continue;
        ++faulty;
        const std::string from = arguments.atStops ? monkey.stopOf(round).name : "the world";
        fmt::print("--seed {} --round {}, from {}\n", arguments.seed, round, from);
        // Only the first defect of a round is printed, and `faulty` counts rounds, not defects.
        printDefect("", defects.front());
        std::fflush(stdout);
    }
    if (arguments.atStops) printScreens(monkey.screensOfStops(), monkey.screensOpened(), "began on");
    fmt::print("reached by its own moves: {}\n",
               join({monkey.screensOpened().begin(), monkey.screensOpened().end()}, " "));
    if (arguments.reach) printScreens(screensOfTour(), monkey.screensOpened(), "the tour shows");
    fmt::print("seed {}: {} taps in {} rounds, {} with defects\n", arguments.seed, monkey.taps(), rounds,
               faulty);
    return faulty == 0 ? 0 : 1;
}

int damage(const Arguments& arguments) {
    // Names that begin one another, such as an area and one of its stops, give each stop once.
    std::vector<const Stop*> stops;
    for (const Stop* stop : Tour::project().named(arguments.names)) {
        // Compares addresses, and keeps the stops in the order in which they were first named.
        if (std::ranges::count(stops, stop) == 0) stops.push_back(stop);
    }
    int trials = 0;
    int faulty = 0;
    DamageRun run;
    for (const Stop* stop : stops) {
        const DamageFindings findings = run.damage(*stop, {.most = arguments.most, .seed = arguments.seed});
        fmt::print("{}: {} replies, {} damaged\n", stop->name, findings.replies, findings.trials);
        for (const std::string& defect : findings.defects) printDefect("", defect);
        std::fflush(stdout);
        trials += findings.trials;
        // Adds 1 for a stop with defects, however many it has.
        faulty += !findings.defects.empty();
    }
    fmt::print("seed {}: {} damaged replies at {} stops, {} with defects\n", arguments.seed, trials,
               stops.size(), faulty);
    return faulty == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("Abuses the client at the stops of the tour.");
    // Exactly one subcommand is required, so when monkey was not parsed, damage was.
    app.require_subcommand(1, 1);
    CLI::App* monkey = app.add_subcommand("monkey", "Plays at random");
    CLI::App* damaging = app.add_subcommand("damage", "Sends each reply again, damaged");
    for (CLI::App* command : {monkey, damaging}) {
        command->add_option("names", arguments.names, "Stops, or beginnings of their names; all by default");
        command->add_option("--seed", arguments.seed)->capture_default_str();
    }
    monkey->add_option("--taps", arguments.taps)->check(CLI::PositiveNumber)->capture_default_str();
    monkey->add_option("--round", arguments.round, "Play only this round, and print its moves")
        ->check(CLI::NonNegativeNumber);
    monkey->add_flag("--at-stops", arguments.atStops, "Begin each round at a stop, not in the world");
    monkey->add_flag("--reach", arguments.reach, "Also count the tour's screens that it reached");
    damaging->add_option("--most", arguments.most, "Damaged replies for each stop; all by default");
    // Returns from main here on --help or on arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    Log::setConsoleLevel(Log::Level::Off);  // errors are printed as defects
    return monkey->parsed() ? playMonkey(arguments) : damage(arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
