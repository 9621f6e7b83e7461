/*
 * Shows one of two ways into the gold valley, the paid or the free one, from replies kept by type
 * in `base_` and `change_`. Opening asks for both configurations; `onRecv` files what comes,
 * unlocks the tabs and redraws from the two maps. A tap on the other tab changes `current_`, asks
 * again and locks the tabs until a reply arrives. The token count follows the player's value
 * messages instead, apart from those replies.
 */
#include "app/views/shops/dajin/GoldView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/PrizeStrip.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/shops/dajin/GoldStoreView.h"
#include "app/views/shops/dajin/StayTime.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shops.h"
#include "protocol/messages/Player.h"

namespace {

using enum GOLD_TYPE;
using Switch = Module_Switch_ID;
constexpr ModuleID kGold = ModuleID::MODULE_ID_YB_FIGHTING;
/// A prize's cell in the two lists, its item in the middle.
constexpr Size kPrizeCell{90, 85};
constexpr int kTokenFallbackPicture = 6210;

// The body of both the configuration request and the request to enter.
Json typeRequest(GOLD_TYPE type) {
    return Json::object({{"entertype", toInt(type)}});
}

std::string tabName(GOLD_TYPE type) {
    return fmt::format("tab_panel_{}", toInt(type));
}

// Items the client does not know are skipped without a gap: five entries with one unknown give
// four prizes.
std::vector<Prize> prizesOf(const Json& list) {
    std::vector<Prize> prizes;
    for (const Json entry : list) {
        const int itemID = entry["ItemID"].asInt();
        if (LocalDataManager::getInstance().lookupItemInfo(itemID)) prizes.push_back({.id = itemID});
    }
    return prizes;
}

}  // namespace

// Starts on the paid type unless told otherwise, but falls back to the free one while the recharge
// switch is closed, even if the caller asked for the paid one. `onOpen` hides the paid tab under
// the same condition, so the current type always has a tab in sight at opening.
GoldView::GoldView(std::optional<GOLD_TYPE> goldType)
    : Window({.closesOnGotoMainScene = false}), current_(goldType.value_or(ENTER_MAP_TYPE_YB)) {
    setName("GoldView");
    if (current_ != ENTER_MAP_TYPE_FREE && !Model_ModuleSwitch::isOpen(Switch::MODULE_SWITCH_RECHARGE_GOLD))
        current_ = ENTER_MAP_TYPE_FREE;
}

