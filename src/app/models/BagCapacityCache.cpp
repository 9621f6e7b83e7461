/*
 * Stores the four extension replies as they arrive, each in its own field. The numbers of open
 * cells aren't kept here but read from `MainPlayerModel` on every call, so they don't depend on
 * any of these replies.
 */
#include "app/models/BagCapacityCache.h"

#include "core/MainPlayerModel.h"
#include "protocol/functions/Character.h"

using enum ModuleID;

void BagCapacityCache::onCreate() {
    keep({
        {MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::QUERY_BAG_EXTENDCONFIG, bagExtendInfo_},
        {MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::QUERY_BAG_EXTENDINFO, bagExtendChange_},
        {MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::QUERY_STORAGE_EXTENDCONFIG,
         storageExtendConfigInfo_},
        {MODULE_ID_EXTEND_CAPACITY, EXTEND_CAPACITY_FUNCID::QUERY_STORAGE_EXTENDINFO, storageExtendInfo_},
    });
}

int BagCapacityCache::getBagCapacity() const {
    return MainPlayerModel::getInstance().getBagCapacity();
}

int BagCapacityCache::getStorageCapacity() const {
    return MainPlayerModel::getInstance().getStorageCapacity();
}
