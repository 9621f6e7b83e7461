#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Plain text: `<text>`. Its size follows the text at once, unless it was given an area.
class Label : public Node {
public:
    /// Starts in the theme's default text style.
    explicit Label(std::string_view text = {});
    Label(std::string_view text, float fontSize);

    void setString(std::string_view text);
    void setNumber(int64_t number);
    const std::string& getString() const;

    void setFontSize(float points);
    float getFontSize() const;
    /// "title" is the serif face; any other name is the plain one.
    void setFontName(std::string_view name);
    void setTextColor(Color color);
    Color getTextColor() const;
    /// Colours `count` characters from `first` on, until the text changes.
    void setLetterColor(int first, int count, Color color);
    void enableOutline(Color color, float width = 1);
    void disableOutline();

    /// Wraps at the width. A height of 0 follows the text.
    void setTextAreaSize(Size area);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    void setLineHeight(float points);
    /// A single line that would be wider than this is drawn smaller.
    void setMaxWidth(float points);
    /// What the letters cover, in the node's own space. It exceeds the node's box when the area is too small.
    Rect getTextBox() const;
};
