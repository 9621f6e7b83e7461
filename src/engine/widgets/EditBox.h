#pragma once

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Uncopied.h"

/// A field that the player types into: `<edit>`. A tap begins the editing; Enter, Escape, Tab or a touch
/// elsewhere ends it.
class EditBox : public Image {
public:
    using TextCallback = Callback<void(const std::string& text)>;

    /// In the theme's default style; `setPicture("")` makes it transparent.
    EditBox();
    explicit EditBox(Size size);

    /// Is not reported as a change, and is not limited as typing is.
    void setText(std::string_view text);
    std::string getText() const;
    void setPlaceHolder(std::string_view text);
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setPasswordEnabled(bool password);
    /// Takes what a number is written with: digits, a sign and a decimal point. The reader decides what a
    /// typed text that is no number does.
    void setNumeric(bool numeric) { keys_ = numeric ? Keys::Number : Keys::Any; }
    /// Takes digits alone, as a phone number or a code is written.
    void setDigitsOnly() { keys_ = Keys::Digits; }
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    /// Wraps the text from the top, and lets Enter start a new line.
    void setMultiline(bool multiline);

    void setFontSize(float points);
    float getFontSize() const { return label_->getFontSize(); }
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    void setAlignment(Align align);

    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    void onBegan(Callback<> callback) { began_ = std::move(callback); }
    void onChanged(TextCallback callback) { changed_ = std::move(callback); }
    void onEnded(TextCallback callback) { ended_ = std::move(callback); }
    /// Enter was pressed; follows the end of the editing.
    void onReturn(TextCallback callback) { returned_ = std::move(callback); }

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    void onExit() override;
    void onSizeChanged() override;
    void touchEnded(const Touch& touch) override;

private:
    void stopEditing();
    void insert(std::string_view typed);
    void erase(size_t position);
    void compose(std::string_view unfinished);
    void pressKey(Key key, bool down);
    void moveCaret(size_t position);
    void blink();
    bool accepts(char32_t letter) const;
    /// The text as it is shown: masked, and with the input method's unfinished text at the caret.
    std::u32string shownText() const;
    /// In the label's space.
    Rect caretBox(size_t position) const;
    void refresh();
    /// Slides the text so that the caret is in sight.
    void placeText();

    Ref<Node> viewport_;
    Ref<Label> label_;
    Ref<Node> caretMark_;
    std::u32string text_;
    std::u32string composition_;
    std::string placeholder_;
    Color textColor_;
    Color placeholderColor_ = Color::Gray;
    Align align_ = Align::Left;
    size_t caret_ = 0;
    int maxLength_ = 0;
    bool password_ = false;
    enum class Keys { Any, Number, Digits } keys_ = Keys::Any;
    bool multiline_ = false;
    bool editing_ = false;
    Uncopied<std::vector<Handle>> whileEditing_;
    Uncopied<Callback<>> began_;
    Uncopied<TextCallback> changed_;
    Uncopied<TextCallback> ended_;
    Uncopied<TextCallback> returned_;
};
