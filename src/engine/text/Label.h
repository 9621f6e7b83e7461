#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"

/// Plain text: `<text>`. Its size follows the text at once, unless it was given an area.
class Label : public Node {
public:
    /// Starts in the theme's default text style.
    explicit Label(std::string_view text = {});
    Label(std::string_view text, float fontSize);

    virtual void setString(std::string_view text);
    void setNumber(int64_t number);
    const std::string& getString() const { return text_; }

    void setFontSize(float points);
    float getFontSize() const { return style_.size; }
    /// The size its letters are drawn at, in its own space: smaller than the font where the max width shrinks
    /// it.
    float getDrawnFontSize() const { return style_.size * shrink_; }
    /// "title" is the serif face; any other name is the plain one.
    void setFontName(std::string_view name);
    FontFace getFontFace() const { return style_.face; }
    void setTextColor(Color color);
    Color getTextColor() const { return style_.color; }
    /// Colours `count` characters from `first` on, until the text changes.
    void setLetterColor(int first, int count, Color color);
    Color getLetterColor(int index) const;
    void enableOutline(Color color, float width = 1);
    void disableOutline() { enableOutline(style_.outlineColor, 0); }
    Color getOutlineColor() const { return style_.outlineColor; }
    /// 0 without an outline.
    float getOutlineWidth() const { return style_.outlineWidth; }

    /// Wraps at the width. A height of 0 follows the text.
    void setTextAreaSize(Size area) { setContentSize(area); }
    /// The same as `setTextAreaSize`.
    void setContentSize(Size size) override;
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    void setLineHeight(float points);
    /// Extra room between two lines.
    void setLineSpacing(float points);
    /// Extra room after every letter; below 0 sets them closer.
    void setLetterSpacing(float points);
    /// A single line that would be wider than this is drawn smaller.
    void setMaxWidth(float points);
    /// What the letters cover, in the node's own space. It exceeds the node's box when the area is too small.
    Rect getTextBox() const { return textBox_; }
    int getLineCount() const { return block_.lineCount(); }
    /// Where a character stands, in the node's own space; past the last one, an empty box at the text's end.
    Rect getLetterBox(int index) const;
    /// One box for each line, from its first letter that is not blank to its last: what a text that blanks
    /// indent really covers.
    std::vector<Rect> getInkedLines() const;
    /// A letter that shows: its character, its colour and the square in which it stands, in the node's own
    /// space. The baseline lies `Font::kBaselineBelowMiddle` of the square's height below its middle.
    struct ShownLetter {
        char32_t code;
        Color color;
        Rect square;
    };
    /// The letters that show, in their order: blanks and the gaps for pictures left out.
    std::vector<ShownLetter> getShownLetters() const;

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;
    void onEnter() override;
    void onSizeChanged() override;
    void resizeByLayout(Size size) override { setContentSize(size); }

    /// Fills the block with the letters to show.
    virtual void compose(TextBlock& block) const;
    /// Takes a new text and sets it, even when it equals the former one.
    void replaceText(std::string_view text);
    const TextStyle& style() const { return style_; }

private:
    struct ColoredLetters {
        int first;
        int count;
        Color color;
    };

    void refresh();
    /// Sets the letters, and gives the size that the node should have.
    Size typeset();
    void placeText();
    /// Starts painting its glyphs, as the window's canvas will draw them, while what is being built goes on.
    void paintAhead() const;

    TextBlock block_;
    TextStyle style_;
    Rect textBox_;
    float shrink_ = 1;
    float maxWidth_ = 0;
    Size area_;
    std::string text_;
    std::vector<ColoredLetters> colored_;
};
