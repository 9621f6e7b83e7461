/*
 * Lists the bag pieces that the server offers to recycle, with what each gives and costs in
 * ingots. Opening sends a query, and its answer builds the rows; a row's button checks piece and
 * purse before it sends the request. The row leaves the list only when the server confirms, found
 * again by the piece's id in its tag. The empty note replaces the list when nothing is offered or
 * the last row has gone.
 */
#include "app/views/draws/shenzhuangbaozang/ItemRecycleView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Draws.h"

namespace {

using enum BAGITEM_RECYCLE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_BAGITEM_RECYCLE;
/// Tall enough for the empty bag's picture and note.
constexpr float kLeastFrameHeight = 240;

Ref<ItemInfo> bagPiece(const Json& recogID) {
    return MainPlayerModel::getInstance().getBagItemInfoWithRecogID(recogID.asInt64());
}

void sendRecycle(int64_t recogID) {
    JsonMsg_postToGameServer(kModule, FUNC_RECYCLE_DO, Json::object({{"recogid", recogID}}));
}

}  // namespace

void ItemRecycleView::onOpen() {
    // Kept as a template, so that each entry of an answer clones a row without loading the layout
    // again.
    rowTemplate_ = loadLayout("csb/shenzhuang/shengzhuang_single_recycle.csb")->find("layout").clone();
    addLayout("csb/shenzhuang/shengzhuang_reCycle.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    // Both handlers are registered before the query is sent, so its answer finds them in place.
    onReply(kModule, FUNC_RECYCLE_QUERY, &ItemRecycleView::onQuery);
    onReply(kModule, FUNC_RECYCLE_DO, &ItemRecycleView::onRecycled);
    JsonMsg_postToGameServer(kModule, FUNC_RECYCLE_QUERY);
}

void ItemRecycleView::showEmpty(bool empty) {
    find("list").setVisible(!empty);
    find("lab").setVisible(empty);
    find("lab_bg").setVisible(empty);
}

void ItemRecycleView::onQuery(const Json& entries) {
    ListView& list = find<ListView>("list");
    list.removeAllItems();
    showEmpty(entries.empty());
    // The colour of the price is decided once; the button reads the purse anew.
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    for (const Json& entry : entries) {
        Node& row = list.pushBackItem(rowTemplate_->clone());
        // `onRecycled` finds the row by this tag, so it has to hold the same id that the server
        // sends back.
        row.setTag(entry["RecogID"].asInt64());
        row.setName(fmt::format("recycle_{}", entry["RecogID"].asInt64()));
        // A piece no longer in the bag leaves its row without icon and name; pressing its button
        // then does nothing, as `recycle` looks the piece up again.
        if (const Ref<ItemInfo> piece = bagPiece(entry["RecogID"])) {
            Node& holder = row.find("icon_bg");
            holder
                .addChild(Widget_ItemIcon::quickCreateEquipIcon(
                    piece, IconOverrides{.quality = kFromItem, .icon = kFromItem, .stars = kFromItem}))
                .setPosition({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
            Label& name = row.find<Label>("lab_name");
            name.setString(piece->getName());
            name.setTextColor(EquipColor(piece->getQuality()));
        }
        if (const Ref<ItemInfo> given =
                LocalDataManager::getInstance().lookupItemInfo(entry["RecycleGiveItemID"].asInt())) {
            Label& name = row.find<Label>("lab_getName");
            name.setString(given->getName());
            name.setTextColor(EquipColor(given->getQuality()));
        }
        row.find<Label>("lab_getNum").setString(fmt::format("X {}", entry["RecycleGiveItemNum"].asInt64()));
        Label& price = row.find<Label>("lab_needNum");
        price.setString(fmt::format("X {}", entry["RecycleNeedYB"].asInt64()));
        if (ingots < entry["RecycleNeedYB"].asInt64()) price.setTextColor(GameColorDefine::Red);
        // The entry is captured by value, because the loop's reference does not last until the
        // click.
        row.find("btn_recycle").onClick(Sound::Click, guarded([this, entry] { recycle(entry); }));
    }
    list.refreshView();
    fitFrameToList(find("frame"), list, kLeastFrameHeight, *this);
}

void ItemRecycleView::recycle(const Json& entry) {
    if (!entry.has("RecogID")) return;
    const Ref<ItemInfo> piece = bagPiece(entry["RecogID"]);
    if (!piece) return;
    // Compares with the holding at the click, which may differ from the one that coloured the
    // price. With 50 ingots against a price of 60 the dialog opens and nothing is sent; exactly 60
    // is enough.
    if (player_getResCount(CommonItemID::CI_ID_YB) < entry["RecycleNeedYB"].asInt64()) {
        return showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    }
    const int64_t recogID = piece->getRecogID();
    // A piece with any soul level or star asks for confirmation first. The confirm button captures
    // just the id, so it depends neither on this screen nor on the piece's object.
    if (piece->getSoulLevel() > 0 || piece->getStarNum() > 0) {
        MessageBoxView::showMessageBoxView(
            {.text = "将要进行回收的装备经过了一定的培养，是否继续进行回收操作？",
             .buttonsInfo = {{"取  消", {}}, {"确  认", unowned([recogID] { sendRecycle(recogID); })}}});
        return;
    }
    sendRecycle(recogID);
}

void ItemRecycleView::onRecycled(const Json& reply) {
    // Any other code leaves the list as it is, with the piece still on offer.
    if (reply["retcode"].asInt() != 1) return;
    ListView& list = find<ListView>("list");
    for (int index = 0; index < list.getItemCount(); ++index) {
        if (list.getItem(index)->getTag() == reply["recogid"].asInt64()) {
            // Removal shifts the later indices, so the loop ends right after it; the frame is then
            // fitted to the shorter list, with 240 as its least height.
            list.removeItem(index);
            fitFrameToList(find("frame"), list, kLeastFrameHeight, *this);
            break;
        }
    }
    // Checked after the loop, so the note also appears if the list was already empty.
    if (list.getItemCount() == 0) showEmpty(true);
}
