#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/render/Picture.h"
#include "engine/text/Font.h"

class Theme;

/// Evenly spaced colours. Without any it is clear.
struct Gradient {
    Color at(float fraction) const;
    bool empty() const { return stops.empty(); }
    bool operator==(const Gradient&) const = default;

    std::vector<Color> stops;
};

/// How a picture of the theme is painted. res/theme/README.md explains each value. Lengths are in points.
struct Recipe {
    enum class Shape { Rect, Circle, Pill, Diamond, Hexagon, Ribbon };
    enum class Direction { Vertical, Horizontal, Radial };

    struct Frame {
        Shape shape = Shape::Rect;
        float radius = 0;
        Gradient fill;
        Direction direction = Direction::Vertical;
        Gradient border;
        float borderWidth = 0;
        Color glow = Color::Clear;
        float glowWidth = 0;
        float gloss = 0;
        float shadow = 0;
        Color shadowColor;
        float feather = 0;

        bool shows() const { return !fill.empty() || !border.empty() || glow.a > 0; }
        bool operator==(const Frame&) const = default;
    };

    /// An icon, a path or an SVG file.
    struct Figure {
        std::string file;
        std::string document;
        /// Empty keeps the document's own colours.
        Gradient tint;
        float scale = 1;  // of the layer's box
        Vec2 offset;
        float shadow = 0;
        bool mirrored = false;
        /// Fills the box, in place of fitting into it.
        bool covers = false;

        bool shows() const { return !file.empty() || !document.empty(); }
    };

    struct Caption {
        std::u32string text;
        FontFace face = FontFace::Title;
        float size = 0;
        Gradient color;
        Color outline;
        Vec2 offset;
        /// Each character stands in a cell of its own.
        bool cells = false;
    };

    /// A frame, then a figure, then a caption.
    struct Layer {
        Rect box;  // in fractions of the picture
        float opacity = 1;
        Frame frame;
        Figure figure;
        Caption caption;
    };

    /// Throws for an unknown key or a malformed value. SVG files are named from `folder`.
    static Recipe read(const Json& record, const Theme& theme, const std::string& folder);

    Size size;
    Insets slice;
    std::vector<Layer> layers;
};
