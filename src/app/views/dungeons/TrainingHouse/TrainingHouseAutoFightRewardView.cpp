/*
 * Fills a list with one cloned row for each pair of item and amount given at construction, then
 * shrinks the frame when the rows leave room. The button and the backdrop share one handler, which
 * closes the window and asks the server for the gift.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseAutoFightRewardView.h"

#include <algorithm>

#include "app/views/common/items/ItemPictures.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseCount.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Dungeons.h"

void TrainingHouseAutoFightRewardView::onOpen() {
    addLayout("csb/TrainingHouse/TrainingHouseAutoFightRewardView.csb");
    auto& list = find<ListView>("panel_root/ListView_Reward");
    Node& row = list.find("Panel_1");
    // The reference is taken before the removal, so the row survives leaving the list and can be
    // cloned.
    const Ref<Node> rowTemplate = &row;
    row.removeFromParent();
    list.removeAllItems();
    for (const Json pair : rewardData_) {
        Node& cell = list.pushBackItem(rowTemplate->clone());
        const int itemID = pair["id"].asInt();
        const std::string name = itemNameOf(itemID);
        auto& icon = cell.find<Sprite>("Image_Res");
        // An item without a name keeps its row and amount but hides the icon, and no picture is
        // looked up for it.
        icon.setVisible(!name.empty());
        if (!name.empty()) icon.setPicture(itemPictureOf(itemID));
        cell.find<Label>("lab_name").setString(name);
        cell.find<Label>("lab_resNum").setString(trainingHouseCount(pair["num"].asInt64()));
    }
    list.refreshView();
    // Rows too few to fill the list give its spare height back, so the frame closes up under them.
    const float spare =
        rewardData_.empty() ? 0 : std::max(0.0F, list.getContentSize().height - list.getItemsLength());
    // With a list 400 high and rows taking 250, the spare is 150 and both list and frame lose it.
    // Rows taking 500 give a spare of 0, and without rewards the full height stays.
    list.setContentSize({list.getContentSize().width, list.getContentSize().height - spare});
    Node& frame = find("panel_root");
    frame.setContentSize({frame.getContentSize().width, frame.getContentSize().height - spare});
    list.refreshView();
    find("panel_root/btn_getReward")
        .onClick({}, guarded(&TrainingHouseAutoFightRewardView::onGetRewardBtnEvent));
    find("Panel_bg").onClick({}, guarded(&TrainingHouseAutoFightRewardView::onGetRewardBtnEvent));
}

void TrainingHouseAutoFightRewardView::onGetRewardBtnEvent() {
    AudioManager::getInstance().playSoundEffect("sound/113.mp3");
    close();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_EXERCISE_ROOM, EXERCISE_ROOM_FUNCID::FUNC_ID_DRAWGIFT);
}
