/*
 * Builds the settings window with its four tabs and carries out the change of character. That
 * change is a chain of messages: switchCharacter() sends CM_SWITCHCHR, the server's SM_SWITCHCHR
 * makes onSwitchChar() ask for the characters, and their list lets onCharInfo() leave the game and
 * open a role window. The window registers for both answers on opening, so it must be open for the
 * chain to go on.
 */
#include "app/views/world/setting/SettingView.h"

#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/login/roles/CreateRoleView.h"
#include "app/views/login/roles/SelectRoleView.h"
#include "app/views/world/setting/BasicSettingPage.h"
#include "app/views/world/setting/PersonalPage.h"
#include "app/views/world/setting/PickUpSettingPage.h"
#include "app/views/world/setting/ProtectSettingPage.h"
#include "core/AudioManager.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/theme/Theme.h"
#include "protocol/messages/Login.h"

namespace {

constexpr Size kContentSize{864, 509};
constexpr int kWaitingZ = 100;
constexpr double kSwitchTimeOutSeconds = 10;

void onSwitchChar() {
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_DB_QUERYCHR);
}

// An account without characters goes to creating one, any other to choosing. The message to leave
// the game is posted before either window is shown.
void onCharInfo(const SM_QueryCharAck& characters) {
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_EXIT_GAME);
    if (characters.getCharInfo().empty()) return CreateRoleView::show({});
    SelectRoleView::show(characters.getCharInfo());
}

}  // namespace

SettingView::SettingView() : Window({.underGuide = UnderGuide::Stay, .guideViewName = "guide_SettingView"}) {}

void SettingView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    // Loaded before the frame is built, since the frame names its title and tab pictures at once.
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ui_setting.plist");
    addFrame();
    onNet(NetMsgID::SM_SWITCHCHR, onSwitchChar);
    onNet<SM_QueryCharAck>(NetMsgID::SM_DB_QUERYCHR_ACK, onCharInfo);
}

void SettingView::addFrame() {
    const auto frame = make<Widget_CommonTabViewBackground>(false, false, kContentSize);
    frame->setTitle("ui_setting_title_1.png");
    frame->reloadTabInfo({
        {.title = "基  础", .titleImage = "ui_setting_paging_jichu", .createHandler = guarded([this] {
                                                                         // This page and the personal one need the window
                                                                         // itself, so their handlers are guarded by it. The
                                                                         // other two take nothing from it.
                                                                         return make<BasicSettingPage>(*this);
                                                                     })},
        {.title = "挂  机",
         .titleImage = "ui_setting_paging_guaji",
         .createHandler = [] { return make<PickUpSettingPage>(); }},
        {.title = "保  护",
         .titleImage = "ui_setting_paging_baohu",
         .createHandler = [] { return make<ProtectSettingPage>(); }},
        {.title = "个人信息", .titleImage = "ui_setting_paging_geren", .createHandler = guarded([this] {
                                                                           return make<PersonalPage>(*this);
                                                                       })},
    });
    addChild(frame);
}

void SettingView::switchCharacter() {
    Node& waiting = addLayout("common/MaskView", kWaitingZ);
    // The timer is set on the waiting layer, and one limit of 10 seconds covers the whole chain of
    // answers. The callback holds the layer weakly, so that the layer's own timer does not keep it
    // alive.
    waiting.after(kSwitchTimeOutSeconds, unowned([layer = Weak<Node>(waiting)] {
                      showTip("切换角色超时");
                      layer.lock()->removeFromParent();
                  }));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_SWITCHCHR);
}
