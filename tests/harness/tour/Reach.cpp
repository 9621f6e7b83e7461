/*
 * Sorts tour stops into those reached by taps and those reached by a call, and tallies both per
 * area. The steps of a stop and of those it continues are joined into one list, each step is
 * reduced to its verb, and the table holding that verb decides how the verdict moves.
 */
#include "tests/harness/tour/Reach.h"

#include "tests/harness/tour/Steps.h"

namespace {

constexpr std::string_view kOpeners[] = {"open", "view", "feature", "call", "post"};
constexpr std::string_view kMessages[] = {"push", "request", "run"};
constexpr std::string_view kTaps[] = {"tap", "tapText", "tapLink", "tapAt", "tapIfShown", "press", "hold"};

/// A call that only taps counts as a tap.
std::string verbOf(const Json& step) {
    if (step.isText()) return "tap";
    if (!step.isObject() || step.empty()) return "";
    const std::string verb = step.members().front().first;
    // Without this a call that taps would match "call" among the openers.
    return verb == "call" && isTourTap(step[verb].asText()) ? "tap" : verb;
}

bool isAmong(std::string_view verb, std::span<const std::string_view> verbs) {
    return std::ranges::count(verbs, verb) > 0;
}

// The continued stop goes first, so the steps stand in playing order, on which the verdict
// depends.
void collectSteps(const Stop& stop, std::vector<Json>& steps) {
    if (stop.from) collectSteps(*stop.from, steps);
    for (const Json& step : stop.definition["steps"]) steps.push_back(step);
}

}  // namespace

Reach reachOf(const Stop& stop) {
    std::vector<Json> steps;
    collectSteps(stop, steps);
    Reach reach;
    // An opener settles the verdict at once; a message holds only until a later tap clears it. So
    // push, tap counts as taps, while tap, push counts as a call. Verbs in no table change
    // nothing.
    for (const Json& step : steps) {
        const std::string verb = verbOf(step);
        if (isAmong(verb, kOpeners)) return {.byTaps = false, .call = step};
        if (isAmong(verb, kMessages)) reach = {.byTaps = false, .call = step};
        if (isAmong(verb, kTaps)) reach = {};
    }
    return reach;
}

std::string reachReport(const std::vector<const Stop*>& stops) {
    struct Counts {
        int taps = 0;
        int calls = 0;
    };
    std::map<std::string, Counts> areas;
    Counts all;
    std::string report;
    for (const Stop* stop : stops) {
        const Reach reach = reachOf(*stop);
        Counts& area = areas[stop->area];
        (reach.byTaps ? area.taps : area.calls) += 1;
        (reach.byTaps ? all.taps : all.calls) += 1;
        report += reach.byTaps ? fmt::format("taps  {}\n", stop->name)
                               : fmt::format("call  {}  {}\n", stop->name, reach.call.dump());
    }
    report += "\n";
    for (const auto& [area, counts] : areas)
        report += fmt::format("{:<18} {:>3} by taps {:>3} by a call\n", area, counts.taps, counts.calls);
    report += fmt::format("{:<18} {:>3} by taps {:>3} by a call\n", "all", all.taps, all.calls);
    return report;
}
