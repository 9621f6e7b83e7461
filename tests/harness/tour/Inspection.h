#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/harness/tour/Tour.h"

struct InspectionOptions {
    Size size = Tour::kSizes[0];
    /// Also does the stop's main action, closes it and looks for what is left behind.
    bool thorough = true;
    /// Where to write a picture of the stop, or of the screen on which a step failed.
    std::string screenshot;
    /// Also keeps the shown nodes, as `Driver::dump` gives them.
    bool listNodes = false;
};

struct Findings {
    std::vector<std::string> defects;
    std::string nodes;
    /// The layout files that the client loaded on the way.
    std::set<std::string> layouts;
};

/// Walks to the stop with a fresh player and makes the tour's checks. Never throws: a failure is a defect.
Findings inspect(const Stop& stop, const InspectionOptions& options = {});

/// Those of the layout `files` that none of the stops loads.
std::set<std::string> unvisitedLayouts(const std::vector<const Stop*>& stops,
                                       const std::vector<std::string>& files);

/// Prints the defect with the beginning of its trace.
void printDefect(const std::string& where, const std::string& defect);
