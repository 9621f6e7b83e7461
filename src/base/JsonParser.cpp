/*
 * Turns JSON text into `Json` values while the library reads it, without building the library's
 * own tree. Scalars go through `add` into the innermost open table; `open` adds a new table there
 * and makes it the innermost, and `close` steps back out. An event that returns false stops the
 * reading, and `parse` then drops the half-built root.
 */
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/JsonBody.h"

namespace {

/// Builds a `Json` from the parser's events. The library fixes the names of the operations.
class Builder {
public:
    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(int64_t value) { return add(value); }
    bool number_unsigned(uint64_t value) {
        // 9223372036854775807 stays an integer; 9223372036854775808 no longer fits an int64_t, so
        // it becomes a double.
        const bool fits = value <= uint64_t{std::numeric_limits<int64_t>::max()};
        return add(fits ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return add(value); }
    bool string(const std::string& value) { return add(value); }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool key(const std::string& name) {
        key_ = name;
        return true;
    }
    bool start_object(size_t) { return open(Json::Kind::Record); }
    bool start_array(size_t) { return open(Json::Kind::Array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view text = error.what();  // "[identifier] parse error at line 1, column 2: ..."
        // Cuts the identifier off. Without a space `find` gives npos, and npos + 1 is 0, which
        // keeps the whole text.
        error_ = text.substr(text.find(' ') + 1);
        return false;
    }

    const Json& root() const { return root_; }
    const std::string& error() const { return error_; }

private:
    static constexpr size_t kUsualEntries = 8;

    bool add(Json value) {
        if (depth_ == 0) {
            root_ = std::move(value);
        } else if (JsonTable& table = *open_[depth_ - 1]; table.kind == Json::Kind::Record) {
            table.set(key_, std::move(value));
        } else {
            table.entries.emplace_back(std::string(), std::move(value));
        }
        return true;
    }

    bool open(Json::Kind kind) {
        if (depth_ == kMaxJsonDepth) {
            error_ = "nested too deeply";
            return false;
        }
        Json json = JsonTable::create(kind);
        JsonTable* table = JsonTable::of(json);
        table->entries.reserve(kUsualEntries);
        // Added before the depth grows, so that the table lands in its parent, under the key read
        // last. `table` must still point at the body once the handle has moved.
        add(std::move(json));
        open_[depth_++] = table;
        return true;
    }

    bool close() {
        --depth_;
        return true;
    }

    Json root_;
    // Only the first `depth_` entries are set.
    std::array<JsonTable*, kMaxJsonDepth> open_;
    int depth_ = 0;
    std::string key_;
    std::string error_;
};

}  // namespace

Json Json::parse(std::string_view text, std::string* error) {
    Builder builder;
    const bool parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    if (error) *error = builder.error();
    return parsed ? builder.root() : Json();
}
