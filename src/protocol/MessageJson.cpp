/*
 * Converts messages to and from JSON with two field visitors. `JsonWriter` hangs each value on the
 * innermost open table, while `JsonReader` keeps a stack of levels in step with the fields it is
 * asked for and remembers the first misfit, which `fill` reports.
 */
#include <algorithm>

#include "protocol/Message.h"
#include "protocol/Names.h"

namespace {

class JsonWriter final : public protocol::FieldVisitor {
public:
    void integer(int64_t& value, const IntegerType&) override { put(value); }
    void real(double& value) override { put(value); }
    void flag(bool& value) override { put(value); }
    void text(std::string& value) override { put(value); }
    bool present(bool held) override { return held; }
    void beginRecord() override { open(Json::object()); }
    void field(std::string_view name) override { key_ = name; }
    void endRecord() override { open_.pop_back(); }
    void beginList() override { open(Json::array()); }
    void endList() override { open_.pop_back(); }

    const Json& result() const { return root_; }

private:
    void put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().push(std::move(value));
        } else {
            open_.back().set(key_, std::move(value));
        }
    }
    // `put` comes first, while `key_` still names this table and `open_` still ends at its parent.
    // The pushed copy must share its contents with the one just placed, or nested values would be
    // lost.
    void open(const Json& table) {
        put(table);
        open_.push_back(table);
    }

    Json root_;
    std::vector<Json> open_;
    std::string_view key_;
};

class JsonReader final : public protocol::FieldVisitor {
public:
    explicit JsonReader(Json record) : current_(std::move(record)) {}

    void integer(int64_t& value, const IntegerType& type) override {
        std::optional<int64_t> number = current_.toInt64();
        // A text that gives no number is tried as a member's name. An unknown name or a number
        // outside the type's range fails and leaves the field as it was.
        if (!number && current_.isText()) number = protocol::valueOf(type.names, current_.asText());
        if (accept(number && *number >= type.lowest && *number <= type.highest)) value = *number;
    }
    void real(double& value) override {
        if (accept(current_.toReal().has_value())) value = current_.asReal();
    }
    void flag(bool& value) override {
        if (accept(current_.isBool() || current_.isNumber())) value = current_.asBool();
    }
    void text(std::string& value) override {
        if (accept(!current_.isBool())) value = current_.isTable() ? current_.dump() : current_.asText();
    }
    bool present(bool held) override { return held || current_.present(); }

    void beginRecord() override { open(current_.isObject()); }
    void field(std::string_view name) override {
        // Collected for `endRecord`, which reports a key of the table that no field asked for.
        open_.back().fields.push_back(name);
        key_ = name;
        current_ = open_.back().table[name];
    }
    void endRecord() override {
        const Level& level = open_.back();
        for (const Json::Member& member : level.table.members()) {
            if (std::ranges::count(level.fields, member.first) == 0) fail("no field " + member.first);
        }
        open_.pop_back();
    }

    void beginList() override { open(current_.isArray()); }
    bool element(bool held) override {
        Level& level = open_.back();
        current_ = level.table[level.nextElement++];
        // A list that is not given keeps the held elements. Otherwise its own size decides: with
        // two elements the counter reaches 3 on the third call, which ends the list.
        return level.table.absent() ? held : level.nextElement <= level.table.size();
    }
    void endList() override { open_.pop_back(); }

    const std::string& error() const { return error_; }

private:
    struct Level {
        Json table;
        std::vector<std::string_view> fields;
        int nextElement = 0;
    };

    /// Whether the current value is to be taken. One that is given and does not fit is an error.
    bool accept(bool fits) {
        // A missing key is no error; the field just keeps its value.
        if (current_.absent()) return false;
        if (!fits) fail("bad value for " + std::string(key_));
        return fits;
    }
    void open(bool rightKind) {
        // An empty table passes as either kind. A misfit still pushes a level, an absent one, so
        // that the matching end call has something to pop and nested fields stay unchanged.
        open_.push_back({accept(rightKind || (current_.isTable() && current_.empty())) ? current_ : Json()});
    }
    void fail(std::string error) {
        if (error_.empty()) error_ = std::move(error);
    }

    Json current_;
    std::string_view key_ = "the message";
    std::vector<Level> open_;
    std::string error_;
};

}  // namespace

Json Message::toJson() const {
    JsonWriter writer;
    writer.visit(const_cast<Message&>(*this));  // a writer leaves every value as it is
    return writer.result();
}

bool Message::fill(const Json& record, std::string* error) {
    JsonReader reader(record);
    // Reading goes on past an error, so fields that fit are changed even when the result is false.
    reader.visit(*this);
    if (error) *error = reader.error();
    return reader.error().empty();
}
