/*
 * Follows status codes about potions and hero stones, warns in a chat bubble or dialog, and sends
 * purchases when the settings allow them. A code arrives as text in a local message, or from the
 * health check on entry, and is stored per potion before the tip is refreshed. While either potion
 * is short, a timer runs the tip again, and that run may try to buy again. Purchases try the shop
 * entries in order, and a lack of money leads to a dialog that can be silenced per kind of
 * purchase.
 */
#include "app/views/hud/events/LowRecovery.h"

#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/ShopCache.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/floating/FloatDialog.h"
#include "app/views/stage/Panels.h"
#include "base/Text.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shops.h"
#include "protocol/messages/Local.h"

namespace {

// A status code is negative while its supply is used up.
constexpr int kHealing = 1;
constexpr int kMana = 2;
constexpr int kHeroStones = 4;
constexpr double kReminderSeconds = 60;

// A negated item ID names the purse to check in player_getResCount. A price in gold or bound gold
// is checked against this one.
constexpr int kPooledGold = -CommonItemID::CI_ID_BindGold;
constexpr int kPooledIngots = -CommonItemID::CI_ID_BindYB;

bool isGold(int currency) {
    return currency == CommonItemID::CI_ID_Gold || currency == CommonItemID::CI_ID_BindGold;
}

bool isIngots(int currency) {
    return currency == CommonItemID::CI_ID_YB || currency == CommonItemID::CI_ID_BindYB;
}

bool bagHolds(int itemID) {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(itemID) > 0;
}

/// False when the player holds too little of `purse`.
bool buyOne(const Json& entry, int purse) {
    // Holding exactly the price is enough. True means that the request was sent, not that the item
    // has arrived.
    if (entry["price"].asInt64() > player_getResCount(purse)) return false;
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_BUY_ITEM,
        Json::object({{"num", 1}, {"storetype", ShopPageType::storeGold}, {"idx", entry["idx"]}}));
    return true;
}

ShopCache& shop() {
    return MainPlayerModelEx::getInstance().shop();
}

void showInBubble(const Json& text) {
    Features::getInstance().run("ChatMsgView.showLessRecoveryInfo", Json::object({{"text", text}}));
}

}  // namespace

void LowRecovery::onEnter() {
    Features::getInstance().provide<DrugBuyer>(*this);
    onLocal<LM_TipInfo>(LocalMsgID::LM_MAINPLAYER_DRINKINFO, &LowRecovery::onLessRecoveryMsg);
    // Any change to the bag clears the mark, not only the arrival of a potion. From then on
    // bagHolds decides whether another one is needed.
    for (const LocalMsgID bag : {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE})
        onLocal(bag, guarded([this] { potionOnItsWay_ = false; }));

    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Covers health that is already low on entry. 300 of 1000 with a setting of 30 gives 30000 <=
    // 30000 and counts as low. The 64-bit product cannot overflow where an int could, and the
    // check on the maximum keeps 0 of 0 from counting as low.
    if (settings.getIsAutoUseHPDrug() && player.getMaxHP() > 0 &&
        int64_t{100} * player.getHP() <= int64_t{settings.getAutoUseHPDrugHPPercent()} * player.getMaxHP()) {
        doAction_LessRecovery(-kHealing);
    }
}

void LowRecovery::onLessRecoveryMsg(const LM_TipInfo& report) {
    // Text that is not a number is dropped without touching the stored codes.
    if (const std::optional<int> code = Json(report.getText()).toInt()) doAction_LessRecovery(*code);
}

// Codes 2 and -2 go to mp_, -4 starts the hero stone purchase and changes neither field, and
// whatever remains goes to hp_. In every case the tip is refreshed afterwards.
void LowRecovery::doAction_LessRecovery(int code) {
    if (code == -kHeroStones) {
        onAction_autoBuyHeroStone();
    } else if (code == kMana || code == -kMana) {
        mp_ = code;
    } else {
        hp_ = code;
    }
    if (code == kHealing || code == -kHealing) shop().setBuyDrugLastStatus(code);
    showLessRecoveryTip();
}

