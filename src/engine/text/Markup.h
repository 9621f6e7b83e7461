#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/Geometry.h"

/// A text with `<font color size>`, `<link data color linkcolor size text>`, `<emoji name/>` and `</br>` or
/// `<br/>`, taken apart. Whatever is not one of those tags stays in the text as it stands.
struct Markup {
    struct Link {
        std::string data;
        std::string text;
        std::optional<Color> underline;
    };
    struct Span {
        std::string text;
        std::string emoji;  // the name, in place of a text
        std::optional<Color> color;
        std::optional<float> size;
        int link = -1;  // its place in `links`
    };
    /// The colour of a colour record, by its number.
    using ColorLookup = Callback<std::optional<Color>(int record)>;

    /// A colour is 0xAARRGGBB, 0xRRGGBB, a record's number or a colour of the theme.
    static Markup parse(std::string_view source, const ColorLookup& colorRecord = {});
    /// Makes a player's text safe to stand in markup, or in an attribute of it.
    static std::string escape(std::string_view text);

    /// Without tags and emoji.
    std::string plainText() const;

    std::vector<Span> spans;
    std::vector<Link> links;
};
