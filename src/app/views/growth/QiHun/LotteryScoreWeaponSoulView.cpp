/*
 * Runs the shop where weapon soul score is exchanged for items, grouped by soul. Opening takes the
 * first group row and offer cell of the layout as templates, draws the shop the cache holds and
 * asks for a fresh one, whose reply rebuilds the groups. onRecv_shopInfo clones the templates and
 * records the price labels in cacheExchargeLab_, which refresh_score recolours when the score
 * changes. A click checks the score again, then either offers to open the lottery or asks for the
 * amount and posts the exchange.
 */
#include "app/views/growth/QiHun/LotteryScoreWeaponSoulView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/Dialog_BatchUseItem.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/Panels.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Growth.h"

namespace {

using enum POWERSOUL_LUCKDRAW_FUNCID;
constexpr int kBackgroundOpacity = 191;

WeaponSoulCache& souls() {
    return MainPlayerModelEx::getInstance().weaponSoul();
}

// A negative value in the cache reads as 0, so neither the label nor the comparisons see a score
// below zero.
int64_t score() {
    return std::max<int64_t>(souls().getScore_PowerSoulLuckDraw(), 0);
}

}  // namespace

void LotteryScoreWeaponSoulView::onOpen() {
    onReply(ModuleID::MODULE_ID_LOTTERYWEAPONSOUL, guarded(&LotteryScoreWeaponSoulView::onRecv_JsonMsg));
    addLayout("csb/qihun/lotteryScoreView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    // The lottery's backdrop, as a still picture.
    if (const Ref<Node> still = loadLayout("csb/Animation/lianqishihun/1.csb")) {
        still->setTag(1);
        Node& deco = find("panel_deco");
        still->setContentSize(deco.getContentSize());
        still->setPosition({deco.getContentSize().width / 2, deco.getContentSize().height / 2});
        deco.addChild(still);
    }
    ListView& groups = find<ListView>("list_groups");
    // Both templates are picked up before the lists are emptied, since afterwards there would be
    // no first item to take.
    cacheItem_mainSoul_ = groups.getItems().front();
    ListView& offers = cacheItem_mainSoul_->find<ListView>("list_offers");
    cacheItem_subSoul_ = offers.getItems().front();
    // Emptied inside the group template, so that each clone of it starts without the sample offer.
    offers.removeAllItems();
    groups.removeAllItems();
    onRecv_shopInfo(souls().getInfo_PowerSoulLScoreShop());
    souls().postMsg_PowerSoulLuckDraw_scoreShop();
}

void LotteryScoreWeaponSoulView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    // A changed score leaves the offers as they are, so no row is rebuilt. The score is read from
    // the cache, not from this reply.
    if (function == FUN_CHG_INFO) return refresh_score();
    if (function == FUN_SHOW_SCORE_SHOP) onRecv_shopInfo(reply);
}

