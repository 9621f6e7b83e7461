/*
 * Goes to the stops that the names pick and, unless a flag asks for something else, inspects each
 * one and prints its defects. The command line fills Arguments, run chooses the job, and visit
 * does the usual one stop by stop. Once the arguments are parsed, the exit code is 0 when nothing
 * was found, 1 when a stop has defects or a layout is not visited, and 2 when an exception reaches
 * main.
 */
#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/window/DesktopWindow.h"
#include "tests/harness/tour/Inspection.h"
#include "tests/harness/tour/Reach.h"
#include "tests/harness/tour/Walk.h"

namespace {

struct Arguments {
    std::vector<std::string> names;
    std::string size = "960x640";
    std::string out = "build/tour";
    bool list = false;
    bool show = false;
    bool nodes = false;
    bool layouts = false;
    bool reach = false;
    bool onlySize = false;
};

// A missing side, a side that is no number and a wrong count of parts all become 0, which is then
// refused. So "960x640" gives 960 by 640, while "960" has one part and throws.
Size sizeOf(const std::string& text) {
    const std::vector<std::string> sides = stringSplit(text, "x");
    const auto side = [&](size_t index) {
        return sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0;
    };
    if (side(0) <= 0 || side(1) <= 0) throw Error("a size is written 1386x640");
    return {side(0), side(1)};
}

void show(const Stop& stop, Size size) {
    Player player(stop.options(size));
    DesktopWindow window(stop.name, size);
    Walk(player, stop).arrive();
    window.run();
}

/// Photographs the stop at one size and checks it at all. False when it has defects.
bool visit(const Stop& stop, const Arguments& arguments) {
    // The size is parsed anew for each visit, so a badly written one throws at the first stop, and
    // goes unnoticed by the jobs that never read it.
    const InspectionOptions options{.size = sizeOf(arguments.size),
                                    .thorough = !arguments.onlySize,
                                    .screenshot = fmt::format("{}/{}.png", arguments.out, stop.name),
                                    .listNodes = arguments.nodes};
    const Findings findings = inspect(stop, options);
    fmt::print("{}\n{}", options.screenshot, findings.nodes);
    // Holds what was printed at any size, so that a defect seen twice is told once. Whether it is
    // empty is also the verdict on the stop.
    std::set<std::string> printed;
    for (const std::string& defect : findings.defects) {
        if (printed.insert(defect).second) printDefect("", defect);
    }
    for (const Size size : Tour::kSizes) {
        // The other sizes are tried only while the stop has no defect. When the first of them
        // finds some, those are printed with its size, and the sizes after it are skipped.
        if (arguments.onlySize || size == options.size || !printed.empty()) continue;
        const Findings other = inspect(stop, {.size = size, .thorough = false});
        for (const std::string& defect : other.defects) {
            if (printed.insert(defect).second)
                printDefect(fmt::format(" at {}x{}", size.width, size.height), defect);
        }
    }
    std::fflush(stdout);
    return printed.empty();
}

int listUnvisitedLayouts(const std::vector<const Stop*>& stops) {
    const Client client;
    const std::set<std::string> unvisited = unvisitedLayouts(stops, LayoutLibrary::allFiles());
    for (const std::string& file : unvisited) fmt::print("{}\n", file);
    // Fails when even one file is left over, so a script can use the exit code as a check.
    return unvisited.empty() ? 0 : 1;
}

// The order of the tests decides when several flags are given: --list wins over --reach, then come
// --layouts and --show. The first two return before the scenarios are checked.
int run(const Arguments& arguments) {
    const std::vector<const Stop*> stops = Tour::project().named(arguments.names);
    if (arguments.list) {
        for (const Stop* stop : stops) fmt::print("{}\n", stop->name);
        return 0;
    }
    if (arguments.reach) {
        fmt::print("{}", reachReport(stops));
        return 0;
    }
    LocalServers::content()->scenarios.check();
    if (arguments.layouts) return listUnvisitedLayouts(stops);
    if (arguments.show) {
        // A beginning of a name can match several stops, and the window shows just one.
        if (stops.size() != 1) throw Error("--show takes one stop");
        show(*stops.front(), sizeOf(arguments.size));
        return 0;
    }
    Log::setConsoleLevel(Log::Level::Off);  // errors are printed as defects
    // Visits every stop even after one has failed; visit gives true for a stop without defects,
    // hence the negation.
    const auto faulty =
        std::ranges::count_if(stops, [&](const Stop* stop) { return !visit(*stop, arguments); });
    fmt::print("{} stops, {} with defects\n", stops.size(), faulty);
    return faulty == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("Walks to the stops of the tour, writes their screenshots and prints their defects.");
    app.add_option("names", arguments.names, "Stops, or beginnings of their names; all when none is given");
    app.add_flag("--list", arguments.list, "Only name the stops");
    app.add_flag("--show", arguments.show, "Open the window at the stop");
    app.add_flag("--nodes", arguments.nodes, "Also print the shown nodes with their boxes");
    app.add_flag("--layouts", arguments.layouts, "Only name the layout files that these stops do not load");
    app.add_flag("--reach", arguments.reach, "Only say whether each stop is reached by taps or by a call");
    app.add_option("--size", arguments.size, "Of the screenshots")->capture_default_str();
    // Turns off two things in visit: the thorough inspection and the round of other sizes.
    app.add_flag("--only", arguments.onlySize,
                 "Only look at the stops at the size of the screenshots, without acting on them");
    app.add_option("--out", arguments.out, "The folder of the screenshots")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    return run(arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
