/*
 * Maintains the list of HUD activity buttons from server notices and from local messages, both of
 * which end in the same refresh.
 */
#include "app/models/HotActivityList.h"

#include "app/models/JsonMaps.h"
#include "app/models/Model_ModuleSwitch.h"
#include "core/Requests.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

void HotActivityList::onCreate() {
    onKiv(LocalMsgID::LM_HOTACTIVITY_INFO, &HotActivityList::doAction_refreshHotActivityInfo);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_ACTION_NOTIFY, &HotActivityList::onActionNotify);
}

void HotActivityList::doAction_refreshHotActivityInfo(const Json& entry) {
    if (!entry.has("btnid")) return;
    // An entry without a moduleid counts as closed, so it removes its button whatever its status.
    const bool open =
        entry.has("moduleid") && Model_ModuleSwitch::isOpen(entry["moduleid"].as<Module_Switch_ID>());
    const int position = positionOf(activeActivityTab_, "btnid", entry["btnid"]);
    if (!open || entry["status"] == 0) {
        activeActivityTab_.removeAt(position);
    } else if (entry["status"] == 1 && position < 0) {
        activeActivityTab_.push(entry);
    }
}

void HotActivityList::onActionNotify(const Json& entry) {
    if (!entry.isTable()) return;
    doAction_refreshHotActivityInfo(entry);
    // Posted after the refresh, so that listeners find the list up to date. This class listens to
    // the same message, and a repeated entry changes nothing.
    postKivMsg(LocalMsgID::LM_HOTACTIVITY_INFO, entry);
}
