#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "engine/layout/Attribute.h"

/// An element of a layout file, with the repeats among its children written out. Rounds of a repeat that
/// read alike stay one element standing for `copies` of itself in a row, which spares copying them.
struct Tag {
    std::string name;
    int line = 0;
    int copies = 1;
    /// In the file's order. The text between the tags counts as the attribute `text`.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Tag> children;

    bool operator==(const Tag&) const = default;

    /// Throws, with file and line, when the text is malformed or expands beyond all reason.
    static Tag parse(std::string_view xml, std::string_view file);

    std::optional<Attribute> find(std::string_view attribute) const;
    /// Throws when it is missing.
    Attribute require(std::string_view attribute) const;
    /// Throws when the tag has an attribute that is not among these.
    void allowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void rejectAttribute(std::string_view attribute) const;
};

/// Runs `body`, and puts the file and the line before the message of an error.
template <class F>
auto atLine(std::string_view file, int line, F&& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        throw Error(fmt::format("{}:{}: {}", file, line, error.what()));
    }
}
