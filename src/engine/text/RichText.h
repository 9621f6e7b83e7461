#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "engine/text/Markup.h"

/// Text in markup (see `Markup`): `<rich>`. The label's font size and colour are those of text outside any
/// tag, and `getString` gives the text without its tags. Only its links take touches.
class RichText : public Label {
public:
    using LinkCallback = Callback<void(const Markup::Link& link)>;
    using LinkHook = Callback<void(const Markup::Link& link, RichText& label)>;

    /// What the game gives to all rich text.
    struct Hooks : Object {
        static Hooks& getInstance();
        Markup::ColorLookup colorRecord;
        /// For a text that has no handler of its own.
        LinkHook linkTapped;
        /// The text whose link is being handled, and null at any other time.
        Weak<RichText> tapped;
    };

    explicit RichText(std::string_view markup = {});
    /// Wraps at the area's width, unless that is 0. A height of 0 follows the text.
    RichText(std::string_view markup, Size area, float fontSize, std::optional<Color> color = {});

    /// Makes a player's text safe to stand in markup.
    static std::string escape(std::string_view text) { return Markup::escape(text); }
    /// Gives a plain label the markup's text and colours.
    static void setColorLabel(Label& label, std::string_view markup);

    void setString(std::string_view markup) override;
    const std::string& getMarkup() const { return source_; }
    /// The size that the text takes, whatever the area.
    Size getRealContentSize() const { return getTextBox().size; }

    void onLink(LinkCallback callback) { linkTapped_ = std::move(callback); }
    const std::vector<Markup::Link>& getLinks() const { return markup_.links; }
    /// Where to tap a link: the box of its first letter, in the node's own space.
    Rect getLinkBox(int link) const;
    /// Does what a tap on that link does; nothing when there is none.
    void clickLinkNode(int link = 0);

protected:
    Ref<Node> cloneSelf() const override;
    void compose(TextBlock& block) const override;
    void draw(Canvas& canvas) const override;
    TouchClaim touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    /// A letter that is more than a glyph.
    struct Mark {
        int letter;
        int link;
        const Picture* emoji;
    };

    int linkAt(Vec2 world) const;

    std::string source_;
    Markup markup_;
    std::vector<Mark> marks_;
    int pressedLink_ = -1;
    LinkCallback linkTapped_;
};
