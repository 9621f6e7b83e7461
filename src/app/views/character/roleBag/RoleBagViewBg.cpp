/*
 * Puts the bag window together: a framed background with the title, the character's equipment on
 * one node and the bag's grid on another. The expiring position is only stored here and handed on
 * to the grid. A close request reaches the window as a notification, and closing takes back the
 * guide target that opening may have registered.
 */
#include "app/views/character/roleBag/RoleBagViewBg.h"

#include "app/views/character/roleBag/RoleBagView.h"
#include "app/views/common/doll/RoleAttributeView.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/stage/View_Guide.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"

namespace {

constexpr const char* kCloseTarget = "RoleBagViewBg_btn_close";

}  // namespace

RoleBagViewBg::RoleBagViewBg(std::optional<int> expiringPos)
    : Window({.guides = RoleBagView::guides()}), expiringPos_(expiringPos) {}

void RoleBagViewBg::onOpen() {
    CommonViewBackground& frame = addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .pathTitle = "image/textures/ViewTitles/ui_bagWarehouse_title_1.png"},
        "csb/roleBag/roleBagBg.csb", "layout"));
    if (View_Guide::isGuide()) View_Guide::registerCommonGuideWidget(frame.closeButton(), kCloseTarget);

    find("Node_RoleAvatarEquipInfo").add<RoleAttributeView>();
    find("Node_RoleBag").add<RoleBagView>(expiringPos_);
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, &RoleBagViewBg::recvtMsg_closePanel);
}

void RoleBagViewBg::onClose() {
    // Does not ask `isGuide` again, since the guide may have ended while the window was open.
    View_Guide::unregisterGuideWidget("common", kCloseTarget);
}

void RoleBagViewBg::recvtMsg_closePanel(const Json& request) {
    // The notification can name other panels too, so the ID decides.
    if (request["panelID"] == PanelID::MainPlayerBagPanel) close();
}
