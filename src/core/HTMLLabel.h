#pragma once

#include "engine/text/RichText.h"

/// Rich text as the game's screens make it. An area's width of 0 gives one line, and its height of 0 follows
/// the text.
class HTMLLabel : public RichText {
public:
    using RichText::RichText;

    /// Text outside any tag takes the colour of the colour record.
    static Ref<HTMLLabel> create(std::string_view markup, Size area, float fontSize, int colorID = 0,
                                 float lineSpace = 0);
    static Ref<HTMLLabel> createWithC4B(std::string_view markup, Size area, float fontSize,
                                        std::optional<Color> color = {});

    /// Gives all rich text, that of layouts included, the colour records, and has a tapped link posted.
    static void install();
    /// While `LM_CLICK_LINK_NODE` is handled, the text whose link was tapped; null at other times, and for a
    /// click that no text made.
    static Ref<RichText> tappedLabel() { return Hooks::getInstance().tapped.lock(); }
};

/// Posts `LM_CLICK_LINK_NODE` as a tapped link does. Whoever carries out link actions listens for it.
void postLinkClick(std::string text, std::string action);
