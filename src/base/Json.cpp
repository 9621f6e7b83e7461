/*
 * Implements reading, writing, cloning and comparing of JSON values. A handle keeps numbers and
 * flags in itself, while texts, lists and records live in a shared body, so a write to a table
 * shows through each handle that shares it. Readers convert on demand and return absent or the
 * fallback where nothing fits. Writers that may create or convert a table go through
 * `JsonTable::writable`. Cloning and comparing recurse, and both stop at `kMaxJsonDepth`.
 */
#include "base/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/JsonBody.h"
#include "base/Text.h"

namespace {

/// 2^63: the first number that an int64_t cannot hold.
constexpr double kInt64Limit = 9223372036854775808.0;

// Casting a double beyond the range is undefined, so the limits are tested first. Rounding is
// downwards: 2.7 gives 2 and -0.5 gives -1.
int64_t saturatedFloor(double value) {
    if (value >= kInt64Limit) return std::numeric_limits<int64_t>::max();
    if (value < -kInt64Limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::floor(value));
}

/// A text that holds a number, as that number; anything else as it is.
Json numeric(const Json& json) {
    if (!json.isText()) return json;
    const std::string& text = JsonText::of(json);
    // Whole numbers are tried first because a double is exact only up to 2^53: 9007199254740993
    // would turn into 9007199254740992.
    if (const auto whole = parseInt(text)) return *whole;
    return parseReal(text);
}

// Only tables are copied; a text goes on sharing its body, which no writer changes. Tables at the
// depth limit come out empty, which also ends the walk through a record that contains itself.
Json cloneAt(const Json& json, int depth) {
    const JsonTable* table = JsonTable::of(json);
    if (!table) return json;
    Json copy = JsonTable::create(table->kind);
    if (depth >= kMaxJsonDepth) return copy;
    auto& entries = JsonTable::of(copy)->entries;
    entries.reserve(table->entries.size());
    for (const auto& [key, value] : table->entries) entries.emplace_back(key, cloneAt(value, depth + 1));
    return copy;
}

bool equalAt(const Json& a, const Json& b, int depth);

bool equalTables(const JsonTable& a, const JsonTable& b, int depth) {
    if (a.size() != b.size() || depth >= kMaxJsonDepth) return false;
    // The sizes are equal here, so this makes an empty list equal to an empty record.
    if (a.kind != b.kind) return a.entries.empty();
    for (int i = 0; i < a.size(); ++i) {
        // Lists compare by position, records by key in whatever order the keys were set.
        const int other = a.kind == Json::Kind::Array ? i : b.find(a.entries[i].first);
        if (other < 0 || !equalAt(a.entries[i].second, b.entries[other].second, depth + 1)) return false;
    }
    return true;
}

bool equalNumbers(const Json& a, const Json& b) {
    if (a.kind() != b.kind()) return false;  // a real is never whole
    return a.kind() == Json::Kind::Int ? a.asInt64() == b.asInt64() : a.asReal() == b.asReal();
}

// The order of the tests matters. A number on either side makes the other side be read as a
// number, but two texts compare letter by letter: "1" and "1.0" both equal 1 yet differ from each
// other. A flag never equals a number, and two absent values are equal.
bool equalAt(const Json& a, const Json& b, int depth) {
    if (a.sharesWith(b)) return true;
    if (a.isTable() && b.isTable()) return equalTables(*JsonTable::of(a), *JsonTable::of(b), depth);
    if (a.isNumber() || b.isNumber()) return equalNumbers(numeric(a), numeric(b));
    if (a.kind() != b.kind()) return false;
    return a.isText() ? JsonText::of(a) == JsonText::of(b) : a.asBool() == b.asBool();
}

}  // namespace

Json::Json(double value) {
    if (!std::isfinite(value)) return;
    // The upper bound is excluded because 2^63 does not fit, the lower included because -2^63
    // does. So 3.0 is stored as the integer 3, while 2.5 and 1e300 stay real.
    if (value == std::floor(value) && value >= -kInt64Limit && value < kInt64Limit) {
        kind_ = Kind::Int;
        int_ = static_cast<int64_t>(value);
    } else {
        kind_ = Kind::Real;
        real_ = value;
    }
}

Json::Json(std::string text) : kind_(Kind::Text), body_(make<JsonText>(std::move(text))) {}

Json Json::object(std::initializer_list<Member> members) {
    Json record = JsonTable::create(Kind::Record);
    JsonTable& table = *JsonTable::of(record);
    table.entries.reserve(members.size());
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : members) table.set(key, value);
    return record;
}

