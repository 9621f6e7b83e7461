/*
 * Shows how to follow the official account, with its id, picture, cost and awards taken from one
 * block of data. That block comes from the welfare cache or, when nothing is cached, from a
 * request, and both ways end in updateBaseInfoDisplay. The layout must be loaded before that
 * method runs, since it writes into the layout's labels. The id is also kept in weixin_ for the
 * copy button.
 */
#include "app/views/welfare/follow/WeChatView.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "app/ConstColors.h"
#include "app/PlatformBridge.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/PrizeCell.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Local.h"

namespace {

using C = GameColorDefine;
constexpr float kCellWidth = 90, kCellHeight = 80;
constexpr int kCellsInView = 5;

/// A server's picture name is taken only when it is a plain name that the theme knows, so that it cannot
/// reach a file of its choosing.
bool isPlainPicture(const std::string& name) {
    // The match covers the whole string, so "qr_1.png" passes while "a/b.png" fails on the slash
    // and ".png" on the missing name. The pattern is static because building a regex costs far
    // more than matching a short name.
    static const std::regex plain("[A-Za-z0-9_]+\\.png");
    return std::regex_match(name, plain) && Theme::getInstance().hasPicture(name);
}

}  // namespace

void WeChatView::onEnter() {
    View::onEnter();
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_WEIXIN_FOCUS,
            &WeChatView::updateBaseInfoDisplay);
    addLayout("csb/weChat/WechatView.csb");
    Label_setColorString(
        find<Label>("lab_step1"),
        {{"打开微信，点击右上方 “ ", C::Color_5}, {"+", C::Green_1}, {" ” 号添加朋友", C::Color_5}});
    find("btn_copy").onClick(Sound::Click, guarded(&WeChatView::copy));
    // This handler captures nothing of the page: it posts a request for the gift-code frame, which
    // also asks for other dialogs to be closed.
    find("btn_get").onClick(Sound::Click, [] {
        postKivMsg(
            LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
            Json::object(
                {{"panelID", toInt(PanelID::NewActivityManagerFreePanel)},
                 {"frameID", toInt(New_Activity_Manager_Free_ActivityID::NEW_ACTIVITY_FREE_ID_GIFT_CODE)},
                 {"isCloseOtherDlg", true}}));
    });
    if (const Json data = MainPlayerModelEx::getInstance().welfare().getWechatConfigInfo(); !data.absent()) {
        updateBaseInfoDisplay(data);
    } else {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_WEIXIN_FOCUS);
    }
}

void WeChatView::updateBaseInfoDisplay(const Json& data) {
    if (!data["weixin"].absent()) {
        weixin_ = data["weixin"].asText();
        Label_setColorString(
            find<Label>("lab_step2"),
            {{"查找公众号-输入官方微信号： ", C::Color_5}, {*weixin_, C::Green_1}, {" 加关注", C::Color_5}});
        find<Label>("lab_id").setString("官方微信号：" + *weixin_);
    }
    if (!data["codename"].absent()) {
        Label_setColorString(find<Label>("lab_step3"), {{"输入 “ ", C::Color_5},
                                                        {data["codename"].asText(), C::Green_1},
                                                        {" ”  即可领取激活码", C::Color_5}});
    }
    // A name that is refused leaves the picture already on the page.
    if (const std::string icon = data["weixinico"].asText(); isPlainPicture(icon)) {
        find<Sprite>("img_icon").setPicture(icon);
    }
    if (!data["costYB"].absent()) find<Label>("lab_cost").setString(data["costYB"].asText());
    if (const Json awards = data["awards"]; !awards.empty()) {
        // The list is sized by the prizes that listFrom returns, not by the raw awards, so an
        // entry it leaves out takes no room.
        const std::vector<Prize> prizes = Prize::listFrom(awards);
        auto& list = find<ListView>("list_awards");
        list.removeAllItems();
        // Three prizes make the list 3 * 90 = 270 wide; seven are held to five cells, 450, and the
        // rest are reached by scrolling. The explicit size_t is needed because std::min takes two
        // values of one type.
        list.setContentSize(
            {kCellWidth * static_cast<float>(std::min<size_t>(kCellsInView, prizes.size())), kCellHeight});
        for (const Prize& prize : prizes) {
            const auto cell = make<Node>();
            cell->setContentSize({kCellWidth, kCellHeight});
            PrizeCell::showIn(*cell, prize, {.side = 72});
            list.pushBackItem(cell);
        }
        list.refreshView();
    }
}

void WeChatView::copy() const {
    // Until data with an id have arrived there is nothing to copy, and the click does nothing.
    if (weixin_) postMsgToPlat_copyToClipBoard(*weixin_);
}
