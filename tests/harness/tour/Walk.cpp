/*
 * Walks the player to a stop and back by running the step lists of its chain. The way there runs
 * from the earliest predecessor to the stop itself, the way back in the opposite order. A failing
 * step is rethrown with its stop, list and text, which tryTo logs instead of passing on.
 */
#include "tests/harness/tour/Walk.h"

#include "app/views/stage/UIRootView.h"
#include "base/Log.h"
#include "tests/harness/tour/Steps.h"

namespace {

constexpr double kPauseSeconds = 0.5;

}  // namespace

void Walk::arrive() {
    approach(stop_);
}

void Walk::approach(const Stop& stop) {
    if (stop.from) approach(*stop.from);
    take(stop, "steps");
    player_.wait(stop.definition["pause"].asReal(kPauseSeconds));
}

// A "close" of false ends the search back along the chain; what counts then is whether a later
// stop has closing steps. Without one, the stop needs its own "close" or a start in the game,
// where leave can call closeAll.
bool Walk::canLeave() const {
    bool hasSteps = false;
    for (const Stop* each = &stop_; each; each = each->from) {
        const Json close = each->definition["close"];
        if (close.isBool() && !close.asBool()) return hasSteps;
        hasSteps |= !close.empty();
    }
    return stop_.definition.has("close") || player_.options().start == StartAt::Game;
}

void Walk::leave() {
    for (const Stop* each = &stop_; each; each = each->from) take(*each, "close");
    if (player_.options().start == StartAt::Game) player_.closeAll();
}

void Walk::tryTo(void (Walk::*part)()) {
    // Without a root view a walk that started in the game is skipped.
    if (player_.options().start == StartAt::Game && !UIRootView::getInstance()) return;
    try {
        (this->*part)();
    } catch (const Error& error) {
        Log::info("the walk ends early: {}", error.what());
    }
}

void Walk::take(const Stop& stop, std::string_view list) {
    for (const Json& step : stop.definition[list]) {
        try {
            takeStep(player_, step, stop.area);
        } catch (const Error& error) {
            throw Error(fmt::format("{}, \"{}\" {}: {}", stop.name, list, step.dump(), error.what()));
        }
    }
}
