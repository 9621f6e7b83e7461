/*
 * Writes a `Json` as compact JSON text, appending to a single string. `writeValue` picks the form
 * by kind and hands lists and records to `writeTable`, which calls it again for the entries, one
 * level deeper. Keys and texts both go through `writeText`, so they are escaped alike.
 */
#include <fmt/core.h>

#include "base/JsonBody.h"
#include "base/Text.h"

namespace {

void writeAscii(char c, std::string& out) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (c < ' ') {
        out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
        out += c;
    }
}

/// Malformed bytes are replaced, since one of them would make a reader refuse the whole document.
void writeText(std::string_view text, std::string& out) {
    out += '"';
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t character = utf8::next(text, offset);
        if (character < 0x80) {
            writeAscii(text[start], out);
        } else {
            // A character beyond ASCII takes at least two bytes, so a step of one byte marks a
            // malformed one: a lone C3 becomes U+FFFD, while C3 A9 is copied.
            out += offset - start == 1 ? std::string_view("\uFFFD") : text.substr(start, offset - start);
        }
    }
    out += '"';
}

void writeValue(const Json& json, int depth, std::string& out);

void writeTable(const JsonTable& table, int depth, std::string& out) {
    const bool isRecord = table.kind == Json::Kind::Record;
    out += isRecord ? '{' : '[';
    // A table at depth 100 is written as an empty pair of brackets, which ends the recursion.
    for (int i = 0; i < table.size() && depth < kMaxJsonDepth; ++i) {
        if (i > 0) out += ',';
        if (isRecord) {
            writeText(table.entries[i].first, out);
            out += ':';
        }
        writeValue(table.entries[i].second, depth + 1, out);
    }
    out += isRecord ? '}' : ']';
}

void writeValue(const Json& json, int depth, std::string& out) {
    switch (json.kind()) {
        case Json::Kind::Absent: out += "null"; break;
        case Json::Kind::Bool: out += json.asBool() ? "true" : "false"; break;
        case Json::Kind::Int: out += json.asText(); break;
        case Json::Kind::Real: out += fmt::format("{}", json.asReal()); break;
        case Json::Kind::Text: writeText(JsonText::of(json), out); break;
        case Json::Kind::Array:
        case Json::Kind::Record: writeTable(*JsonTable::of(json), depth, out); break;
    }
}

}  // namespace

std::string Json::dump() const {
    std::string out;
    // An absent value gives an empty string here, but null inside a table.
    if (present()) writeValue(*this, 0, out);
    return out;
}
