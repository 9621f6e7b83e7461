/*
 * Answers a shortage in one of two ways, chosen by its code: a message box that leads to a panel,
 * or a request to the game server.
 */
#include "app/views/common/boxes/LessResDialog.h"

#include "app/Const.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/stage/Panels.h"
#include "core/Requests.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Shell.h"

namespace {

struct Remedy {
    const char* text;
    PanelID panel;
};

Remedy remedyFor(int code) {
    if (code == LessResErrorCode::Less_YuanBao)
        return {"您的元宝不足，是否前往获取？", PanelID::RechargePanel};
    if (code == LessResErrorCode::Less_Money)
        return {"您的金币不足，是否前往获取？", PanelID::LotteryGoldPanel};
    // Item identifiers and all remaining codes end here, at the shop.
    return {"你的资源不足，是否前往商城？", PanelID::ShopPanel};
}

}  // namespace

void showLessResDialog(int code, std::string text, bool closeOthers) {
    if (code == LessResErrorCode::Less_YuanBao)
        return showLessResDialogEx(code, std::move(text), closeOthers);
    // The server expects an item, so the money code is swapped for one; other codes are sent as
    // they are. The money remedy above is thus reached only through showLessResDialogEx.
    const int itemID = code == LessResErrorCode::Less_Money ? CommonItemID::CI_ID_BindGold : code;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_QUICK_HELP, QUICK_HELP_FUNCID::FUNC_ID_REQ_ITEMID,
                             Json::object({{"itemid", itemID}}));
}

void showLessResDialogEx(int code, std::string text, bool closeOthers) {
    const Remedy remedy = remedyFor(code);
    MessageBoxView::showMessageBoxView({.text = text.empty() ? remedy.text : text,
                                        .buttonsInfo = cancelAndConfirm(unowned([remedy, closeOthers] {
                                            openPanel(remedy.panel, {}, closeOthers);
                                        }))});
}
