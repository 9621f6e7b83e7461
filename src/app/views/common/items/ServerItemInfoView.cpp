/*
 * Opens an item's tooltip from an identifier, a record or a server description, each packed into a
 * `Subject`. On entering the scene the view looks for a full record, first in the subject and then
 * in the player model's cache. Failing both, it listens for the server's reply and sends one of
 * three requests. Whichever way the record comes, it ends in `show`, which hands it to the detail
 * view with this view as parent.
 */
#include "app/views/common/items/ServerItemInfoView.h"

#include "app/NotifyCenter.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/stage/UIRootView.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Item.h"

namespace {

void open(ServerItemInfoView::Subject subject) {
    UIRootView::addServerItemInfoView(make<ServerItemInfoView>(std::move(subject)));
}

Ref<ItemInfo> cached(int itemID, int strengthLv) {
    return MainPlayerModelEx::getInstance().items().findCacheItemInfo(itemID, strengthLv);
}

}  // namespace

void ServerItemInfoView::showServerItemInfoView(int itemID, bool isCompareWithMainPlayer,
                                                ItemTooltipExtra extraInfo) {
    // An `itemID` of 0 in the subject means that there is no identifier, and `request` would then
    // send the server description, which is not set here.
    if (itemID == 0) return;
    open({.itemID = itemID, .isCompareWithMainPlayer = isCompareWithMainPlayer, .extraInfo = extraInfo});
}

void ServerItemInfoView::showServerItemInfoView(const Ref<ItemInfo>& itemInfo, bool isCompareWithMainPlayer) {
    if (itemInfo) open({.isCompareWithMainPlayer = isCompareWithMainPlayer, .itemInfo = itemInfo});
}

void ServerItemInfoView::showOtherPlayersItem(const Json& serverInfo, bool isCompareWithMainPlayer) {
    if (serverInfo.present())
        open({.isCompareWithMainPlayer = isCompareWithMainPlayer, .serverInfo = serverInfo});
}

void ServerItemInfoView::onEnter() {
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded([this] { close(); }));

    Ref<ItemInfo> item = subject_.itemInfo;
    // The strength level is part of the cache lookup, so one identifier can stand for different
    // records.
    if (!item && subject_.itemID != 0) item = cached(subject_.itemID, subject_.extraInfo.strengthlv);
    if (item) return show(item);
    // The listener is in place before the request goes out, so the reply can't arrive unheard.
    replyListener_ = onNet<ItemInfo>(NetMsgID::SM_RESP_ITEMINFO, &ServerItemInfoView::onItemInfoMsg);
    request();
}

TouchClaim ServerItemInfoView::touchBegan(const Touch&) {
    close();
    // Declining leaves the touch unclaimed, so the tap that closes the tooltip isn't used up by
    // it.
    return TouchClaim::Decline;
}

void ServerItemInfoView::request() const {
    if (subject_.itemID == 0) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_BAGITEM_SHOW,
                                 BAGITEM_SHOW_FUNCID::FUNC_ITEM_SHOW_QUERY_OTHER_ITEM, subject_.serverInfo);
    } else if (const int level = subject_.extraInfo.strengthlv; level > 0) {
        // `requestItemInfo` carries the identifier alone, so a level above 0 has to travel in this
        // other request.
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_REQUEST_ITEM,
                                 Json::object({{"itemid", subject_.itemID}, {"strengthlv", level}}));
    } else {
        requestItemInfo(subject_.itemID);
    }
}

void ServerItemInfoView::onItemInfoMsg(const ItemInfo& reply) {
    // The same message answers every call of `requestItemInfo`, so a reply for a different
    // identifier is passed over and the wait goes on.
    if (subject_.itemID != 0 && reply.getItemID() != subject_.itemID) return;
    // Ended before showing, so that a second reply can't open another detail view under this one.
    replyListener_.cancel();
    show(reply.copy());
}

void ServerItemInfoView::show(const Ref<ItemInfo>& item) {
    const ItemDetailRequest request = ItemDetailRequest::forMainPlayer(item);
    const ItemDetailPlace place{.parent = this, .removeParent = true};
    if (subject_.isCompareWithMainPlayer) {
        ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(request, place, subject_.extraInfo.pos);
    } else {
        ItemDetailInfoView::showItemDetailInfoView(request, place);
    }
}

void requestItemInfo(int itemID) {
    const auto request = CM_ReqItemInfo::create();
    request->setItemID(itemID);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_ITEMINFO, request);
}
