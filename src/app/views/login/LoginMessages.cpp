/*
 * Carries JSON through the local message centre as text inside LM_GeneralInfo, written by
 * postLoginMsg and read back by loginMsgContent. The other helpers ask for the loading screen or
 * put up a box with a retry button.
 */
#include "app/views/login/LoginMessages.h"

#include "app/views/common/boxes/MessageBoxView.h"
#include "core/GameController.h"
#include "core/MsgCenter.h"
#include "protocol/messages/Local.h"

void postLoginMsg(LocalMsgID id, const Json& content) {
    Ref<LM_GeneralInfo> payload;
    if (content.present()) {
        payload = LM_GeneralInfo::create();
        payload->setContentString(content.dump());
    }
    // With absent content the payload is still null here, which loginMsgContent turns back into an
    // absent Json.
    MsgCenter::getInstance().postLocalMsg(id, payload);
}

Json loginMsgContent(const Ref<Message>& payload) {
    const auto info = payload.as<LM_GeneralInfo>();
    return info ? Json::parse(info->getContentString()) : Json();
}

void postShowLoading(const std::string& charName, int showType) {
    const auto request = LM_ShowLoading::create();
    request->setIsFake(false);
    request->setCharName(charName);
    request->setShowType(showType);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_SHOW_LOADING_VIEW, request);
}

void enterGameAs(const std::string& charName) {
    GameController::getInstance().saveSelectedCharacterName(charName);
    postShowLoading(charName);
}

void offerRetry(const std::string& text, Callback<> retry, Callback<> cancel) {
    std::vector<ButtonInfo> buttons;
    // An empty `cancel` leaves the box with the retry button alone; otherwise the cancel button
    // comes first in the list.
    if (cancel) buttons.push_back({"取  消", std::move(cancel)});
    buttons.push_back({"重  试", std::move(retry)});
    MessageBoxView::showOnRootView({.text = text, .buttonsInfo = std::move(buttons)});
}
