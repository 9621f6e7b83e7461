/*
 * Shows one pushed offer and sends its purchase once the player confirms. The box against
 * reminders has two effects: rememberNoTip stores today's date on the device when the player
 * presses close or buy, and onClose sends the flag to the server however the window closes.
 * canShowToday reads the stored date back.
 */
#include "app/views/recharge/gift/Widget_MaterialGiftBag.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/recharge/gift/Discount.h"
#include "app/views/recharge/gift/GiftRows.h"
#include "base/Clock.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Recharge.h"

namespace {

using enum MATERIAL_BUY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_RESOURCE_GIFT;

struct FeatureLook {
    int showid;
    const char* description;
    const char* title;
};

constexpr FeatureLook kLooks[] = {
    {1, "ui_gift_word_4.png", "ui_gift_word_package_12.png"},
    {2, "ui_gift_word_1.png", "ui_gift_word_package_13.png"},
    {3, "ui_gift_word_3.png", "ui_gift_word_package_14.png"},
    {4, "ui_gift_word_11.png", "ui_gift_word_package_15.png"},
    {5, "ui_gift_word_5.png", "ui_gift_word_package_16.png"},
    {6, "ui_gift_word_12.png", "ui_gift_word_package_17.png"},
};

// The player's name is part of the key, so characters on one device keep separate choices, and
// each offer has its own.
std::string noTipKey(int id) {
    return fmt::format("{}{}{}", MainPlayerModel::getInstance().getName(), UserDefaultKey::materialGiftBag,
                       id);
}

}  // namespace

Widget_MaterialGiftBag::Widget_MaterialGiftBag(const Json& offers) : offer_(offers[0]) {}

// Comparing dates lets the choice lapse by itself: a text stored yesterday no longer equals
// today's, so the offer may show again.
bool Widget_MaterialGiftBag::canShowToday(int id) {
    return UserDefault::getInstance().getStringForKey(noTipKey(id)) != Clock::getInstance().todayText();
}

void Widget_MaterialGiftBag::onOpen() {
    // Only retcode 1 closes the window; after any other reply the offer stays open for another
    // try.
    onReply(kModule, FUN_BUY_GIFT, guarded([this](const Json& reply) {
                if (reply["retcode"] == 1) close();
            }));
    addLayout("csb/recharge/cailiaolibao.csb");
    find("btn_close").onClick(Sound::Close, guarded(&Widget_MaterialGiftBag::onAction_close));
    find("btn_buy").onClick(Sound::Click, guarded(&Widget_MaterialGiftBag::onClick_buy));
    find("panel_check").onClick(guarded([this] {
        auto& box = find<CheckBox>("checkBox_tip");
        box.setSelected(!box.isSelected());
    }));
    initMaterialBuyinfo();
}

void Widget_MaterialGiftBag::onClose() {
    if (ticked()) JsonMsg_postToGameServer(kModule, FUN_SET_NOTIP_FLAG, Json::object({{"id", offer_["id"]}}));
}

bool Widget_MaterialGiftBag::ticked() const {
    return find<CheckBox>("checkBox_tip").isSelected();
}

void Widget_MaterialGiftBag::initMaterialBuyinfo() {
    find<Label>("lab_price").setString(offer_["needyb"].asText("0"));
    showDiscount(find<Sprite>("img_discount"), offer_["discount"].asInt(2));
    const int showid = offer_["showid"].asInt();
    // A showid outside the table leaves the pictures of the layout in place; showid 4, for
    // example, takes ui_gift_word_11.png as its description.
    for (const FeatureLook& look : kLooks) {
        if (look.showid != showid) continue;
        find<Sprite>("img_desc").setPicture(look.description);
        find<Sprite>("img_title").setPicture(look.title);
    }
    fillGiftRows(find("panel_gifts"), offer_["buygifts"]);
}

// An unticked box writes nothing and does not erase a date stored earlier.
void Widget_MaterialGiftBag::rememberNoTip() const {
    if (ticked())
        UserDefault::getInstance().setStringForKey(noTipKey(offer_["id"].asInt()),
                                                   Clock::getInstance().todayText());
}

void Widget_MaterialGiftBag::onAction_close() {
    rememberNoTip();
    close();
}

void Widget_MaterialGiftBag::onClick_buy() {
    rememberNoTip();
    // The confirm handler captures a copy of the id and not the window, so it does not depend on
    // the window still being open.
    const Json id = offer_["id"];
    MessageBoxView::showMessageBoxView(
        {.text = offer_["tishi"].asText(),
         .buttonsInfo = cancelAndConfirm(unowned([id] {
             JsonMsg_postToGameServer(kModule, FUN_BUY_GIFT, Json::object({{"id", id}}));
         }))});
}
