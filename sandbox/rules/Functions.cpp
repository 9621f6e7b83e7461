/*
 * Holds the two tables behind scenario expressions: facts, which are read from the session by name
 * alone, and functions, which take arguments. readFact and callFunction search them and give
 * nothing for a name they lack, so that the caller can report it. Without a session they confirm
 * only that the name exists and return an absent value. Moments are seconds in UTC, and the
 * helpers for days and times of day add the zone's offset themselves.
 */
#include "sandbox/rules/Functions.h"

#include <chrono>

#include <fmt/core.h>

#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Guild.h"
#include "sandbox/game/Purchases.h"
#include "sandbox/game/Session.h"
#include "sandbox/world/Travel.h"

namespace sandbox {
namespace {

/// Always long enough: a missing argument is absent.
using Arguments = const std::vector<Json>&;

// Argument lists are filled up to this length, and functions index them without a check. One that
// reads a fourth argument needs a higher number here.
constexpr size_t kMostArguments = 3;
// Bounds the list that a rule can ask `range` for; the numbers beyond it are left out without an
// error.
constexpr int kLongestRange = 1000;
constexpr int kWordBits = 32;
constexpr int64_t kDaySeconds = 24 * 3600;
constexpr int64_t kZoneSeconds = 8 * 3600;

Json valueOf(Session& session, IntValueType type) {
    return session.get<Attributes>().value(type);
}

struct Fact {
    std::string_view name;
    Json (*read)(Session&);
};

// The expression reader has no words of its own for true and false, so they stand here as facts.
// Facts are read anew at each use, and AreaNames asks for them only after the file's own variables
// and templates, which can hide them.
constexpr Fact kFacts[] = {
    {"true", [](Session&) { return Json(true); }},
    {"false", [](Session&) { return Json(false); }},
    {"name", [](Session& s) { return Json(s.character().name()); }},
    {"job", [](Session& s) { return Json(s.character().job()); }},
    {"sex", [](Session& s) { return Json(s.character().sex()); }},
    {"roleID", [](Session& s) { return Json(s.character().id()); }},
    {"createdAt", [](Session& s) { return Json(s.character().createdAt()); }},
    {"isNew", [](Session& s) { return Json(int{s.isNew()}); }},
    {"level", [](Session& s) { return valueOf(s, IntValueType::INTVALUE_LEVEL); }},
    {"vip", [](Session& s) { return valueOf(s, IntValueType::INTVALUE_VIP_LEVEL); }},
    {"combatScore", [](Session& s) { return valueOf(s, IntValueType::INTVALUE_COMBAT_SCORE); }},
    {"bag", [](Session& s) { return s.get<Bag>().items().records(); }},
    {"mapID", [](Session& s) { return Json(s.get<Travel>().mapID()); }},
    {"guildName", [](Session& s) { return Json(s.get<Guild>().name()); }},
    {"guildChief", [](Session& s) { return Json(s.get<Guild>().chief()); }},
    {"guildMembers", [](Session& s) { return Json(s.get<Guild>().memberCount()); }},
    {"rechargeTotal", [](Session& s) { return Json(s.get<Purchases>().tally().total); }},
    {"rechargeToday", [](Session& s) { return Json(s.get<Purchases>().tally().today); }},
    {"rechargeDays", [](Session& s) { return Json(s.get<Purchases>().tally().days); }},
    {"serverID", [](Session& s) { return Json(s.realm().id); }},
    {"serverName", [](Session& s) { return Json(s.realm().name); }},
    {"gamePort", [](Session& s) { return Json(s.backend().addresses.gamePort); }},
    {"advanced", [](Session& s) { return Json(int{s.realm().advanced}); }},
    {"fresh", [](Session& s) { return Json(int{!s.realm().advanced}); }},
    {"now", [](Session& s) { return Json(std::floor(s.backend().now)); }},
    {"today", [](Session& s) { return Json(dayOf(s.backend().now)); }},
    {"midnight", [](Session& s) { return Json(dayOf(s.backend().now) * kDaySeconds - kZoneSeconds); }},
};

// Takes a list of records, a member's name and the value wanted, and gives the position of the
// first match or -1.
int indexOf(Arguments arguments) {
    const Json& list = arguments[0];
    const std::string key = arguments[1].asText();
    for (int index = 0; index < list.size(); ++index) {
        if (list[index][key] == arguments[2]) return index;
    }
    return -1;
}

// Both ends are included: range(3, 5) gives 3, 4 and 5. The counter has 64 bits so that it can
// step past the largest int as an upper end.
Json range(Session&, Arguments arguments) {
    Json numbers = Json::array();
    for (int64_t next = arguments[0].asInt(); next <= arguments[1].asInt() && numbers.size() < kLongestRange;
         ++next) {
        numbers.push(next);
    }
    return numbers;
}

// The third argument is a number of elements, not an end: slice(list, 1, 2) gives the second and
// third. Without it the rest of the list follows, and a negative start counts as 0.
Json slice(Session&, Arguments arguments) {
    Json elements = Json::array();
    const Json& list = arguments[0];
    for (int index = std::max(0, arguments[1].asInt());
         index < list.size() && elements.size() < arguments[2].asInt(list.size()); ++index) {
        elements.push(list[index]);
    }
    return elements;
}

// Accepts any number of lists. Short calls arrive filled up with absent arguments, which must add
// no elements here.
Json concat(Session&, Arguments lists) {
    Json elements = Json::array();
    for (const Json& list : lists) {
        for (const Json& element : list) elements.push(element);
    }
    return elements;
}

Json has(Session&, Arguments arguments) {
    for (const Json& element : arguments[0]) {
        if (element == arguments[1]) return 1;
    }
    return 0;
}

Json sum(Session&, Arguments arguments) {
    double total = 0;
    for (const Json& element : arguments[0]) total += element.asReal();
    return total;
}

// Packs identifiers, counted from 1, into the 32-bit word whose number, also counted from 1, is
// the second argument. Identifier 33 in word 2 gives 33 - 1 - 32 = 0 and sets the lowest bit.
Json bitWord(Session&, Arguments arguments) {
    int64_t word = 0;
    for (const Json& identifier : arguments[0]) {
        const int64_t bit = int64_t{identifier.asInt()} - 1 - (int64_t{arguments[1].asInt()} - 1) * kWordBits;
        // Identifiers that belong to other words fall outside the range and are skipped. The shift
        // is done in 64 bits, so that bit 31 gives a positive number.
        if (bit >= 0 && bit < kWordBits) word |= int64_t{1} << bit;
    }
    return word;
}

Json ticket(Session& session, Arguments) {
    return session.backend().issueTicket(session.account(), session.character());
}

// An absent record stays absent, so a rule can test whether the item was found.
Json fieldsOf(Session& session, const Json& record) {
    return record.present() ? session.get<Bag>().describe(record)->toJson() : Json();
}

Json join(Session&, Arguments a) {
    std::string joined;
    bool first = true;
    for (const Json item : a[0]) {
        // `first` turns false at the first item, so the separator stands between items and not
        // before them.
        if (!std::exchange(first, false)) joined += a[1].asText();
        joined += item.isTable() ? item.dump() : item.asText();
    }
    return Json(joined);
}

/// "12月30日": the day of a moment, in the realm's zone.
Json date(Session&, Arguments arguments) {
    // dayOf has already moved the moment into the zone, so the calendar conversion must not add
    // the offset again.
    const std::chrono::sys_days day{std::chrono::days{dayOf(arguments[0].asReal())}};
    const std::chrono::year_month_day shown{day};
    return Json(
        fmt::format("{}月{}日", static_cast<unsigned>(shown.month()), static_cast<unsigned>(shown.day())));
}

/// "9:05": the time of day of a moment, in the realm's zone.
Json clock(Session&, Arguments arguments) {
    // For the moment 3900 this is 3900 + 28800 = 32700 seconds into the day, which prints as 9:05.
    const int64_t seconds = (static_cast<int64_t>(arguments[0].asReal()) + kZoneSeconds) % kDaySeconds;
    return Json(fmt::format("{}:{:02}", seconds / 3600, seconds / 60 % 60));
}

/// The seconds left until a moment that is set `seconds` after the first time that `key` is asked, and kept
/// with the character, so that a countdown resumes after a login where it was.
Json countdown(Session& session, Arguments arguments) {
    Json moments = session.character().section("moments");
    const std::string key = arguments[0].asText();
    // Only the first call for a key sets the moment; later ones ignore their seconds. Asked at
    // 1000 with 60 it keeps 1060, so at 1045 the answer is 15, and from 1060 on it is 0.
    if (!moments.has(key)) moments.set(key, std::floor(session.backend().now) + arguments[1].asReal());
    return Json(std::max(0.0, moments[key].asReal() - std::floor(session.backend().now)));
}

/// The seconds from now to the next of the times of day `[{"hour": 10, "min": 0}, ...]`, in the realm's zone.
Json untilNext(Session& session, Arguments arguments) {
    const int64_t now = static_cast<int64_t>(session.backend().now);
    const int64_t intoDay = (now + kZoneSeconds) % kDaySeconds;
    // Stands for no time found yet, and is also the answer for an empty list.
    int64_t soonest = -1;
    for (const Json& time : arguments[0]) {
        const int64_t at = int64_t{time["hour"].asInt()} * 3600 + int64_t{time["min"].asInt()} * 60;
        // A time equal to the present one counts as tomorrow's: at 10:00 sharp, an entry for 10:00
        // is 86400 seconds away, not 0.
        const int64_t wait = at > intoDay ? at - intoDay : at + kDaySeconds - intoDay;
        if (soonest < 0 || wait < soonest) soonest = wait;
    }
    return Json(soonest);
}

struct Function {
    std::string_view name;
    Json (*call)(Session&, Arguments);
};

constexpr Function kFunctions[] = {
    {"min", [](Session&, Arguments a) { return Json(std::min(a[0].asReal(), a[1].asReal())); }},
    {"max", [](Session&, Arguments a) { return Json(std::max(a[0].asReal(), a[1].asReal())); }},
    {"len", [](Session&, Arguments a) { return Json(a[0].size()); }},
    {"sum", sum},
    {"has", has},
    {"range", range},
    {"slice", slice},
    {"concat", concat},
    {"join", join},
    {"find", [](Session&, Arguments a) { return Json(indexOf(a)); }},
    {"row", [](Session&, Arguments a) { return a[0][indexOf(a)]; }},
    {"date", date},
    {"untilNext", untilNext},
    {"countdown", countdown},
    {"clock", clock},
    {"text", [](Session&, Arguments a) { return Json(a[0].isTable() ? a[0].dump() : a[0].asText()); }},
    {"bitWord", bitWord},
    {"random",
     [](Session& s, Arguments a) { return Json(s.backend().random.between(a[0].asInt(), a[1].asInt())); }},
    {"ticket", ticket},
    {"value", [](Session& s, Arguments a) { return valueOf(s, a[0].as<IntValueType>()); }},
    {"count", [](Session& s, Arguments a) { return Json(s.get<Bag>().count(a[0].asInt())); }},
    {"item", [](Session& s, Arguments a) { return fieldsOf(s, s.get<Bag>().findAnywhere(a[0].asInt64())); }},
    {"worn", [](Session& s, Arguments a) { return fieldsOf(s, s.get<Equipment>().at(a[0].as<EquipPos>())); }},
    {"newItem",
     [](Session& s, Arguments a) { return fieldsOf(s, s.get<Bag>().create(a[0].asInt(), a[1].asInt(1))); }},
};

}  // namespace

// Days since 1970 that change at the zone's midnight. The moment 100000 gives 128800 / 86400 = 1,
// and that day began at 86400 - 28800 = 57600, as the `midnight` fact works out.
int64_t dayOf(double seconds) {
    return (static_cast<int64_t>(seconds) + kZoneSeconds) / kDaySeconds;
}

std::optional<Json> readFact(std::string_view name, Session* session) {
    const Fact* fact = std::ranges::find(kFacts, name, &Fact::name);
    if (fact == std::end(kFacts)) return std::nullopt;
    // A dry run has no session to read from, but the name has been found by now, so the absent
    // value still marks it as known.
    return session ? fact->read(*session) : Json();
}

std::optional<Json> callFunction(std::string_view name, std::vector<Json> arguments, Session* session) {
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) return std::nullopt;
    // Fills up short lists and never cuts longer ones, which `concat` can use in full. The vector
    // is the function's own copy, so the caller's list keeps its length.
    arguments.resize(std::max(arguments.size(), kMostArguments));
    return session ? function->call(*session, arguments) : Json();
}

}  // namespace sandbox
