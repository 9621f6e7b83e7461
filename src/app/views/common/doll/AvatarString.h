#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/views/common/doll/RoleFigure.h"

/// The record of a holder of a post: "name|sex|hair|weapon|dress|wing|extra1|extra2". A field that is not a
/// whole number counts as 0, and a short record gives what it has. Its weapon is another player's look.
struct AvatarString {
    /// Nothing for an empty text: the post is vacant.
    static std::optional<AvatarString> parse(std::string_view text);

    std::string name;
    FigureLook look;
};