void GoldView::onOpen() {
    onReply(kGold, guarded(&GoldView::onRecv));
    // After a gift purchase the configuration of the type in view is asked for again; its reply
    // comes in through `onRecv` like the others.
    onReply(ModuleID::MODULE_ID_YBFIGHTING_GIFT, YBFIGHTING_GIFT_FUNCID::FUNC_ID_BUYGIFT, guarded([this] {
                JsonMsg_postToGameServer(kGold, GOLD_FUNCID::FUNC_ID_BASECONFIG, typeRequest(current_));
            }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &GoldView::intValueChanged);
    // Both types are asked for, not just the current one; `onRecv` tells the replies apart by
    // their `EnterType`.
    for (const GOLD_TYPE type : {ENTER_MAP_TYPE_YB, ENTER_MAP_TYPE_FREE})
        JsonMsg_postToGameServer(kGold, GOLD_FUNCID::FUNC_ID_BASECONFIG, typeRequest(type));

    addLayout("csb/dajin/View_Gold.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_go").onClick(Sound::Close, guarded(&GoldView::onGoBtnEvent));
    find("btn_help").onClick(Sound::Close, guarded(&GoldView::onHelpBtnEvent));
    find("btn_add").onClick(Sound::Close, guarded(&GoldView::onAddBtnEvent));
    find("btn_tokenAdd").onClick(Sound::Close, guarded(&GoldView::onAddBtnEvent));
    // Cells of 90 abut, and an arrow moves a list by one of them at most; a drag bounces at the ends.
    for (const char* panel : {"panel_equip", "panel_prize"})
        find(panel)
            .add<PrizeStrip>(PrizeStripOptions{.gap = 0, .spacing = StripSpacing::AsSet, .bounces = true})
            .setName("strip");
    for (const GOLD_TYPE type : {ENTER_MAP_TYPE_FREE, ENTER_MAP_TYPE_YB})
        find(tabName(type)).onClick(guarded([this, type] { hitSubTab(type); }));

    Node& paidTab = find(tabName(ENTER_MAP_TYPE_YB));
    if (!Model_ModuleSwitch::isOpen(Switch::MODULE_SWITCH_RECHARGE_GOLD)) {
        paidTab.setVisible(false);
        Node& freeTab = find(tabName(ENTER_MAP_TYPE_FREE));
        // The free tab takes over the hidden tab's height and keeps its own x, so no gap is left
        // where the paid tab stood.
        freeTab.setPosition({freeTab.getPosition().x, paidTab.getPosition().y});
    }
    // Locked until the first reply, which unlocks them in `onRecv`.
    enableTabs(false);

    const Ref<ItemInfo> token = LocalDataManager::getInstance().lookupItemInfo(needItemID);
    // Without item data for the token the fallback picture is tried; if the theme lacks the chosen
    // picture, the sprite keeps the one from the layout.
    const std::string picture = itemPicture(token ? token->getPicID() : kTokenFallbackPicture);
    if (Theme::getInstance().hasPicture(picture)) find<Sprite>("img_token").setPicture(picture);
    changeNeedItemCnt();
    changeNeedItemInfo();
    // With no reply stored yet, this sets just the add button and the look of the tabs, and the
    // texts wait for `onRecv`.
    setGoldTabAndRefreshUI();
    refreshRedPoint();
}

void GoldView::enableTabs(bool enabled) {
    for (const GOLD_TYPE type : {ENTER_MAP_TYPE_FREE, ENTER_MAP_TYPE_YB})
        find(tabName(type)).setTouchEnabled(enabled);
}

// A reply that is no object or names no type is not stored, yet it still unlocks the tabs and
// redraws. Keep the unlocking outside the checks: otherwise a reply without a type would leave the
// player unable to change tabs.
void GoldView::onRecv(FuncID function, const Json& reply) {
    if (reply.isObject()) {
        // `type` is converted before the field is known to be there, so it may be used only inside
        // this branch.
        if (const auto type = reply["EnterType"].as<GOLD_TYPE>(); reply["EnterType"].present()) {
            if (function == GOLD_FUNCID::FUNC_ID_BASECONFIG) base_[type] = reply;
            if (function == GOLD_FUNCID::FUNC_ID_CHGINFO) change_[type] = reply;
        }
    }
    enableTabs(true);
    setGoldTabAndRefreshUI();
    refreshRedPoint();
}

// Draws the current type from the stored replies and can be called at any time. The two maps fill
// independently, so either part may be missing.
void GoldView::setGoldTabAndRefreshUI() {
    find("btn_add").setVisible(Model_ModuleSwitch::isOpen(Switch::MODULE_SWITCH_YBFIGHTING_GIFT) &&
                               current_ == ENTER_MAP_TYPE_YB);
    for (const GOLD_TYPE type : {ENTER_MAP_TYPE_FREE, ENTER_MAP_TYPE_YB}) {
        Node& tab = find(tabName(type));
        tab.find("seled").setVisible(type == current_);
        tab.find("unsel").setVisible(type != current_);
        // Lifts the selected tab above the other where they overlap.
        tab.setLocalZOrder(type == current_ ? 1 : 0);
    }
    const auto base = base_.find(current_);
    const auto change = change_.find(current_);
    // With nothing stored for this type, the texts and prizes stay as they are.
    if (base == base_.end() && change == change_.end()) return;
    if (base != base_.end()) {
        const Json config = base->second;
        if (config["TimeDesc"].present()) find<Label>("lab_timeDesc").setString(config["TimeDesc"].asText());
        find<RichText>("rich_desc").setString(config["Desc"].asText());
        find<PrizeStrip>("panel_equip/strip")
            .setPrizes(prizesOf(config["PrizeListEx"]), {.side = 72}, kPrizeCell);
        find<PrizeStrip>("panel_prize/strip")
            .setPrizes(prizesOf(config["PrizeList"]), {.side = 72}, kPrizeCell);
    }
    // A missing time is passed on as no value, which is not the same as a time of 0 sent by the
    // server; `StayTimeText` picks text and colour for either.
    const StayTimeText stay =
        StayTimeText::of(change != change_.end() && change->second["LeftStayTime"].present()
                             ? std::optional(change->second["LeftStayTime"].asInt64())
                             : std::nullopt);
    Label& label = find<Label>("lab_stayTime");
    label.setString(stay.text);
    label.setTextColor(stay.color);
}

// Looks at both types, so the tab not in view can carry a dot too. A dot shows while the stored
// time is above 0; a time of 0 or no stored change hides it.
void GoldView::refreshRedPoint() {
    for (const GOLD_TYPE type : {ENTER_MAP_TYPE_FREE, ENTER_MAP_TYPE_YB}) {
        const auto change = change_.find(type);
        find(tabName(type))
            .find("img_redDot")
            .setVisible(change != change_.end() && change->second["LeftStayTime"].asInt64() > 0);
    }
}

// A tap on the current tab sends nothing. Otherwise `current_` changes before the request, so that
// the reply is drawn for the new type. The tab marks, texts and prizes follow with that redraw,
// while the token panel switches at once. The lock keeps a second tap from changing the type again
// in the meantime.
void GoldView::hitSubTab(GOLD_TYPE type) {
    if (type == current_) return;
    Audio::getInstance().playEffect(Sound::Tab);
    current_ = type;
    JsonMsg_postToGameServer(kGold, GOLD_FUNCID::FUNC_ID_BASECONFIG, typeRequest(type));
    enableTabs(false);
    changeNeedItemInfo();
}

void GoldView::changeNeedItemCnt() {
    const int64_t points = MainPlayerModel::getInstance().getChuyaoPoint();
    Label& count = find<Label>("lab_tokenCount");
    count.setString(std::to_string(points));
    // 1 point is shown in white, 0 in red.
    count.setTextColor(points > 0 ? TextColor::cl_white : TextColor::cl_red);
}

void GoldView::changeNeedItemInfo() {
    find("node_token").setVisible(current_ == ENTER_MAP_TYPE_YB);
}

// The message also reports other objects and other values; just the player's own token points
// matter here.
void GoldView::intValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_CHUYAOLING_POINT) changeNeedItemCnt();
}

void GoldView::onAddBtnEvent() {
    UIRootView::addGeneralView(make<GoldStoreView>());
}

void GoldView::onHelpBtnEvent() {
    const Ref<RuleInfoView> help = RuleInfoView::showRuleInfoView(
        helpText(current_ == ENTER_MAP_TYPE_YB ? "goldFighting.gold_pay" : "goldFighting.gold_free"), nullptr,
        {}, "掉落概率");
    help->setAnchorPointXAndTextPositionX(0.5f, 285);
}

// Sends the type in view and closes without waiting for an answer.
void GoldView::onGoBtnEvent() {
    JsonMsg_postToGameServer(kGold, GOLD_FUNCID::FUNC_ID_ENTER, typeRequest(current_));
    close();
}
