#pragma once

#include "app/views/common/items/ItemChooserRow.h"
#include "app/views/stage/Window.h"

/// Offers items to choose from, over "equip_dlg_canShengxingEquips": a title, a row for each and a close
/// button, no taller than its rows need; a tap beside the panel does not close it. The rows are named
/// "row_1", "row_2" and so on. A row's action runs, and then the chooser closes.
///
///     ItemChooser::open(GuildView::getInstance(), "请选择要捐赠的物品：", rows);
class ItemChooser : public Window {
public:
    static constexpr const char* kLayout = "csb/equip_dlg_canShengxingEquips.csb";

    /// Over `host`, or as a dialog of the in-game layer without one.
    static ItemChooser& open(Node* host, std::string title, std::vector<ItemChoice> rows);

    ItemChooser(std::string title, std::vector<ItemChoice> rows);

protected:
    void onOpen() override;

private:
    std::string title_;
    std::vector<ItemChoice> rows_;
};
