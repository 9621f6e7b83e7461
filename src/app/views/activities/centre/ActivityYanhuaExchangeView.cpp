/*
 * Draws the exchange window from two server records, the configuration and the day's change
 * information, and sends the exchange requests. Opening registers the handlers, loads the layout
 * and then fills it from what the timed-event cache already holds; later replies go through the
 * same update methods. config_ keeps the last configuration, so that the price colours can be
 * worked out again whenever the bag or a currency changes. The configuration also gives itemID_,
 * the item against which both the prices and the owned count are measured.
 */
#include "app/views/activities/centre/ActivityYanhuaExchangeView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/TimedEventCache.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/UIRootView.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/functions/Activities.h"

namespace {

using enum MODULE_ACTIVITY_YANHUANEW_FUNCTION;
constexpr ModuleID kModule = ModuleID::MODULE_ID_YANHUA_NEW;
// Width of one reward's slot and of the strip in which the row is centred. The cells have a side
// of 80, which leaves 9 between neighbours.
constexpr float kSlot = 89, kStrip = 660;

}  // namespace

void ActivityYanhuaExchangeView::onOpen() {
    onReply(kModule, &ActivityYanhuaExchangeView::onRecvJsonMsg);
    // Until a configuration has come there are no prices to colour and itemID_ is still 0, so only
    // updateView runs, and it returns early if that id has no item.
    const auto recount = guarded([this] {
        if (config_.present()) updateNeedNum(config_["neednums"]);
        updateView();
    });
    for (const LocalMsgID bag :
         {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE}) {
        onLocal(bag, recount);
    }
    // The exchange item may be a currency, whose count changes without a bag message.
    onNet(NetMsgID::SM_INTVALUE_CHANGED, recount);
    addLayout("csb/Activity/Activity_New_YanhuaNew_Exchange.csb");
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    for (int idx = 1; idx <= 3; ++idx) {
        find(fmt::format("Button_Exchange{}", idx)).onClick(guarded([this, idx] { startExchange(idx); }));
    }
    TimedEventCache& cache = MainPlayerModelEx::getInstance().timedEvents();
    // What the cache holds is shown at once. When it has nothing, the window keeps the layout's
    // own texts until onRecvJsonMsg gets the reply.
    if (const Json config = cache.getYanhuaNewBaseInfo(true); config.present()) {
        config_ = config;
        updateBaseInfo(config);
    }
    if (const Json change = cache.getYanhuaNewChangeInfo(true); change.present()) updateChangeInfo(change);
}

// Sends just the number of the price, 1 to 3. Nothing is checked or deducted here: the gain shows
// with the FUNC_EXCHANGE reply, and the new count with the bag or currency messages.
void ActivityYanhuaExchangeView::startExchange(int idx) const {
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
    JsonMsg_postToGameServer(kModule, FUNC_EXCHANGE, Json::object({{"idx", idx}}));
}

void ActivityYanhuaExchangeView::updateBaseInfo(const Json& config) {
    // Has to be set before updateNeedNum and updateView, as both look up the player's count by it.
    itemID_ = config["needitemid"].asInt();
    updateNeedNum(config["neednums"]);
    find<RichText>("Text_Desc").setString(config["exchangedesc"].asText());
    updateItemList(config["items"]);
    updateView();
}

// Prices go to txtNeedNum1, txtNeedNum2 and so on in array order; one whose label is not in the
// layout is skipped but still uses up its number. With 5 owned and prices of 3, 5 and 10, the
// first two are white and the third is red, as an exact match is enough.
void ActivityYanhuaExchangeView::updateNeedNum(const Json& costs) {
    const int64_t owned = player_getResCount(itemID_);
    int idx = 0;
    for (const Json cost : costs) {
        Label* label = tryFind<Label>(fmt::format("txtNeedNum{}", ++idx));
        if (!label) continue;
        label->setString(fmt::format("x{}", cost.asInt64()));
        label->setTextColor(owned < cost.asInt64() ? TextColor::cl_red : TextColor::cl_white);
    }
}

void ActivityYanhuaExchangeView::updateItemList(const Json& items) {
    Node& row = find("Node_Items");
    row.removeAllChildren();
    // Three items take 267 of the 660, so first is 196.5 and the cells stand at 241, 330 and 419.
    // Seven items still fit, with 623.
    const float first = (kStrip - kSlot * static_cast<float>(items.size())) / 2;
    int slot = 0;
    for (const Json item : items) {
        const float x = first + kSlot * static_cast<float>(slot++) + kSlot / 2;
        // The slot has been counted by now, so an item unknown to the local data leaves a gap and
        // the others keep their places.
        if (!LocalDataManager::getInstance().lookupItemInfo(item["id"].asInt())) continue;
        auto& cell = row.add<PrizeCell>(Prize{.id = item["id"].asInt(), .num = item["num"].asInt64()},
                                        PrizeLook{.side = 80, .compare = false});
        cell.setPosition({x, row.getContentSize().height / 2});
    }
}

void ActivityYanhuaExchangeView::updateView() {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID_);
    if (!item) return;
    find<Label>("Text_OwnedCaption").setString(fmt::format("持有{}：", item->getName()));
    const int64_t owned = player_getResCount(itemID_);
    Label& count = find<Label>("Text_Owned");
    count.setNumber(owned);
    count.setTextColor(owned <= 0 ? TextColor::cl_red : TextColor::cl_white);
    // The number is padded to four digits, so 57 gives itm0057.png. The owned count and the three
    // prices share this picture, being in the same item.
    const std::string picture = fmt::format("itm{:04}.png", item->getPicID());
    setPictureIfKnown(find<Sprite>("Image_Owned"), picture);
    for (int idx = 1; idx <= 3; ++idx)
        setPictureIfKnown(find<Sprite>(fmt::format("Image_Need{}", idx)), picture);
}

void ActivityYanhuaExchangeView::updateChangeInfo(const Json& change) {
    const int64_t left = change["lefttimes"].asInt64();
    find<RichText>("Text_LeftTimes")
        .setString(fmt::format("<font color='{}'>今日剩余可兑换次数：</font><font color='{}'>{}</font>",
                               c4bToHexStr(TextColor::cl_little_yellow),
                               c4bToHexStr(left > 0 ? TextColor::cl_white : TextColor::cl_red), left));
    find("Text_MonthCard").setVisible(change["monthcard"] == 0);
}

void ActivityYanhuaExchangeView::onRecvJsonMsg(FuncID function, const Json& reply) {
    switch (function.as<MODULE_ACTIVITY_YANHUANEW_FUNCTION>()) {
        case FUNC_SEND_CONFIG: config_ = reply; return updateBaseInfo(reply);
        case FUNC_SEND_CHGINFO:
            updateChangeInfo(reply);
            // The prices come from the kept configuration, not from this reply; going over them
            // again brings their colours up to the count owned now.
            if (config_.present()) updateNeedNum(config_["neednums"]);
            return;
        case FUNC_EXCHANGE: {
            // A refusal comes without items, and an empty reward dialog would only puzzle.
            std::vector<Prize> gained = Prize::listFrom(reply);
            if (gained.empty()) return;
            UIRootView::addCommonRewardView(make<CommonRewardShowView>(
                RewardShowAction{.name = "确  定", .propsList = std::move(gained)}));
            return;
        }
        default: return;
    }
}
