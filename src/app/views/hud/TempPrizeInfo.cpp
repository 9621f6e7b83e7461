/*
 * Shows the player's temporary prize, driven by two separate integer values from the server: the
 * item's id builds, refills or removes the panel, and the count only moves the number on a panel
 * that is already up. The id has to come first, since a count that arrives without a panel is
 * dropped.
 */
#include "app/views/hud/TempPrizeInfo.h"

#include "app/views/common/items/ItemPictures.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Player.h"

void TempPrizeInfo::onEnter() {
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &TempPrizeInfo::intValueChanged);
}

void TempPrizeInfo::intValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_TEMPPRIZE_ITEMID) {
        showTempPrizeInfo(static_cast<int>(change.getValue()));
    } else if (change.getType() == IntValueType::INTVALUE_TEMPPRIZE_ITEMNUM) {
        showTempPrizeItemCnt(change.getValue());
    }
}

void TempPrizeInfo::showTempPrizeInfo(int itemID) {
    // Id 0 ends the prize. The label belongs to the removed panel, so count_ is cleared with it,
    // and later counts then do nothing.
    if (itemID == 0) {
        if (tempPrizeInfoNode_) std::exchange(tempPrizeInfoNode_, nullptr)->removeFromParent();
        count_ = nullptr;
        return;
    }
    const bool isNew = !tempPrizeInfoNode_;
    if (isNew) {
        tempPrizeInfoNode_ = hud().addLayout("csb/TempPrizeInfo.csb");
        count_ = tempPrizeInfoNode_->find("Text_ItemCnt").add<ScrollNumLabel>();
        HudLanes::keepClear(tempPrizeInfoNode_->find("Node_rewardInfo"));
    }
    tempPrizeInfoNode_->find<Label>("Text_ItemName").setString(itemNameOf(itemID));
    tempPrizeInfoNode_->find<Sprite>("Image_Item").setPicture(itemPictureOf(itemID));
    // Each nonzero id starts the number again, so a following count of 5 climbs from 0 and not
    // from the last item's count.
    count_->resetToNum(0);
    if (isNew) HudLanes::placeInLane(tempPrizeInfoNode_->find("Node_rewardInfo"));
}

void TempPrizeInfo::showTempPrizeItemCnt(int64_t count) const {
    if (count_) count_->increaseToNum(count);
}
