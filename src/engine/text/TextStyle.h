#pragma once

#include "engine/Geometry.h"
#include "engine/text/Font.h"

class Attribute;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How a text is set. Lengths are in points.
struct TextStyle {
    /// The theme's default text style.
    static const TextStyle& standard();
    /// "title" is the serif face; any other name is the plain one.
    static FontFace faceNamed(std::string_view name);

    /// Takes one attribute of a layout file; false when it is not about the style.
    bool configure(const Attribute& attribute);

    FontFace face = FontFace::Plain;
    float size = 18;
    Color color;
    Color outlineColor = Color::Black;
    float outlineWidth = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// 0 follows the largest letter of each line.
    float lineHeight = 0;
    float lineSpacing = 0;
    /// Added to the advance of every letter: -1 sets them a point closer.
    float letterSpacing = 0;
};
