/*
 * Lists the online friends and sends one of them the bag item given at construction. The rows are
 * built from the player model on opening and built again in full after a result that may change
 * who is listed. A press posts the present and leaves the list as it is.
 */
#include "app/views/social/roleRelated/GiveFriendView.h"

#include "app/ConstTexts.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Social.h"

void GiveFriendView::onOpen() {
    addLayout("csb/reward/giveFriendView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    // Listening begins before the first build, which works without waiting for a result.
    onNet<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT, &GiveFriendView::onResult);
    buildList();
}

void GiveFriendView::onResult(const SM_FriendOpResult& result) {
    using enum FriendOpCode;
    const FriendOpCode op = result.getOpID();
    // Only a friend added, removed or changing state can alter the rows; other results would
    // rebuild the list for nothing.
    if (op == FOP_ADD_FRIEND || op == FOP_DEL_FRIEND || op == FOP_UP_ONLINE) buildList();
}

void GiveFriendView::buildList() {
    auto& list = find<ListView>("list_friends");
    list.removeAllItems();
    for (const FriendRoleInfo& role : MainPlayerModel::getInstance().getFriendInfoVec()) {
        // Offline friends get no row, so the list can be empty even for a player who has friends.
        if (!role.getIsOnline()) continue;
        const Ref<Node> row = loadLayout("csb/reward/giveFriendCell.csb");
        row->find<Label>("Text_name").setString(role.getRoleName());
        row->find<Label>("Text_level").setString(std::to_string(role.getRoleLevel()) + "级");
        row->find<Label>("Text_job").setString(roleJob(role.getRoleJob()));
        const std::string portrait =
            rolePortrait(static_cast<int>(role.getRoleJob()), static_cast<int>(role.getRoleSex()));
        // Without a portrait for this job and sex, the row keeps the picture of its layout.
        if (!portrait.empty()) setPictureIfKnown(row->find<Sprite>("img_head"), portrait);
        row->find("btn_give")
            .onClick(
                Sound::Click, unowned([name = role.getRoleName(), recogID = recogID_] {
                    // The name and the item's id were copied into the callback, so it needs
                    // neither the view nor the role it was built from.
                    JsonMsg_postToGameServer(
                        ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_SEND_PRESENT,
                        Json::object({{"moduleId", static_cast<int>(ModuleID::MODULE_ID_ITEM_COLLECTION)},
                                      {"targName", name},
                                      {"itemRecogId", recogID}}));
                }));
        list.pushBackItem(row);
    }
    // Counts the rows rather than the friends, so the hint also shows when all friends are
    // offline.
    find("lab_none").setVisible(list.getItemCount() == 0);
}
