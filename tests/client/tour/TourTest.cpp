#include <filesystem>
#include <map>

#include "base/Text.h"
#include "engine/layout/LayoutLibrary.h"
#include "sandbox/Files.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Inspection.h"

namespace {

/// A stop takes up to about twenty seconds at the five sizes under the sanitizers on a busy machine, so that
/// no shard takes much more than a minute, however large its area grows.
constexpr size_t kStopsInAShard = 3;

/// An area's stops, or an even part of them: "events" or "events_2".
std::vector<std::string> shards() {
    std::map<std::string, size_t> stops;
    for (const Stop* stop : Tour::project().matching()) ++stops[stop->area];
    std::vector<std::string> names;
    for (const auto& [area, count] : stops) {
        const size_t parts = (count + kStopsInAShard - 1) / kStopsInAShard;
        if (parts <= 1) {
            names.push_back(area);
            continue;
        }
        for (size_t part = 1; part <= parts; ++part) names.push_back(fmt::format("{}_{}", area, part));
    }
    return names;
}

/// The stops of a shard: its part of its area's, in the tour's order.
std::vector<const Stop*> stopsOf(const std::string& shard) {
    const size_t mark = shard.rfind('_');
    const bool part =
        mark != std::string::npos && shard.find_first_not_of("0123456789", mark + 1) == std::string::npos;
    const std::vector<const Stop*> stops =
        Tour::project().matching((part ? shard.substr(0, mark) : shard) + "/");
    if (!part) return stops;
    const size_t index = std::stoul(shard.substr(mark + 1)) - 1;
    const size_t parts = (stops.size() + kStopsInAShard - 1) / kStopsInAShard;
    const size_t begin = stops.size() * index / parts;
    const size_t end = stops.size() * (index + 1) / parts;
    return {stops.begin() + static_cast<std::ptrdiff_t>(begin),
            stops.begin() + static_cast<std::ptrdiff_t>(end)};
}

Json namesOf(const std::vector<const Stop*>& stops) {
    Json names = Json::array();
    for (const Stop* stop : stops) names.push(stop->name);
    return names;
}

std::string recordOf(const std::string& shard) {
    return fmt::format("{}/tour-layouts/{}.json", sandbox::programDir(), shard);
}

TEST_F(InGame, WhatTheClientAsksOnEnteringIsAnswered) {
    wait(5);
    EXPECT_EQ(takeUnanswered(), std::set<std::string>());
}

/// A few of a tour file's stops are one shard, so that no test grows with the tour. A shard records the stops
/// that it walked and the layouts that they loaded, for the check below.
using Shard = testing::TestWithParam<std::string>;

TEST_P(Shard, HasNoDefects) {
    const std::vector<const Stop*> stops = stopsOf(GetParam());
    Json layouts = Json::array();
    for (const Stop* stop : stops) {
        for (const Size& size : Tour::kSizes) {
            const bool thorough = &size == Tour::kSizes;
            const Findings findings = inspect(*stop, {.size = size, .thorough = thorough});
            if (thorough) {
                for (const std::string& file : findings.layouts) layouts.push(file);
            }
            if (findings.defects.empty()) continue;
            ADD_FAILURE() << stop->name << " at " << size.width << "x" << size.height << ":\n"
                          << join(findings.defects, "\n");
            break;
        }
    }
    std::filesystem::create_directories(std::filesystem::path(recordOf(GetParam())).parent_path());
    sandbox::replaceFile(recordOf(GetParam()),
                         Json::object({{"stops", namesOf(stops)}, {"layouts", layouts}}).dump());
}

INSTANTIATE_TEST_SUITE_P(Tour, Shard, testing::ValuesIn(shards()),
                         [](const auto& shard) { return shard.param; });

/// Runs after the shards, which ctest orders first. A missing record, or one of other stops, is stale.
TEST(Tour, EveryLayoutIsLoadedByAStop) {
    const Client client;
    const std::vector<std::string> files = LayoutLibrary::allFiles();
    std::set<std::string> unvisited(files.begin(), files.end());
    for (const std::string& shard : shards()) {
        if (!sandbox::fileExists(recordOf(shard))) {
            ADD_FAILURE() << "the shard " << shard << " has left no record";
            continue;
        }
        const Json record = sandbox::readJson(recordOf(shard));
        if (record["stops"] != namesOf(stopsOf(shard)))
            ADD_FAILURE() << "the record of " << shard << " is of other stops: " << record["stops"].dump();
        for (const Json& file : record["layouts"]) unvisited.erase(file.asText());
    }
    for (const std::string& file : unvisited) ADD_FAILURE() << "no stop loads " << file;
}

}  // namespace
