/*
 * Shows the service's contact data, the amount still to be recharged before it is uncovered, and a
 * form for the player's own numbers. The contact data comes from the VIP model if it is there and
 * is otherwise asked of the server; the remaining amount is asked for on each opening. The two
 * answers are drawn independently, so their order does not matter. hint_ is carried over from the
 * contact data to the text of the form.
 */
#include "app/views/recharge/recharge/PrivilegeView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Placing.h"
#include "app/views/recharge/recharge/RechargeFrameView.h"
#include "base/Math.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "protocol/functions/Shell.h"

namespace {

using enum MODULE_UI_FUNCTION_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_UI;
constexpr size_t kPhoneBytes = 11;

// Replaces what the area holds. The label hangs by its top left corner from the height that the
// area has at the time of the call, so after a change of that height it has to be shown again.
void showRich(Node& area, std::string_view markup) {
    area.removeAllChildren();
    Node& label =
        area.addChild(HTMLLabel::create(markup, {area.getContentSize().width, 0}, WordFonts::defaultBigSize));
    label.setAnchorPoint({0, 1});
    label.setPosition({0, area.getContentSize().height});
}

/// The numbers pass as typed, once neither is empty and the phone's has eleven bytes.
void commit(const Weak<Node>& shown) {
    // The form may have been closed in the meantime, and then there is nothing to read. Sending
    // does not close it; that is left to btn_close.
    const Ref<Node> form = shown.lock();
    if (!form) return;
    const std::string qq = form->find<EditBox>("textField_qq").getText();
    const std::string phone = form->find<EditBox>("textField_phone").getText();
    if (qq.empty()) return showTip("请输入QQ号");
    if (phone.empty()) return showTip("请输入电话号码");
    if (phone.size() != kPhoneBytes) return showTip("请输入正确的电话号码");
    JsonMsg_postToGameServer(kModule, FUNC_WRITE_PHONE, Json::object({{"phone", phone}, {"qq", qq}}));
}

void closeForm(const Weak<Node>& shown) {
    if (const Ref<Node> form = shown.lock()) form->removeFromParent();
}

}  // namespace

void PrivilegeView::onOpen() {
    addLayout("csb/recharge/privilegeUIView.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    bindClick("btn_recharge", guarded([this] {
                  RechargeFrameView::showRechargeView(toInt(tabType::Type_Recharge));
                  close();
              }));
    bindClick("btn_up", &PrivilegeView::openCommitInfoView);
    onReply(kModule, FUNC_SERVICE_INFO, &PrivilegeView::showPrivilegeConfigView);
    onReply(kModule, FUNC_CHANGE_INFO, &PrivilegeView::showChangeInfo);
    if (const Json info = MainPlayerModelEx::getInstance().vip().getPrivilegeConfigInfo(); info.present()) {
        showPrivilegeConfigView(info);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_SERVICE_INFO);
    }
    JsonMsg_postToGameServer(kModule, FUNC_CHANGE_INFO);
}

void PrivilegeView::showPrivilegeConfigView(const Json& info) {
    find<Label>("lab_recharge").setString(info["recharge"].asText());
    find<Label>("lab_qq").setString(info["qq"].asText());
    // The window closes up over a short description, which then hangs again from the panel's new top.
    Node& desc = find("panel_desc");
    showRich(desc, info["PowerInfo"].asText());
    // A panel 300 high with a label of 120 has 180 to spare, and that difference is handed to the
    // frame.
    fitFrameBySpare(find("panel_dialog"),
                    desc.getContentSize().height - desc.getChildren().front()->getContentSize().height, 0,
                    find("layout"));
    showRich(desc, info["PowerInfo"].asText());
    hint_ = info["Hint"].asText();
}

void PrivilegeView::showChangeInfo(const Json& change) {
    const Json left = change["leftrecharge"];
    find<Label>("lab_last").setString(fmt::format("再累计充值{}元即可显示美女QQ", left.asText("0")));
    // A leftrecharge of 30 keeps the cover on and btn_up disabled; only 0 uncovers the contact and
    // lets the form be opened.
    const bool unlocked = left.asReal() == 0;
    find("img_zz").setVisible(!unlocked);
    find<Button>("btn_up").setEnabled(unlocked);
}

void PrivilegeView::openCommitInfoView() {
    const Ref<Node> form = loadLayout("csb/recharge/commitInfoView.csb");
    form->setName("form");
    addChild(form);
    // The handlers belong to buttons inside the form, so a strong reference in them would let the
    // form keep itself alive through its own children.
    const Weak<Node> weak = form;
    form->find("btn_close").onClick(Sound::Close, unowned([weak] { closeForm(weak); }));
    form->find("btn_commit").onClick(Sound::Click, unowned([weak] { commit(weak); }));
    showRich(form->find("panel_desc"), hint_);
}
