#pragma once

#include "tests/harness/Player.h"

/// Takes one step of a tour file, or checks one expectation. `area` names the scenario file whose names it
/// may use. Throws when the step is unknown or fails.
void takeStep(Player& player, const Json& step, const std::string& area);

using TourCall = void (*)(Player& player, const Json& with);
bool addTourCall(const char* name, TourCall call);

/// Defines what the step `{"call": "name", "with": ...}` does, for a view that no screen leads to. The body
/// sees `player` and `with`.
#define TOUR_CALL(name)                                                           \
    static void tourCall_##name(Player&, const Json&);                            \
    static const bool tourCallAdded_##name = addTourCall(#name, tourCall_##name); \
    static void tourCall_##name([[maybe_unused]] Player& player, [[maybe_unused]] const Json& with)
