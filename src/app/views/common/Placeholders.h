#pragma once

#include <limits>

#include "engine/text/RichText.h"
#include "engine/widgets/EditBox.h"

/// Puts rich text in a label's place, with its name, font size, colour and layout constraints. A label that
/// is rich already, as in a reused row, only takes the markup. A layout can also say `<rich>` at once.
RichText& replaceWithRichText(Label& label, std::string_view markup);

/// Fills a panel with one rich text as wide as the panel, hung from its top left; what the panel held before
/// goes, so a repeated reply never stacks its texts. A scroll view scrolls a text longer than itself.
RichText& fillWithMarkup(Node& panel, std::string_view markup, float fontSize);
/// The same, and the panel closes up to the text's height, kept from `least` to `most`: a short text leaves
/// no blank box under it, and a layout's line gives the room to its neighbours.
RichText& fillWithMarkupFitted(Node& panel, std::string_view markup, float fontSize, float least,
                               float most = std::numeric_limits<float>::max());

/// Puts a transparent edit box in a field's place, with its name and size. The text of a label becomes the
/// placeholder. A field that is an edit box already (`<edit>`) stays.
EditBox& replaceWithEditBox(Node& field);
