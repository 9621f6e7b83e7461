#pragma once

#include <optional>
#include <string>

#include "app/views/stage/Window.h"

/// The published rates of a draw: a title row and a rich body row for each entry {titlename, info}. The rows
/// come from the opener, or from the divine-gear treasure's server on opening. It is added as a child of the
/// screen that opens it, and closes with it or by a tap.
///
///     addChild(make<CommonDrawRateDialog>(pool["drawpropinfo"]));
///     addChild(CommonDrawRateDialog::askingTreasure());
class CommonDrawRateDialog : public Window {
public:
    /// Without a description the list takes its room too. Rows too few to fill the list give its spare
    /// height back, so the frame closes up under them.
    explicit CommonDrawRateDialog(Json rows, std::optional<std::string> description = {});
    /// Shows nothing until the treasure's rates arrive; each reply replaces the rows.
    static Ref<CommonDrawRateDialog> askingTreasure();

    void refreshDrawRateList(const Json& rows);

protected:
    void onOpen() override;

private:
    Json rows_;
    std::optional<std::string> description_;
    bool asksServer_ = false;
    Ref<Node> titleCell_;
    float listHeight_ = 0;
    float frameHeight_ = 0;
};
