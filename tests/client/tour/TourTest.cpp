#include <cctype>

#include "base/Text.h"
#include "engine/layout/LayoutLibrary.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Inspection.h"

namespace {

std::vector<std::string> stopNames() {
    std::vector<std::string> names;
    for (const Stop* stop : Tour::project().matching()) names.push_back(stop->name);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& stop) {
    std::string name = stop.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

TEST(Tour, EveryLayoutIsLoadedByAStop) {
    const Client client;
    for (const std::string& file : unvisitedLayouts(Tour::project().matching(), LayoutLibrary::allFiles())) {
        ADD_FAILURE() << "no stop loads " << file;
    }
}

TEST_F(InGame, WhatTheClientAsksOnEnteringIsAnswered) {
    wait(5);
    EXPECT_EQ(takeUnanswered(), std::set<std::string>());
}

using Stops = testing::TestWithParam<std::string>;

TEST_P(Stops, HasNoDefects) {
    for (const Size& size : Tour::kSizes) {
        const Findings findings =
            inspect(Tour::project().stop(GetParam()), {.size = size, .thorough = &size == Tour::kSizes});
        ASSERT_TRUE(findings.defects.empty()) << size.width << "x" << size.height << ":\n"
                                              << join(findings.defects, "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Tour, Stops, testing::ValuesIn(stopNames()), testName);

}  // namespace
