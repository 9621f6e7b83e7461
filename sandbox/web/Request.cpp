/*
 * Splits a query at its ampersands into key and value pairs, decodes the percent escapes of the
 * values, and writes such escapes for outgoing text.
 */
#include "sandbox/web/Request.h"

#include <cctype>
#include <charconv>

#include "base/Text.h"

namespace sandbox {
namespace {

std::string percentDecode(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        // An escape counts only with both of its hex digits: "%41" becomes "A", while "%4" at the
        // end and "%zz" stay as they are.
        const bool escaped = text[at] == '%' && at + 2 < text.size() &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += escaped ? static_cast<char>(byte) : text[at];
        if (escaped) at += 2;
    }
    return plain;
}

}  // namespace

Query::Query(std::string_view text) {
    for (const std::string& pair : stringSplit(text, "&")) {
        const size_t equals = pair.find('=');
        // Only the first equals sign splits, so the padding of a Base64 value survives.
        if (equals != std::string::npos)
            values_[pair.substr(0, equals)] = percentDecode(pair.substr(equals + 1));
    }
}

std::string Query::operator[](const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        encoded +=
            std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace sandbox
