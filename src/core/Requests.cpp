/*
 * Wraps JSON records and hints in messages and hands them on: requests go to the game link through
 * `NetManager`, the rest to `MsgCenter` as local messages, whose listeners have run when the call
 * returns.
 */
#include "core/Requests.h"

#include "base/Log.h"
#include "base/Math.h"
#include "core/MsgCenter.h"
#include "core/NetManager.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Local.h"

void JsonMsg_postToGameServer(ModuleID module, FuncID function, const Json& payload) {
    // Logged before sending, so a request that `NetManager` drops shows up here too.
    Log::debug("JsonMsg_postToGameServer: {} _ {}", toInt(module), function.value());
    const Json data = payload.isText() || payload.isTable() ? payload : Json();
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_JSONFUNCTION,
                                                  CM_ReqJsonFunction::create(module, function, data));
}

void postKivMsg(LocalMsgID id, const Json& record) {
    if (id <= LocalMsgID::LM_KIV_JSON_MSG_BASEID || !record.isTable()) return;
    const auto info = LM_GeneralInfo::create();
    info->setContentString(record.dump());
    MsgCenter::getInstance().postLocalMsg(id, info);
}

Json recvKivMsg(LocalMsgID /*id*/, const Ref<Message>& payload) {
    if (!payload) return Json::object();
    const Ref<LM_GeneralInfo> info = payload.as<LM_GeneralInfo>();
    // A payload of another type gives an absent value, just like text that does not parse, so
    // `addKivListener` skips both.
    return info ? Json::parse(info->getContentString()) : Json();
}

void showTip(std::string text) {
    const auto tip = LM_TipInfo::create();
    tip->setText(std::move(text));
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_TIP_NORMAL, tip);
}

void showItemTip(int itemID, int64_t count) {
    const auto tip = LM_TipInfo::create();
    tip->setItemID(itemID);
    tip->setItemNum(count);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_TIP_ITEM, tip);
}
