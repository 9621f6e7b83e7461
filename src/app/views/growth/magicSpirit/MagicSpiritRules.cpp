/*
 * Interprets the server's change record by pure functions that keep no state. A level counts as
 * the last when its currLv and nextLv are equal, and the target entries always describe the next
 * level.
 */
#include "app/views/growth/magicSpirit/MagicSpiritRules.h"

namespace MagicSpiritRules {

namespace {

bool atLastLevel(const Json& change) {
    return change["currLv"].asInt() == change["nextLv"].asInt();
}

TargetStatus statusOf(const Json& entry) {
    const int status = entry["finishstatus"].asInt();
    if (status == static_cast<int>(TargetStatus::Met)) return TargetStatus::Met;
    if (status == static_cast<int>(TargetStatus::Finished)) return TargetStatus::Finished;
    // An unknown status value counts as not met.
    return TargetStatus::NotMet;
}

}  // namespace

TargetStatus targetStatus(const Json& change, int id) {
    if (id < 1 || id > 4) return TargetStatus::NotMet;
    // Entries are found by position: id 1 is entry 0.
    return statusOf(change["targDetail"][id - 1]);
}

bool nextLevelReady(const Json& change) {
    const Json targets = change["targDetail"];
    // Without the check for an empty list, no open target would read as all finished.
    if (atLastLevel(change) || targets.empty()) return false;
    bool anyMet = false, anyOpen = false;
    for (const Json& entry : targets) {
        anyMet = anyMet || statusOf(entry) == TargetStatus::Met;
        anyOpen = anyOpen || statusOf(entry) == TargetStatus::NotMet;
    }
    // Statuses 2, 0, 0, 0 give false; 2, 1, 0, 0 give true through the met one, and 2, 2, 2, 2
    // give true because none is open.
    return anyMet || !anyOpen;
}

bool redPoint(const Json& change) {
    for (const Json& entry : change["levelPrizeStatus"]) {
        if (entry["drawstatus"].asInt() == 1) return true;
    }
    return nextLevelReady(change);
}

std::pair<int, int> progress(const Json& change) {
    const Json targets = change["targDetail"];
    const int total = static_cast<int>(targets.size());
    if (atLastLevel(change)) return {total, total};
    int done = 0;
    for (const Json& entry : targets) done += statusOf(entry) == TargetStatus::Finished ? 1 : 0;
    return {done, total};
}

Json levelOf(const Json& config, int level) {
    for (const Json& row : config) {
        if (row["level"].asInt() == level) return row;
    }
    return {};
}

}  // namespace MagicSpiritRules
