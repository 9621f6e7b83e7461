/*
 * Asks the server for the upgrade on opening and, once it agrees, fills the page with the new
 * level, fits the frame to its text and starts a countdown. The button and the end of the
 * countdown both lead to moveOn, which opens the free VIP panel and asks for other dialogs to be
 * closed. A refused upgrade starts no countdown, so the page then waits for the button.
 */
#include "app/views/recharge/freeVIP/VIPUpdateView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/recharge/freeVIP/FreeVipLevel.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Local.h"

namespace {

using enum FREE_VIP_FUNC_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_FREE_VIP;
constexpr const char* kLayout = "csb/freeVIP/VIPUpdateView.csb";

void moveOn() {
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
               Json::object({{"panelID", toInt(PanelID::FreeVIPPanel)}, {"isCloseOtherDlg", true}}));
}

}  // namespace

void VIPUpdateView::onOpen() {
    onReply(kModule, FUNC_ID_UPGRADE, &VIPUpdateView::onUpgrade);
    // Without the layout there is nothing to present, but the upgrade is still requested before
    // moving on, so the player does not lose it.
    if (!hasLayout(kLayout)) {
        JsonMsg_postToGameServer(kModule, FUNC_ID_UPGRADE);
        return moveOn();
    }
    Node& page = addLayout(kLayout);
    page.find("btn_go").onClick(Sound::Click, [] { moveOn(); });
    JsonMsg_postToGameServer(kModule, FUNC_ID_UPGRADE);
    page.timeline().play("animation0", false);
}

void VIPUpdateView::closeUpOverText() {
    Node& frame = find("panel_dialog");
    Node& root = find("layout");
    // The layout's height is remembered once, before the first shrinking, and restored on each
    // call; otherwise each fit would start from the already reduced frame.
    if (frameHeight_ == 0) frameHeight_ = frame.getContentSize().height;
    frame.setContentSize({frame.getContentSize().width, frameHeight_});
    root.doLayout();
    auto& list = find<ScrollView>("list_text");
    // Relies on showFreeVipLevel having run just before, which leaves the text as the list's only
    // child. The text itself is measured because the scroll area has a minimum height: a list of
    // 400 and a text of 180 leave 220 to spare.
    const Node& text = *list.getInnerContainer().getChildren().front();
    fitFrameBySpare(frame, list.getContentSize().height - text.getContentSize().height, 0, root);
    list.scrollToTop();
}

void VIPUpdateView::onUpgrade(const Json& result) {
    if (result["retcode"] == 1) playUpdateSucccessAnimation(result["curlv"].asInt());
}

void VIPUpdateView::playUpdateSucccessAnimation(int level) {
    const Json row = MainPlayerModelEx::getInstance().vip().getFreeVIPInfoWithIPLv(level);
    if (row.absent()) return;
    showFreeVipLevel(*this, row, WordFonts::defaultBigSize);
    closeUpOverText();

    find<Sprite>("img_level").setPicture(fmt::format("ui_vip_promotion_{}.png", level));
    Node& effectSlot = find("node_effect");
    effectSlot.removeAllChildren();
    if (const Ref<Node> effect = createTimeline_autoRmoveSelf("csb/Animation/Effect_GXJS/Effect_GXJS_VIP"))
        effectSlot.addChild(effect);

    // A second successful reply restarts the countdown instead of running two timers over one
    // counter.
    scheduleTimeCountDown_.cancel();
    counter_ = kCountdownSeconds;
    scheduleTimeCountDown_ = every(1, guarded([this](double) { tick(); }));
}

// The counter drops before it is shown, so the label runs from 9 to 1 and the tenth tick moves on
// without showing 0.
void VIPUpdateView::tick() {
    --counter_;
    if (counter_ <= 0) {
        scheduleTimeCountDown_.cancel();
        return moveOn();
    }
    find<Label>("lab_countDown").setString(fmt::format("{}s后自动前往", counter_));
}
