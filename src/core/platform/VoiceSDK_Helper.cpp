#include "core/platform/VoiceSDK_Helper.h"

#include "base/Json.h"
#include "base/Runtime.h"
#include "core/MsgCenter.h"
#include "core/platform/StandInVoice.h"
#include "protocol/messages/Local.h"

VoiceSDK_Helper& VoiceSDK_Helper::getInstance() {
    Scope& app = Runtime::current().app();
    VoiceSDK_Helper* voice = app.find<VoiceSDK_Helper>();
    return voice ? *voice : app.put<VoiceSDK_Helper>(make<StandInVoice>());
}

void VoiceSDK_Helper::report(int funcID, const Json& data) {
    const std::string text = Json::object({{"funcID", funcID}, {"data", data}}).dump();
    Runtime::current().defer(unowned([text] {
        const auto message = LM_GeneralInfo::create();
        message->setContentString(text);
        MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_VOICE, message);
    }));
}
