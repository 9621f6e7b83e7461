#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Ref.h"

/// A handle to a JSON value. Copies share a record or list, nested ones too; `clone()` copies.
/// Reading never throws: what is missing, null or malformed is *absent*, which differs from 0, false and "".
class Json {
public:
    enum class Kind : uint8_t { Absent, Bool, Int, Real, Text, Array, Record };
    using Member = std::pair<std::string, Json>;
    class Iterator;

    Json() = default;
    template <std::same_as<bool> T>
    Json(T value) : kind_(Kind::Bool), int_(value) {}
    template <class T>
        requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>)
    Json(T value) : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
    /// A whole number becomes an integer; one that is not finite is absent.
    Json(double value);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    // Assignable as a variable only: `record["key"] = 1` would change a temporary. Use `set`.
    Json(const Json&) = default;
    Json(Json&&) noexcept = default;
    Json& operator=(const Json&) & = default;
    Json& operator=(Json&&) & noexcept = default;

    /// `Json::object({{"itemid", 141}, {"num", count}})`. Absent members are left out.
    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> elements = {});

    /// Absent when the text does not decode or nests too deeply; `error` then says why, and on which line.
    static Json parse(std::string_view text, std::string* error = nullptr);
    /// Compact, with keys in the order in which they were set. Absent gives "".
    std::string dump() const;
    Json clone() const;

    Kind kind() const { return isTable() ? tableKind() : kind_; }
    bool absent() const { return kind_ == Kind::Absent; }
    bool present() const { return kind_ != Kind::Absent; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Real; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Record; }
    /// A record or a list. Servers write an empty one either way, so readers should ask this.
    bool isTable() const { return kind_ == Kind::Array || kind_ == Kind::Record; }

    /// Number readers take a number or a text that holds one. Integers are rounded down, and saturate.
    std::optional<int64_t> toInt64() const;
    std::optional<int> toInt() const;
    std::optional<double> toReal() const;
    int64_t asInt64(int64_t fallback = 0) const { return toInt64().value_or(fallback); }
    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    double asReal(double fallback = 0) const { return toReal().value_or(fallback); }
    template <class Enum>
    Enum as(Enum fallback = {}) const {
        return static_cast<Enum>(asInt(static_cast<int>(fallback)));
    }
    /// A flag, or whether a number is other than 0.
    bool asBool(bool fallback = false) const;
    /// A text, or a number written out.
    std::string asText(std::string_view fallback = {}) const;

    Json operator[](std::string_view key) const;
    /// A list's element, counted from 0, or a record's member whose key is that number in decimal.
    Json operator[](int64_t index) const;
    Json operator[](std::same_as<int> auto index) const { return (*this)[int64_t{index}]; }
    bool has(std::string_view key) const { return (*this)[key].present(); }
    /// Elements of a list or members of a record; 0 for anything else.
    int size() const;
    bool empty() const { return size() == 0; }

    /// Walks the values of a list or record. It may be changed meanwhile.
    Iterator begin() const;
    Iterator end() const;
    /// A record's keys and values, in order.
    std::vector<Member> members() const;
    /// The first element whose member `key` equals `value`.
    Json findBy(std::string_view key, const Json& value) const;

    /// Writers change the shared record. An absent handle becomes a record (`set`) or a list (`push`,
    /// `insert`); an empty record and an empty list turn into each other; on anything else they do nothing.
    /// Setting absent deletes the member, and absent is never pushed or inserted.
    void set(std::string_view key, Json value);
    /// Replaces an element that exists.
    void setAt(int index, Json value);
    void push(Json value);
    void insert(int index, Json value);
    void removeAt(int index);

    /// Deep equality. A number equals a text that holds it, so `reply["retcode"] == 1` is a safe test.
    bool operator==(const Json& other) const;
    bool sharesWith(const Json& other) const { return body_ && body_ == other.body_; }

private:
    friend struct JsonTable;
    friend struct JsonText;
    /// Asks the shared table, which another handle may have turned from a list into a record, or back.
    Kind tableKind() const;
    Json valueAt(int position) const;

    Kind kind_ = Kind::Absent;
    union {
        int64_t int_ = 0;
        double real_;
    };
    Ref<Object> body_;
};

class Json::Iterator {
public:
    Iterator(Json table, int position) : table_(std::move(table)), position_(position) {}
    Json operator*() const { return table_.valueAt(position_); }
    Iterator& operator++() {
        ++position_;
        return *this;
    }
    bool operator!=(const Iterator& end) const {
        return position_ < end.position_ && position_ < table_.size();
    }

private:
    Json table_;
    int position_;
};

inline Json::Iterator Json::begin() const {
    return {*this, 0};
}

inline Json::Iterator Json::end() const {
    return {Json(), size()};
}
