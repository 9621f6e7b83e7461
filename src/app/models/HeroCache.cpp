/*
 * Keeps three hero configurations as the server sends them and sends the request to recycle a hero
 * or to ask about it.
 */
#include "app/models/HeroCache.h"

#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Hero.h"

using enum ModuleID;

namespace {

// Works for any message with a setHeroID, and returns it as the base type that send is given.
template <class Request>
Ref<Message> about(int heroID) {
    const Ref<Request> request = Request::create();
    request->setHeroID(heroID);
    return request;
}

}  // namespace

void HeroCache::onCreate() {
    keep({
        {MODULE_ID_HERO_SUPER_SKILL, MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_BASE_INFO,
         heroCommonSkillConfigInfo_},
        {MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_BASE_CONFIG, heroTrainConfigInfo_},
        {MODULE_ID_ACTIVITY_BUY_GOLD_HERO, BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_BASECONFIG, buyHeroConfigInfo_},
    });
}

void HeroCache::postMsg_recycleHero(int heroID, bool queryOnly) const {
    // The two requests differ only in message type and ID, which must match each other.
    if (queryOnly) {
        send(NetMsgID::CM_HERO_QUERY_RECYCLE, about<CM_HeroQueryRecycle>(heroID));
    } else {
        send(NetMsgID::CM_HERO_REQ_RECYCLE, about<CM_HeroReqRecycle>(heroID));
    }
}
