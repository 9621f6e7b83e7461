/*
 * Sends one message to the game server, in which the entry's `buttongotoid` travels as `gotoid`
 * and `nparam` keeps its name.
 */
#include "app/views/common/pushed/QuickGoto.h"

#include "core/Requests.h"
#include "protocol/functions/Shell.h"

void requestQuickGoto(const Json& entry) {
    if (!entry.has("buttongotoid")) return;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_QUICK_HELP, QUICK_HELP_FUNCID::FUNC_ID_DO_QUICK_GOTO,
                             Json::object({{"gotoid", entry["buttongotoid"]}, {"nparam", entry["nparam"]}}));
}
