/*
 * Shows the player's card and, when the login goes through the account centre, the buttons that
 * lead to the account's web pages. Such a button first asks the service for a time stamp, behind a
 * mask and against a time limit, and the answer opens the page. The request, its timer and the
 * mask belong together: startAction() sets up all three and endRequest() clears them, whether by
 * answer, time-out, a new action or leaving the page. The bind button follows the cached phone
 * state and is set up again on each PHONE_BIND reply.
 */
#include "app/views/world/setting/PersonalPage.h"

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/ServerConfig.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/UiCache.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/MaskView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/roles/CharacterList.h"
#include "app/views/world/setting/SettingView.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/HttpClient.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kRefusalZ = 100;
constexpr double kTimeOutSeconds = 10;

}  // namespace

PersonalPage::PersonalPage(SettingView& dialog) : dialog_(dialog) {}

void PersonalPage::onEnter() {
    addLayout("Setting/Setting_PhoneBind");
    showCard();
    // The switch is the window's work, so the callback is guarded by the window and not by this
    // page.
    find("Button_ChangeChar").onClick(dialog_.lock()->guarded(&SettingView::switchCharacter));
    if (ServerConfig::getInstance().LOGIN_TYPE == AuthType::authAccountCenter) return bindAccountButtons();
    // With another kind of login the card and the change of character remain, and only the account
    // controls are hidden.
    for (const char* name :
         {"Text_BindState", "Button_Bind", "Button_ModifyPassword", "Button_Feedback", "Button_Logout"}) {
        find(name).setVisible(false);
    }
}

void PersonalPage::showCard() {
    // The card is filled once, on entering. Nothing here updates it while the page is open.
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const int portrait = RoleInfo{.job = player.getCareer(), .sex = player.getSex()}.lookNumber();
    setPictureIfKnown(find<Sprite>("Image_Avatar"), fmt::format("ui_common_role_{}.png", portrait));

    // The server's name is taken from the last login's account JSON, unlike the rest of the card,
    // which comes from the player model.
    const Json lastLogin = Json::parse(GameController::getInstance().getLastLoginUserAccountInfo());
    find<Label>("Text_Name").setString(player.getName());
    find<Label>("Text_VipLevel").setString(fmt::format("皇族特权{}", player.getVipLevel()));
    find<Label>("Text_Job").setString(PlayerCareer(player.getCareer()));
    find<Label>("Text_Level").setNumber(player.getLevel());
    find<Label>("Text_ServerName").setString(lastLogin["serverName"].asText());
    find<Label>("Text_GuildName").setString(player.getGuildName().empty() ? "无" : player.getGuildName());
    find<Label>("Text_CombatScore").setNumber(player.getCombatScore());
}

void PersonalPage::bindAccountButtons() {
    // Shows what is cached now; the reply handler below repeats it when news of the binding comes.
    showBindState();
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::PHONE_BIND, &PersonalPage::showBindState);
    find("Button_ModifyPassword").onClick(guarded([this] {
        if (!refuseGuest("游客不能修改密码， 请先退出游戏注册成为正式账号"))
            startAction(AccountAction::ChangePassword);
    }));
    find("Button_Feedback").onClick(guarded([this] { startAction(AccountAction::Feedback); }));
    // Leaves at once, without the question that the basic page's logout asks.
    find("Button_Logout").onClick([] { MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RELOGIN); });
}

void PersonalPage::showBindState() {
    const Json state = MainPlayerModelEx::getInstance().ui().getPhoneBindInfo();
    const std::string phone = state["phone"].asText();
    auto& label = find<Label>("Text_BindState");
    auto& button = find<Button>("Button_Bind");
    // One button serves both states, so title and action are set together. Without a phone it
    // offers binding, and the label promises the reward only while bindflag is 0; with a phone it
    // offers unbinding.
    if (phone.empty()) {
        label.setString(state["bindflag"] == 0 ? "（绑定手机即可获得100元宝）" : "");
        button.setTitleText("绑定手机");
        button.onClick(Sound::Click, guarded([this] {
                           if (!refuseGuest("游客不能绑定手机，请先退出游戏注册成为正式账号"))
                               startAction(AccountAction::BindPhone);
                       }));
    } else {
        label.setString(fmt::format("（当前账号绑定的手机号为：{}）", phone));
        button.setTitleText("解除绑定");
        button.onClick(guarded([this] { startAction(AccountAction::UnbindPhone); }));
    }
}

// A caller must stop when this gives true, because the guest has then been shown the message
// instead.
bool PersonalPage::refuseGuest(std::string text) {
    if (!isGuestAccount()) return false;
    MessageBoxView::showMessageBoxView({.text = std::move(text)}, dialog_.lock().get(), kRefusalZ);
    return true;
}

void PersonalPage::startAction(AccountAction action) {
    // Clears an earlier request first, so that its answer or time-out cannot act on the new one
    // and its mask does not stay behind.
    endRequest();
    mask_ = MaskView::showMaskView();
    getTimeStampTimeOutEntry_ = after(kTimeOutSeconds, guarded(&PersonalPage::onGetTimeStampTimeOut));
    // The action travels in the callback, as the time stamp's answer is handled the same way for
    // all four pages.
    request_ = HttpClient::getInstance().post(
        *this, ServerConfig::getInstance().IAP_SERVER_URL + "/game/gettimestamp", {},
        guarded([this, action](const HttpResponse& response) { onTimeStamp(action, response); }));
}

void PersonalPage::onTimeStamp(AccountAction action, const HttpResponse& response) {
    const Json reply = response.json();
    // The reply is parsed before this, while the request it came from still stands. The mask and
    // timer go even when the service refuses; a ret other than 1 then opens no page.
    endRequest();
    if (reply["ret"] == 1) showPhoneBindWebView(action, reply["content"]["timestamp"].asText());
}

void PersonalPage::onGetTimeStampTimeOut() {
    showTip("请求服务器时间戳超时");
    endRequest();
}

// Also runs when nothing is under way, as before the first action or on leaving the page, so it
// must not count on a mask being there.
void PersonalPage::endRequest() {
    getTimeStampTimeOutEntry_.cancel();
    request_.cancel();
    if (const Ref<Node> mask = mask_.lock()) mask->removeFromParent();
}
