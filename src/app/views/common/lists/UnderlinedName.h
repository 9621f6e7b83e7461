#pragma once

#include <optional>
#include <string>

#include "engine/text/Label.h"

struct UnderlineLook {
    /// 0: the weight of an underscore of the name's font, as the underscores of `getDownLineString` stretched
    /// to the name would draw it.
    float thickness = 0;
    /// From the name's lower edge down to the line.
    float drop = 3;
    /// The name's own colour when there is none.
    std::optional<Color> color;
};

/// The line under a name that opens the player menu: a child of the name's label, as wide as its text. It is
/// a stroke rather than a text, so that it lies over no other text.
///
///     UnderlinedName::set(row.find<Label>("Text_name"), member.name)
///         .onNameTapped(guarded(&MemberListView::openMenu));
class UnderlinedName : public Node {
public:
    /// Writes the name and underlines it, with the underline that the label has, or a new one.
    static UnderlinedName& set(Label& name, std::string_view text, UnderlineLook look = {});
    /// Null when the label has none.
    static UnderlinedName* of(Label& name);

    /// Opens the player menu for `name` beside its box, with the actions observe, private chat and add
    /// friend.
    static void openPlayerMenu(const std::string& name, const Rect& nameBox);

    explicit UnderlinedName(UnderlineLook look) : look_(look) {}

    /// A tap on the name gives its box in the world, beside which the menu opens. An empty callback leaves
    /// the name untouchable, as the player's own is.
    void onNameTapped(Callback<void(const Rect& nameBox)> tapped);
    /// Follows the label's text, size and colour again.
    void refresh();

private:
    void tap();

    UnderlineLook look_;
    Callback<void(const Rect&)> tapped_;
};