void LowRecovery::showLessRecoveryTip() {
    // Cancelling first keeps one reminder at a time: a new report restarts the minute instead of
    // adding a second timer.
    removeLessRecoveryTips();
    // Once neither potion is short, the bubble is emptied and no new reminder is set, which ends
    // the cycle.
    if (hp_ >= 0 && mp_ >= 0) {
        showInBubble({});
        return;
    }
    // The status code leaves the purchase to the reminder, so that a shortage buys once.
    if (hp_ == -kHealing) onAction_autoBuyDrug();
    // When both are short, only the healing potion is mentioned.
    showInBubble(hp_ < 0 ? "红药不足了， 注意及时补充" : "蓝药不足了， 注意及时补充");
    // The reminder calls this method again, which sets the next one, until both codes are no
    // longer negative. The mark is cleared before that call; otherwise a purchase that never
    // reached the bag would block the next attempt.
    lessRecoveryTips_ = after(kReminderSeconds, guarded([this] {
                                  potionOnItsWay_ = false;
                                  showLessRecoveryTip();
                              }));
}

void LowRecovery::onAction_autoBuyDrug() {
    if (potionOnItsWay_ || bagHolds(CommonItemID::CI_ID_Drug1) || bagHolds(CommonItemID::CI_ID_Drug2) ||
        !LocalSettingMgr::getInstance().getIsSelected(ELocalSettingType::eLocalSetting_autoBuyHPDrup)) {
        return;
    }
    const std::array<Json, 2> entries = shop().getStoreDrugInfo();
    int currency = 0;
    // Buys the first entry the player can pay for. With 400 gold and prices of 500 and 300, the
    // second is bought. If none is affordable, `currency` is left at that of the last entry
    // present, which the message below then names.
    for (const Json& entry : entries) {
        if (entry.absent()) continue;
        currency = entry["needitemid"].asInt();
        if (buyOne(entry, isGold(currency) ? kPooledGold : isIngots(currency) ? kPooledIngots : currency)) {
            potionOnItsWay_ = true;
            return;
        }
    }
    if (entries.back().absent()) return;
    doAction_LessMoney(
        currency,
        isGold(currency) ? "购买治疗药金币不足，是否前往获取？" : "购买治疗药元宝不足，是否前往获取？",
        Purchase::BuyDrug);
    // Comes after the call, since doAction_LessMoney stays quiet for a silenced kind. The lack of
    // money for potions is thus mentioned once, even if the player does not press "不再提示", while
    // the reminder goes on trying to buy.
    silenced_.insert(Purchase::BuyDrug);
}

void LowRecovery::onAction_autoBuyHeroStone() {
    if (bagHolds(CommonItemID::CI_ID_HEROSTONEBIG)) return;
    // Without the setting nothing is bought; the player only gets the suggestion to visit the
    // shop.
    if (!LocalSettingMgr::getInstance().getIsAutoBuyHeroStone()) {
        doAction_LessRecoveryStone();
        return;
    }
    const Json entry = shop().getStoreHeroStoneInfo();
    const int currency = entry["needitemid"].asInt();
    // Ends here when the shop has no such entry as well as when the request has been sent; what
    // goes on is a lack of money.
    if (entry.absent() || buyOne(entry, isGold(currency) ? kPooledGold : currency)) return;
    doAction_LessMoney(currency, isGold(currency) ? "购买魔血石金币不足！" : "购买魔血石元宝不足！",
                       Purchase::BuyStone);
}

void LowRecovery::doAction_LessRecoveryStone() {
    // Only the "不再提示" button sets this flag, so until then each report of missing stones may open
    // the dialog again.
    if (hasOpenFloatDlg_buyStone_) return;
    FloatDialog::showFloatDialog(
        {.titles = {{"当前出战英雄魔血石已耗尽，建议立即前往商城补充。", TextColor::cl_white}},
         .desc = {{"(可在设置中勾选自动购买魔血石)", TextColor::cl_red}},
         .buttons = {
             {{"不再提示", guarded([this] { hasOpenFloatDlg_buyStone_ = true; })},
              {"立即前往", [] { openPanel(PanelID::ShopPanel, CommonItemID::CI_ID_HEROSTONEBIG, true); }}}}});
}

void LowRecovery::doAction_LessMoney(int currency, std::string text, Purchase kind) {
    // The dialog knows a source for gold and for ingots only, so any other currency gets none.
    // Silencing is per kind: muting hero stones leaves potions alone.
    if (silenced_.contains(kind) || !(isGold(currency) || isIngots(currency))) return;
    const PanelID source = isGold(currency) ? PanelID::LotteryGoldPanel : PanelID::RechargePanel;
    MessageBoxView::showMessageBoxView(
        {.text = std::move(text),
         .buttonsInfo = {{"不再提示", guarded([this, kind] { silenced_.insert(kind); })},
                         {"立即前往", unowned([source] { openPanel(source); })}}});
}
