/*
 * Reads the typed gift code when the button is pressed and posts it to the server, with no reply
 * handled here.
 */
#include "app/views/welfare/reward/RedeemCodeView.h"

#include "app/views/common/boxes/MessageBoxView.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/widgets/EditBox.h"
#include "protocol/functions/Shell.h"

void RedeemCodeView::onEnter() {
    View::onEnter();
    addLayout("csb/Setting/Setting_GiftCode.csb");
    find("Node_GiftCode/Button_GetGift").onClick(guarded(&RedeemCodeView::getGift));
}

void RedeemCodeView::getGift() {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    // Sent as typed: a code's blanks are the server's to judge.
    const std::string code = find<EditBox>("Node_GiftCode/TextField_Input").getText();
    // Only a text of no characters is stopped, with a message. A single blank is not empty and
    // goes to the server.
    if (code.empty()) {
        MessageBoxView::showOnRootView({.text = "请输入礼包码！"});
        return;
    }
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::EXCHANGE_CODE,
                             Json::object({{"code", code}}));
}
