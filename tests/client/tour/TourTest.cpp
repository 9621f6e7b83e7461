#include <filesystem>

#include "base/Text.h"
#include "engine/layout/LayoutLibrary.h"
#include "sandbox/Files.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Inspection.h"

namespace {

std::vector<std::string> areas() {
    std::set<std::string> found;
    for (const Stop* stop : Tour::project().matching()) found.insert(stop->area);
    return {found.begin(), found.end()};
}

Json namesOf(const std::vector<const Stop*>& stops) {
    Json names = Json::array();
    for (const Stop* stop : stops) names.push(stop->name);
    return names;
}

std::string recordOf(const std::string& area) {
    return fmt::format("{}/tour-layouts/{}.json", sandbox::programDir(), area);
}

TEST_F(InGame, WhatTheClientAsksOnEnteringIsAnswered) {
    wait(5);
    EXPECT_EQ(takeUnanswered(), std::set<std::string>());
}

/// Each tour file's stops are one shard, so that no test grows with the whole tour. A shard records the stops
/// that it walked and the layouts that they loaded, for the check below.
using Shard = testing::TestWithParam<std::string>;

TEST_P(Shard, HasNoDefects) {
    const std::vector<const Stop*> stops = Tour::project().matching(GetParam() + "/");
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

INSTANTIATE_TEST_SUITE_P(Tour, Shard, testing::ValuesIn(areas()),
                         [](const auto& area) { return area.param; });

/// Runs after the shards, which ctest orders first. A missing record, or one of other stops, is stale.
TEST(Tour, EveryLayoutIsLoadedByAStop) {
    const Client client;
    const std::vector<std::string> files = LayoutLibrary::allFiles();
    std::set<std::string> unvisited(files.begin(), files.end());
    for (const std::string& area : areas()) {
        if (!sandbox::fileExists(recordOf(area))) {
            ADD_FAILURE() << "the shard of " << area << " has left no record";
            continue;
        }
        const Json record = sandbox::readJson(recordOf(area));
        if (record["stops"] != namesOf(Tour::project().matching(area + "/")))
            ADD_FAILURE() << "the record of " << area << " is of other stops: " << record["stops"].dump();
        for (const Json& file : record["layouts"]) unvisited.erase(file.asText());
    }
    for (const std::string& file : unvisited) ADD_FAILURE() << "no stop loads " << file;
}

}  // namespace
