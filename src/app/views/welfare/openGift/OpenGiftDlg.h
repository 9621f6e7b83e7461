#pragma once

#include <string>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class PrizeCell;

/// What both box dialogs share: the box information, the frame with its close and help buttons, the line of
/// boxes left, and the choice replies of the dialog's own kind.
class OpenGiftDlg : public Window {
public:
    /// The push that starts an opening: a dialog by its `BoxType`, on the in-game layer.
    static void open(const Json& info);

protected:
    struct Kind {
        std::string_view layout;
        std::string_view help;  // the entry of the help texts
        int boxType;            // that the choice replies carry
    };
    OpenGiftDlg(Json info, Kind kind) : dlgInfo_(std::move(info)), kind_(kind) {}

    /// Builds the dialog's own part, after the frame.
    virtual void build() = 0;
    /// A choice reply of the dialog's own box type.
    virtual void onChoice(const Json& reply) = 0;

    void updateOwnCount();
    void sendChoice(int idx) const;
    int boxItemID() const { return dlgInfo_["BoxItemID"].asInt(); }
    /// Absent when the server sent none, or an empty list.
    Json prizeList() const;
    /// The entry's first item, {`id`, `num`}; absent when it has none.
    static Json firstItem(const Json& entry);
    /// Null when the static data lacks the item.
    static PrizeCell* addPrizeCell(Node& parent, const Json& item, bool glows);

    const Json dlgInfo_;

private:
    void onOpen() final;

    Kind kind_;
};
