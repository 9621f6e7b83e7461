/*
 * Holds the steps for presenting and selling a level pack: report that it was seen, draw it, buy
 * it. They work only on the pack's data and the given node, and keep no state.
 */
#include "app/views/recharge/levelBuy/LevelPackOffer.h"

#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/recharge/gift/Discount.h"
#include "app/views/recharge/gift/GiftRows.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Recharge.h"

namespace {

using enum LEVEL_BUY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_LEVEL_BUY;
constexpr int kDefaultDiscount = 2;
// The items of a pack stand 120 points apart, centre to centre.
constexpr float kGiftGap = 40;

}  // namespace

// Sends nothing for a pack already marked as looked at. The mark is only read here, so a second
// call with the same data reports again.
void LevelPackOffer::look(const Json& pack) {
    if (pack["id"].present() && !pack["bhavelooked"].asBool())
        JsonMsg_postToGameServer(kModule, FUN_LOOK_GIFT, Json::object({{"id", pack["id"]}}));
}

void LevelPackOffer::showPrices(Node& root, const Json& pack) {
    root.find<Label>("lab_oldPrice").setString(pack["oldneedyb"].asText("0"));
    root.find<Label>("lab_price").setString(pack["needyb"].asText("0"));
    showDiscount(root.find<Sprite>("img_discount"), pack["discount"].asInt(kDefaultDiscount));
    fillGiftRows(root.find("panel_gifts"), pack["buygifts"], kGiftGap);
}

void LevelPackOffer::confirmBuy(const Json& pack) {
    // Copied for the handler, which may run after the pack's data has gone; without an id no
    // question is asked.
    const Json id = pack["id"];
    if (id.absent()) return;
    MessageBoxView::showMessageBoxView(
        {.text = pack["tishi"].asText(),
         .buttonsInfo = cancelAndConfirm(unowned([id] {
             JsonMsg_postToGameServer(kModule, FUN_BUY_GIFT, Json::object({{"id", id}}));
         }))},
        nullptr, {}, true);
}
