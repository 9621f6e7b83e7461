#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/Text.h"
#include "tests/harness/abuse/DamagedReplies.h"
#include "tests/harness/abuse/Monkey.h"
#include "tests/harness/tour/Inspection.h"

namespace {

struct Arguments {
    std::vector<std::string> names;
    int seed = 1;
    int taps = 20000;
    std::optional<int> round;
    int most = 0;
};

void printScreens(const Monkey& monkey) {
    std::vector<std::string> missed;
    std::ranges::set_difference(monkey.screensOfStops(), monkey.screensOpened(), std::back_inserter(missed));
    const size_t screens = monkey.screensOfStops().size();
    fmt::print("began on {} of the tour's screens, and reached {} of them by its own moves too; not so: {}\n",
               screens, screens - missed.size(), join(missed, " "));
}

int playMonkey(const Arguments& arguments) {
    Monkey monkey(Tour::project().named(arguments.names), arguments.seed);
    const int first = arguments.round.value_or(0);
    const int rounds = arguments.round ? 1 : (arguments.taps - 1) / Monkey::kTapsPerRound + 1;
    int faulty = 0;
    for (int round = first; round < first + rounds; ++round) {
        const std::vector<std::string> defects = monkey.playRound(round, arguments.round.has_value());
        if (defects.empty()) continue;
        ++faulty;
        fmt::print("--seed {} --round {}, from {}\n", arguments.seed, round, monkey.stopOf(round).name);
        printDefect("", defects.front());
    }
    printScreens(monkey);
    fmt::print("seed {}: {} taps in {} rounds, {} with defects\n", arguments.seed, monkey.taps(), rounds,
               faulty);
    return faulty == 0 ? 0 : 1;
}

int damage(const Arguments& arguments) {
    const std::vector<const Stop*> stops = Tour::project().named(arguments.names);
    int trials = 0;
    int faulty = 0;
    for (const Stop* stop : stops) {
        const DamageFindings findings =
            damageReplies(*stop, {.most = arguments.most, .seed = arguments.seed});
        fmt::print("{}: {} replies, {} damaged\n", stop->name, findings.replies, findings.trials);
        for (const std::string& defect : findings.defects) printDefect("", defect);
        std::fflush(stdout);
        trials += findings.trials;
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
    damaging->add_option("--most", arguments.most, "Damaged replies for each stop; all by default");
    CLI11_PARSE(app, argc, argv);

    Log::setConsoleLevel(Log::Level::Off);  // errors are printed as defects
    return monkey->parsed() ? playMonkey(arguments) : damage(arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