Json Json::array(std::initializer_list<Json> elements) {
    Json list = JsonTable::create(Kind::Array);
    auto& entries = JsonTable::of(list)->entries;
    entries.reserve(elements.size());
    // Unlike `push`, this keeps absent elements, so the later ones hold their positions.
    for (const Json& element : elements) entries.emplace_back(std::string(), element);
    return list;
}

Json Json::clone() const {
    return cloneAt(*this, 0);
}

std::optional<int64_t> Json::toInt64() const {
    switch (kind_) {
        case Kind::Int: return int_;
        case Kind::Real: return saturatedFloor(real_);
        // `numeric` never returns a text, so this recurses once at most.
        case Kind::Text: return numeric(*this).toInt64();
        default: return std::nullopt;
    }
}

std::optional<int> Json::toInt() const {
    const auto wide = toInt64();
    if (!wide) return std::nullopt;
    using Limits = std::numeric_limits<int>;
    // Clamped rather than cut to 32 bits: 3000000000 gives 2147483647, not a negative number.
    return static_cast<int>(std::clamp<int64_t>(*wide, Limits::min(), Limits::max()));
}

std::optional<double> Json::toReal() const {
    switch (kind_) {
        case Kind::Int: return static_cast<double>(int_);
        case Kind::Real: return real_;
        case Kind::Text: return parseReal(JsonText::of(*this));
        default: return std::nullopt;
    }
}

bool Json::asBool(bool fallback) const {
    if (isBool()) return int_ != 0;
    const auto number = toReal();
    return number ? *number != 0 : fallback;
}

std::string Json::asText(std::string_view fallback) const {
    switch (kind_) {
        case Kind::Int: return std::to_string(int_);
        case Kind::Real: return numberToText(real_);
        case Kind::Text: return JsonText::of(*this);
        default: return std::string(fallback);
    }
}

Json Json::operator[](std::string_view key) const {
    const JsonTable* table = JsonTable::of(*this);
    return table && table->kind == Kind::Record ? valueAt(table->find(key)) : Json();
}

Json Json::operator[](int64_t index) const {
    const JsonTable* table = JsonTable::of(*this);
    if (!table) return {};
    if (table->kind == Kind::Record) return (*this)[std::to_string(index)];
    return table->holds(index) ? table->entries[index].second : Json();
}

int Json::size() const {
    const JsonTable* table = JsonTable::of(*this);
    return table ? table->size() : 0;
}

std::vector<Json::Member> Json::members() const {
    return isObject() ? JsonTable::of(*this)->entries : std::vector<Member>();
}

Json Json::findBy(std::string_view key, const Json& value) const {
    for (Json element : *this) {
        // An absent `value` finds the first element that lacks the key.
        if (element[key] == value) return element;
    }
    return {};
}

// An absent handle gets a new table of its own; copies made of it before stay absent.
void Json::set(std::string_view key, Json value) {
    if (JsonTable* table = JsonTable::writable(*this, Kind::Record)) table->set(key, std::move(value));
}

void Json::setAt(int index, Json value) {
    if (!isArray()) return;
    JsonTable& table = *JsonTable::of(*this);
    if (table.holds(index)) table.entries[index].second = std::move(value);
}

void Json::push(Json value) {
    insert(size(), std::move(value));
}

void Json::insert(int index, Json value) {
    JsonTable* table = JsonTable::writable(*this, Kind::Array);
    // Tested after `writable`, so pushing an absent value onto an absent handle still leaves an
    // empty list.
    if (!table || value.absent()) return;
    // An index outside the list is moved to the nearer end: -1 inserts at the front.
    const auto place = table->entries.begin() + std::clamp(index, 0, table->size());
    table->entries.emplace(place, std::string(), std::move(value));
}

void Json::removeAt(int index) {
    if (!isArray()) return;
    JsonTable& table = *JsonTable::of(*this);
    // Later elements move down by one, so a loop that removes while counting up skips the next
    // one.
    if (table.holds(index)) table.entries.erase(table.entries.begin() + index);
}

bool Json::operator==(const Json& other) const {
    return equalAt(*this, other, 0);
}

Json::Kind Json::tableKind() const {
    return JsonTable::of(*this)->kind;
}

Json Json::valueAt(int position) const {
    const JsonTable* table = JsonTable::of(*this);
    return table && table->holds(position) ? table->entries[position].second : Json();
}
