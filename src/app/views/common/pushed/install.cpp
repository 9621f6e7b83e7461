/*
 * Connects messages pushed by the server to the windows they open, refresh or close.
 * installPushedDialogs() registers one handler for each pair of module and function, and the
 * handlers check the JSON's shape before they touch UIRootView. Grids are kept under their
 * `gridid`, so a later message can find the same window again.
 */
#include "app/views/common/pushed/install.h"

#include "app/Features.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/pushed/CommonExchangeView.h"
#include "app/views/common/pushed/CommonFailView.h"
#include "app/views/common/pushed/GridView.h"
#include "app/views/common/pushed/QuickHelperDialog.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Shell.h"

namespace {

void openOrCloseGrid(const Json& data) {
    const std::optional<int> id = data["gridid"].toInt();
    if (!id) return;
    // Status 0 closes and 1 opens; with another status the message does nothing.
    if (data["status"] == 0) UIRootView::removeGridView(*id);
    if (data["status"] == 1) UIRootView::addGridView(make<GridView>(*id), *id);
}

void updateGrid(const Json& data) {
    const std::optional<int> id = data["gridid"].toInt();
    // Without an id, or with no grid open under it, the update is dropped. The message only names
    // the grid here: updateChangeUi() takes the rows from the player model.
    if (auto* grid = id ? dynamic_cast<GridView*>(UIRootView::getGridView(*id)) : nullptr)
        grid->updateChangeUi();
}

template <class Dialog>
void showDialog(const Json& data) {
    // A payload that is not a table opens nothing.
    if (data.isTable()) UIRootView::addGeneralView(make<Dialog>(data));
}

void showQuickHelp(const Json& data) {
    if (data.isTable()) QuickHelperDialog::showQuickHelperDialog(data);
}

void showOtherPlayersItem(const Json& data) {
    if (data.isTable()) ServerItemInfoView::showOtherPlayersItem(data);
}

}  // namespace

void installPushedDialogs(Features& features) {
    using enum ModuleID;
    features.addPushedView(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_GRID_OPENCLOSE, openOrCloseGrid);
    features.addPushedView(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_GRID_UPDATEDATA, updateGrid);
    features.addPushedView(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOW_FIGHT_FAIL,
                           showDialog<CommonFailView>);
    features.addPushedView(MODULE_ID_QUICK_HELP, QUICK_HELP_FUNCID::FUNC_ID_SHOW_QUICK_HELP, showQuickHelp);
    features.addPushedView(MODULE_ID_COMMON_EXCHANGE_ITEM_LIST,
                           COMMON_EXCHANGE_FUNCID::FUNC_UPDATE_EXCHANGE_ITEM_LIST,
                           showDialog<CommonExchangeView>);
    features.addPushedView(MODULE_ID_BAGITEM_SHOW, BAGITEM_SHOW_FUNCID::FUNC_ITEM_SHOW_QUERY_OTHER_ITEM,
                           showOtherPlayersItem);
}
