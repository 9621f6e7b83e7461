/*
 * Keeps at most one record for each buff ID on the player's own character, fed by the update and
 * delete messages. The display configuration is read from a file once, in `onCreate`.
 */
#include "app/models/BuffCache.h"

#include <algorithm>

#include "app/models/JsonMaps.h"
#include "core/MainPlayerModel.h"
#include "engine/services/FileUtils.h"
#include "protocol/messages/Status.h"

void BuffCache::onCreate() {
    buffConfigInfo_ = mapOf(FileUtils::getInstance().readJson("data/config/buffShow.json"), "buffId");
    onNet<SM_UpdateBuf>(NetMsgID::SM_UPDATE_BUF, &BuffCache::onUpdateBuff);
    onNet<SM_DelBuf>(NetMsgID::SM_DEL_BUF, &BuffCache::onDelBuff);
}

void BuffCache::onUpdateBuff(const SM_UpdateBuf& update) {
    // Messages about other objects are ignored.
    if (update.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    addBuffData({false, update.getObjID(), update.getBuffID(), update.getDuration(), update.getValueParam(),
                 update.getFeature()});
}

void BuffCache::onDelBuff(const SM_DelBuf& removal) {
    if (removal.getObjID() == MainPlayerModel::getInstance().getObjID()) delBuffData(removal.getBuffID());
}

void BuffCache::addBuffData(BuffData buff) {
    const auto earlier = std::ranges::find(buffData_, buff.buffID, &BuffData::buffID);
    if (earlier == buffData_.end()) return buffData_.push_back(buff);
    // The new record takes the old one's place: after buffs 5, 8 and 5 again, the order is still
    // 5, 8, and 5 is marked as a cover.
    buff.isCover = true;
    *earlier = buff;
}

void BuffCache::delBuffData(int buffID) {
    std::erase_if(buffData_, [buffID](const BuffData& buff) { return buff.buffID == buffID; });
}
