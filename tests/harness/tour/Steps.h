#pragma once

#include "tests/harness/Player.h"

/// Takes one step of a tour file, or checks one expectation. `area` names the scenario file whose names it
/// may use. Throws when the step is unknown or fails.
void takeStep(Player& player, const Json& step, const std::string& area);

using TourCall = void (*)(Player& player, const Json& with);
/// `taps` for a call that only finds a node and taps it, as a player would.
bool addTourCall(const char* name, TourCall call, bool taps = false);
/// Whether the call of that name is a tap.
bool isTourTap(const std::string& name);

/// Defines what the step `{"call": "name", "with": ...}` does, for a view that no screen leads to. The body
/// sees `player` and `with`.
#define TOUR_CALL(name) TOUR_STEP(name, false)
/// As `TOUR_CALL`, for a step that finds a node that no path names, and taps it: the tour counts it as a tap.
#define TOUR_TAP(name) TOUR_STEP(name, true)
#define TOUR_STEP(name, taps)                                                           \
    static void tourCall_##name(Player&, const Json&);                                  \
    static const bool tourCallAdded_##name = addTourCall(#name, tourCall_##name, taps); \
    static void tourCall_##name([[maybe_unused]] Player& player, [[maybe_unused]] const Json& with)
