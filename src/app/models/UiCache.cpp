/*
 * Stores the general UI module's replies by switch and by panel, and sends the player's switch
 * changes and batch uses back as requests.
 */
#include "app/models/UiCache.h"

#include "app/models/JsonMaps.h"
#include "protocol/ItemInfo.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

void UiCache::onCreate() {
    keep({
        {MODULE_ID_UI, MODULE_UI_FUNCTION_ID::PHONE_BIND, phoneBindInfo_},
    });
    using enum MODULE_UI_FUNCTION_ID;
    onReply(MODULE_ID_UI, FUN_GRID_BASECONFIG,
            guarded([this](const Json& reply) { updateGrid("configInfo", reply); }));
    onReply(MODULE_ID_UI, FUN_GRID_UPDATEDATA,
            guarded([this](const Json& reply) { updateGrid("changeInfo", reply); }));
    // A reply without tabs leaves the previous ones in place.
    onReply(MODULE_ID_UI, FUN_SEND_STORELIST, guarded([this](const Json& tabs) {
                if (tabs.present()) shopTabInfo_ = tabs;
            }));
    onReply(MODULE_ID_UI, FUN_QUERY_SWITCH, guarded([this](const Json& reply) {
                fileUnder(settingFlagTb_, reply["switchid"], reply["flag"]);
            }));
}

// A switch the server has not answered for is absent and reads as false.
bool UiCache::getSwitchFlag(int switchID) const {
    const Json flag = settingFlagTb_[switchID];
    return flag.isBool() ? flag.asBool() : flag.present();
}

void UiCache::setSwitchFlag(int switchID, bool flag) const {
    request(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SET_SWITCH,
            Json::object({{"switchid", switchID}, {"flag", flag}}));
}

// For a stack of 5, counts 1 to 5 are sent; 0 and 6 are dropped without a message.
void UiCache::useItem_open(const ItemInfo& item, int count) const {
    if (count < 1 || count > item.getPileCount()) return;
    request(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_ONCE_MULTI_USE,
            Json::object({{"recogid", item.getRecogID()}, {"num", count}}));
}

// The two parts of a panel arrive in separate replies. Reading the stored panel first keeps the
// other part: after a configuration and then a change for panel 7, its entry holds both.
void UiCache::updateGrid(std::string_view part, const Json& reply) {
    Json grid = gridDataTab_[reply["gridid"].asText()];
    grid.set(part, reply);
    fileUnder(gridDataTab_, reply["gridid"], grid);
}
