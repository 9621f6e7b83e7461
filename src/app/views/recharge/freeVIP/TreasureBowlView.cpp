/*
 * Shows the treasure bowl from two server records, the fixed rule and the changing amount of gold,
 * both requested on opening. Each reply fills its own labels, so their order does not matter. A
 * claim only sends a request; the gold shown changes when the next change record arrives.
 */
#include "app/views/recharge/freeVIP/TreasureBowlView.h"

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/functions/Recharge.h"

namespace {

using enum TREASURE_BOWL_FUNC_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_TREASURE_BOWL;
constexpr Color kNumber = GameColorDefine::Green_1, kWord = GameColorDefine::Color_6;

}  // namespace

void TreasureBowlView::onOpen() {
    // The handlers are registered before the requests at the end are sent, so that no answer can
    // come without a receiver.
    onReply(kModule, FUNC_ID_BASECONFIG, &TreasureBowlView::showBaseConfig);
    onReply(kModule, FUNC_ID_CHGINFO, &TreasureBowlView::showChangeInfo);
    addLayout("csb/freeVIP/treasureBowlView.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_claim").onClick(Sound::Click, [] {
        JsonMsg_postToGameServer(kModule, FUNC_ID_DRAW_BOWL_REWARD);
    });
    JsonMsg_postToGameServer(kModule, FUNC_ID_BASECONFIG);
    JsonMsg_postToGameServer(kModule, FUNC_ID_CHGINFO);
}

void TreasureBowlView::showBaseConfig(const Json& config) {
    // Interval and draw limit are shown as the server sends them, with "0" as the fallback text,
    // while the gold amount goes through the count formatter.
    Label_setColorString(find<Label>("lab_rule1"),
                         {{"每 ", kWord},
                          {config["DrawInterval"].asText("0"), kNumber},
                          {" 秒可领取 ", kWord},
                          {game_convertCount(config["OneDrawGoldNum"].asInt64()), kNumber},
                          {" 金币", kWord}});
    Label_setColorString(
        find<Label>("lab_rule2"),
        {{"最大领取 ", kWord}, {config["TotalDrawTimes"].asText("0"), kNumber}, {" 次", kWord}});
}

void TreasureBowlView::showChangeInfo(const Json& change) {
    Label_setColorString(find<Label>("lab_gold"),
                         {{game_convertCount(change["bowlgold"].asInt64()), kNumber}, {" 金币", kWord}});
}