void LotteryScoreWeaponSoulView::onRecv_shopInfo(const Json& groups) {
    ListView& list = find<ListView>("list_groups");
    list.removeAllItems();
    // The recorded labels belong to the rows just removed; the new cells add their own below.
    cacheExchargeLab_.clear();
    for (const Json& group : groups) {
        const int soulID = group["PowerSoulID"].asInt();
        Node& row = list.pushBackItem(cacheItem_mainSoul_->clone());
        row.setName(fmt::format("group_{}", soulID));
        row.find("img_bg").setOpacity(kBackgroundOpacity);
        showPictureIfKnown(row.find<Sprite>("img_name"), fmt::format("ui_hunqi_wenzi_{}.png", soulID));
        ListView& offers = row.find<ListView>("list_offers");
        int shown = 0;
        for (const Json& offer : group["ExchangeItemList"]) {
            // Offers beyond kOffersPerGroup are left out. The same counter names the cells, from
            // offer_0 upwards, and later divides the width.
            if (shown == kOffersPerGroup) break;
            Node& cell = offers.pushBackItem(cacheItem_subSoul_->clone());
            cell.setName(fmt::format("offer_{}", shown++));
            const int itemID = offer["itemid"].asInt();
            // An item missing from the local data leaves its cell without an icon, though the
            // price and button are still set. A click on it ends at the same lookup in
            // onClick_excharge.
            if (LocalDataManager::getInstance().lookupItemInfo(itemID)) {
                Widget_ItemIcon& icon = Widget_ItemIcon::createItemIcon(cell.find("node_icon"), itemID,
                                                                        offer["itemnum"].asInt64());
                if (offer["bind"].asInt() == 1) icon.setBindStatus(true);
                icon.setTag(itemID);
            }
            // Cloned so that adding mainSoulID leaves the received list as it was. The exchange
            // needs the soul as well as the offer, and the offer alone does not carry it under
            // that name.
            Json exchargeInfo = offer.clone();
            exchargeInfo.set("mainSoulID", soulID);
            cell.find("btn_exchange").onClick(Sound::Click, guarded([this, exchargeInfo] {
                                                  onClick_excharge(exchargeInfo);
                                              }));
            Label& price = cell.find<Label>("lab_price");
            cacheExchargeLab_.emplace_back(price, offer["needscore"].asInt64());
        }
        // Fewer offers than the row holds share its width, rather than leaving its right end blank.
        if (shown == 0) continue;
        // A width of 600 shared by 2 offers gives 300 each. A cell already wider than its share
        // keeps its own width.
        const float each = offers.getContentSize().width / static_cast<float>(shown);
        for (const Ref<Node>& cell : offers.getItems()) {
            cell->setContentSize(
                {std::max(each, cell->getContentSize().width), cell->getContentSize().height});
            cell->doLayout();
        }
        offers.refreshView();
    }
    // Runs last, once the price labels of all groups are recorded, so that each gets its text and
    // colour.
    refresh_score();
}

void LotteryScoreWeaponSoulView::refresh_score() {
    const int64_t owned = score();
    find<Label>("lab_score").setNumber(owned);
    for (const auto& [weak, needed] : cacheExchargeLab_) {
        // The entries hold their labels weakly, so one whose cell is gone is passed over.
        const Ref<Label> price = weak.lock();
        if (!price) continue;
        Label_setColorString(
            *price, {{"积分：", GameColorDefine::Color_2},
                     {std::to_string(needed), owned < needed ? TextColor::cl_red : TextColor::cl_white}});
    }
}

void LotteryScoreWeaponSoulView::onClick_excharge(const Json& exchargeInfo) {
    const int64_t owned = score();
    const int64_t needed = exchargeInfo["needscore"].asInt64();
    // An offer without a positive price is not exchanged, which also keeps the division for maxNum
    // below away from zero.
    if (needed <= 0) return;
    if (owned < needed) {
        MessageBoxView::showMessageBoxView(
            {.text = "器魂积分不足， 是否前往获取？",
             .isRichText = true,
             .buttonsInfo = {{.buttonText = "取  消"},
                             {.buttonText = "确  认", .buttonCallback = [] {
                                  AudioManager::getInstance().playSoundEffect(Sound::Close);
                                  openPanel(PanelID::LotteryWeaponSoulPanel, {}, true);
                              }}}});
        return;
    }
    const Ref<ItemInfo> record =
        LocalDataManager::getInstance().lookupItemInfo(exchargeInfo["itemid"].asInt());
    if (!record) return;
    Dialog_BatchUseItem::Item item = Dialog_BatchUseItem::Item::of(*record);
    item.bind = exchargeInfo["bind"].asInt() == 1;
    const int soulID = exchargeInfo["mainSoulID"].asInt();
    const int offerID = exchargeInfo["id"].asInt();
    // With a score of 250 and a price of 100, maxNum is 2. The check above has ruled out a score
    // below the price, so maxNum is at least 1 and does not fall under minNum.
    Dialog_BatchUseItem::showBatchUseItemDialog(
        item, {.curNum = 1, .minNum = 1, .maxNum = static_cast<int>(owned / needed), .price = needed},
        {.yesTitle = "兑换",
         .noTitle = "取消",
         .totalTag = "需要积分: ",
         .yesCallback = unowned([soulID, offerID](int count) {
             // The callback keeps only the two numbers and fetches the model again, so it does not
             // rely on this view still being there when the dialog is confirmed.
             MainPlayerModelEx::getInstance().weaponSoul().postMsg_PowerSoulLuckDraw_excharge(soulID, offerID,
                                                                                              count);
         })});
}
