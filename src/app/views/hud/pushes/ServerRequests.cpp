/*
 * Carries out what the server asks of the client: going to the main scene, switching parts of the
 * HUD, selecting an object, noting the open day. On entering it also requests the list of team
 * dungeons and keeps the latest table that comes back. The opener of the team panel takes a
 * dungeon's icon and name from that list, so it opens nothing until the list is there.
 */
#include "app/views/hud/pushes/ServerRequests.h"

#include "app/NotifyCenter.h"
#include "app/models/GameServerInfo.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Shell.h"

void ServerRequests::onEnter() {
    // Registered for the whole module, so functions that PanelPushes or ServerButtons handle
    // arrive here too; the switch passes over them by its default.
    onReply(ModuleID::MODULE_ID_UI, &ServerRequests::onUiRequest);
    onReply(ModuleID::MODULE_ID_GROUPCOPY, GROUPCOPY_FUNCID::FUNC_CONFIGINFO,
            guarded([this](const Json& list) {
                if (list.isTable()) baseInfo_groupCopy_ = list;
            }));
    Features::getInstance().addOpener(
        PanelID::GroupCopyTeamPanel,
        guarded([this](const PanelRequest& request) { openGroupCopyTeam(request.frameID); }));
    // Sent last, once the handler for its reply is in place.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_GROUPCOPY, GROUPCOPY_FUNCID::FUNC_CONFIGINFO);
}

void ServerRequests::onUiRequest(FuncID function, const Json& data) {
    using enum MODULE_UI_FUNCTION_ID;
    switch (function.as<MODULE_UI_FUNCTION_ID>()) {
        case FUN_CLOSE_ALL_UI: NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE); break;
        case FUN_SHOW_PK_PANEL:
            // During the guide this request is dropped, not put off, and so is the one for the
            // activity panel.
            if (!View_Guide::isGuide()) hud().switchOpEx(false);
            break;
        case FUN_SHOW_ACTIVITY_PANEL:
            if (data.isTable() && !View_Guide::isGuide())
                hud().swtichGameStageShowStatusEx(data["flag"] == 1);
            break;
        case FUN_CLIENT_SELOBJ:
            if (data["objid"].isNumber())
                MainPlayerModel::getInstance().setCurSelectedObj(data["objid"].asInt64());
            break;
        case QUERY_SERVER_OPEN_DAY:
            if (data.has("openday")) GameServerInfo::getInstance().openDays = data["openday"].asInt();
            break;
        default: break;
    }
}

void ServerRequests::openGroupCopyTeam(std::optional<int> copyID) const {
    // A request without an identifier, an unknown dungeon and a list that has not come yet all end
    // as an absent record.
    const Json dungeon = copyID ? baseInfo_groupCopy_.findBy("copyid", copyID) : Json();
    if (dungeon.absent()) return;
    const Json arguments =
        Json::object({{"copyid", copyID}, {"ico", dungeon["ico"]}, {"name", dungeon["name"]}});
    UIRootView::addGeneralView(Features::getInstance().createView("Window_GroupCopy_Team", arguments));
}
