#pragma once

#include <span>

#include "base/Json.h"
#include "protocol/ModuleID.h"

class ActivityPage;

/// How a page's data is fetched when its row is chosen.
enum class ActivityQuery {
    /// Drawn from the cache at once, then its change asked for; without a cache only its base is asked for.
    CacheFirst,
    /// Asked for at every choice, and drawn only on the answer.
    EveryTime,
    /// Its change asked for when cached, else its base; drawn on the answer.
    AskFirst,
};

/// What a request of a row carries.
enum class ActivityPayload { None, ID, EnterType, OnFoot, EmptyObject };

/// What enables the enter button.
enum class EnterGate { Status, LeftTimes, Kept };

/// What a fill draws of a row whose data has not come.
enum class Uncached { Nothing, TitleAndGate, Whole };

/// One kind of activity page: how it is asked for and redrawn, and the blocks it shows.
struct ActivityKind {
    const char* name;
    ModuleID module;
    /// For a module with two kinds: this kind takes rows of this `Param` (or, with `otherParams`, the rest).
    int param = 0;
    bool otherParams = false;
    ActivityQuery query = ActivityQuery::AskFirst;
    FuncID base = 1;
    /// 0 where the module has no change query; its base reply then redraws.
    FuncID change = 2;
    ActivityPayload payload = ActivityPayload::None;
    /// Whether a redrawing reply must name the row's `Param` as its `ID`.
    bool idFilter = false;
    /// Whether its page takes the guide's hint on its enter button.
    bool guide = false;
    /// Whether every draw builds the page anew.
    bool rebuilt = false;
    /// Where its data lies on the row.
    const char* cache = "ExtendInfo";
    Uncached uncached = Uncached::Nothing;
    bool richTitle = true;
    bool gate = true;
    const char* openTime = "TimeDesc";
    /// The counter's fields, left and most; none without a counter.
    const char* left = nullptr;
    const char* most = nullptr;
    FuncID enter = 3;
    ActivityPayload enterPayload = ActivityPayload::None;
    EnterGate enterGate = EnterGate::Status;
    const char* desc = "Desc";
    const char* prizes = nullptr;
    /// Whether it shows the castle's holders: the guild, its chief and two managers.
    bool leaders = false;
    /// The kind's own rules, after the blocks.
    void (*fill)(ActivityPage& page, const Json& row) = nullptr;

    FuncID redraw() const { return change.value() ? change : base; }
    Json payloadFor(ActivityPayload which, const Json& row) const;
};

/// The page kind of a row; null for a module that has none.
const ActivityKind* activityKindOf(const Json& row);

/// Every kind, in the order in which a module's first kind is met.
std::span<const ActivityKind> activityKinds();
