/*
 * Offers a choice of prizes and sends the chosen one to the server. Opening registers the reply
 * handlers and requests the offer; initView fills the list and keeps the question text and box id,
 * which choose needs later. A choice is sent only after a confirmation, and the window closes once
 * the server grants it.
 */
#include "app/views/events/FreeBox/FreeBoxView.h"

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

using enum FREE_BOX_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_FREE_PRIZELIST_BOX;
constexpr int kGranted = 1;
constexpr int kCompareStorePage = 1401;
constexpr float kIconSide = 75;

/// The server's question names the prize where it says "%s"; the name goes in as it is, never as a format.
std::string questionFor(std::string question, std::string_view name) {
    // Only the first mark is replaced, and a question without one stays as it is: "Take %s?" with
    // "Sword" becomes "Take Sword?".
    if (const size_t at = question.find("%s"); at != std::string::npos) question.replace(at, 2, name);
    return question;
}

}  // namespace

FreeBoxView::FreeBoxView() {
    setName("FreeBoxView");
}

void FreeBoxView::onOpen() {
    onReply(kModule, FUN_SHOW_BOXINFO, &FreeBoxView::initView);
    onReply(kModule, FUN_CHOOSE_PRIZEITEM, guarded([this](const Json& reply) {
                // With any other code the window stays open, so the player can choose again.
                if (reply["retcode"].asInt() == kGranted) close();
            }));
    JsonMsg_postToGameServer(kModule, FUN_SHOW_BOXINFO);
    addLayout("csb/common/FreeBoxView.csb");
    rowTemplate_ = loadLayout("csb/common/FreeBoxItem.csb");
    find("Button_Close").onClick(Sound::Close, guarded([this] { close(); }));
    find<ListView>("listView").setScrollBarEnabled(false);
    find("compareBtn").onClick(Sound::Close, [] {
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, Json::object({{"panelID", PanelID::ShopPanel},
                                                                       {"frameID", kCompareStorePage},
                                                                       {"isCloseOtherDlg", false}}));
    });
    find("nextBtn").onClick(Sound::Close, guarded([this] { close(); }));
}

void FreeBoxView::initView(const Json& offer) {
    // A reply that is not a table changes nothing, and an earlier offer stays on show.
    if (!offer.isTable()) return;
    find<Label>("txt_tips").setString(offer["tipinfo"].asText());
    tishi_ = offer["tishi"].asText();
    boxid_ = offer["boxid"];
    auto& list = find<ListView>("listView");
    // Every offer replaces the rows of the one before.
    list.removeAllItems();
    for (const Json& prize : offer["prizelist"]) {
        const Ref<Node> row = rowTemplate_->clone();
        row->setName("prize_" + prize["idx"].asText());
        // A missing, zero or negative number is shown as one piece.
        const Prize item{.id = prize["itemid"].asInt(),
                         .num = std::max<int64_t>(prize["itemnum"].asInt64(), 1)};
        PrizeCell::showIn(row->find("panel_item"), item, {.side = kIconSide});
        auto& name = row->find<Label>("txt_Name");
        name.setString(prize["itemname"].asText());
        name.setTextColor(EquipColor(prize["qualitylv"].asInt()));
        row->find<Label>("txt_yb_price").setString(prize["shopyb"].asText("0"));
        row->find<Label>("txt_rmb").setString(prize["rmb"].asText("0") + "元");
        row->find<Label>("txt_desc").setString(prize["itemtip"].asText());
        // The row's handler holds its own prize, since the loop variable ends with each pass.
        row->find("btn_get").onClick(Sound::Close, guarded([this, prize] { choose(prize); }));
        list.pushBackItem(row);
    }
    list.refreshView();
}

void FreeBoxView::choose(const Json& prize) const {
    // The box id and the prize's idx go back just as the server sent them; the row's position in
    // the list plays no part.
    const Json choice = Json::object({{"boxid", boxid_}, {"idx", prize["idx"]}});
    MessageBoxView::showMessageBoxView({.text = questionFor(tishi_, prize["itemname"].asText()),
                                        .buttonsInfo = cancelAndConfirm(unowned([choice] {
                                            // The callback carries the finished choice and does
                                            // not touch the window, so confirming works even if
                                            // the window has closed in the meantime.
                                            JsonMsg_postToGameServer(kModule, FUN_CHOOSE_PRIZEITEM, choice);
                                        }))});
}
