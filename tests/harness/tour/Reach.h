#pragma once

#include "tests/harness/tour/Tour.h"

/// How the tour gets to a stop: by a player's taps from where it starts (the world, or the login screen), or
/// by calling what a screen's control would have opened.
struct Reach {
    bool byTaps = true;
    /// For a stop reached by a call, the step that makes the call.
    Json call;
};

/// Read from the steps of the stop and of those it continues. An opener of a panel, view, action, tour call
/// or local message is a call wherever it stands, unless it is a `TOUR_TAP`; a pushed or requested message is
/// one when no tap follows it, since pushes before taps only set the stage for them.
Reach reachOf(const Stop& stop);

/// One line per stop, and then the count of each kind per area and in all.
std::string reachReport(const std::vector<const Stop*>& stops);
