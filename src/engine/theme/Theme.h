#pragma once

#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/render/Picture.h"

/// The look, from the files of res/theme/. A picture file of the name asked for on the search path wins over
/// the theme's recipe.
class Theme : public Object {
public:
    static Theme& getInstance();

    /// Null when neither a file nor the theme has that name.
    const Picture* findPicture(std::string_view name);
    bool hasPicture(std::string_view name) { return findPicture(name) != nullptr; }
    /// For a picture that is to be shown: an unknown name is reported as an error and gives null.
    const Picture* picture(std::string_view name);

    /// The layout attributes that `<element style="name">` stands for, as a record of texts; absent when the
    /// theme has no such style. The style "default" applies to every element of its kind.
    Json style(std::string_view element, std::string_view name) const;
    /// "#rrggbb", "#rrggbbaa" or a name of the palette. Throws for anything else.
    Color color(std::string_view text) const;
    /// The record that describes an animation file; absent when the theme lacks it.
    Json animation(std::string_view name) const;
};
