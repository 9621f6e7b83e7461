/*
 * Keeps the offer buttons of the HUD in step with the server. onEnter subscribes to replies that
 * show or hide a button, change its picture or pop a bubble on it. The limited gift also runs a
 * countdown: onLimitGift sets limitGiftSeconds_ and starts the timer limitBuyGiftUpdate_, and
 * tickLimitGift counts down, then stops the timer and hides the button.
 */
#include "app/views/hud/buttons/EntryOffers.h"

#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/hud/buttons/HudButton.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Events.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Recharge.h"
#include "protocol/functions/Shell.h"

namespace {

// Must match the name of the button in ChargeGroup's table.
constexpr std::string_view kLimitGiftButton = "btn_limitBuyGift";

}  // namespace

void EntryOffers::onEnter() {
    listenForBubbles();
    onReply(ModuleID::MODULE_ID_COMBINE_SERVER_ACTIVITY, HEFU_ACTIVITY_FUNCID::FUNC_ID_SHOW_ENTERY,
            guarded([this](const Json& entry) {
                // A reply that is not a table leaves the button as it is.
                if (entry.isTable()) showInRow(root().find("Button_hefu"), entry["showflag"] == 1);
            }));
    onReply(ModuleID::MODULE_ID_COMBINE_UI_PANEL, COMBINE_UI_FUNCID::FUNC_ID_SEND_COMBINE_UI_PANEL1,
            &EntryOffers::showLimitedEvents);
    onReply(ModuleID::MODULE_ID_NEW_ACTIVITY_MANAGER_YB, NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_BASECONFIG,
            &EntryOffers::showOpenServerIcon);
    onReply(ModuleID::MODULE_ID_TRIGGER_LIMIT_GIFT, MODULE_TRIGGER_LIMIT_FUN_ID::FUNC_ID_UPDATE_CURRGIFT,
            &EntryOffers::onLimitGift);
    // The config may already be in the offer cache on entry, so the icon is set once without
    // waiting for a reply.
    showOpenServerIcon();
}

void EntryOffers::listenForBubbles() {
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOW_MODULE_TIP,
            guarded([this](const Json& tip) {
                if (tip["flag"].asBool() && tip["ModuleID"] == ModuleID::MODULE_ID_DAY_LIMIT_BUY) {
                    // Pops without testing whether the button is visible, unlike the bubbles below
                    // that go through popIfVisible.
                    popBubble(root().find("Button_greatReward/layout_supreme_tips"));
                }
            }));
    onReply(ModuleID::MODULE_ID_PRIVILEGE_CARD, PRIVILEGE_FUNCID::FUN_SHOW_GUIDE_BUY_TIP,
            guarded([this](const Json& tip) {
                // The number is written first, so the bubble opens with the new value, and the
                // label is up to date even while the button is hidden.
                root().find<AtlasLabel>("Button_recharge/AtlasLabel_Num").setNumber(tip["showvalue"].asInt());
                popIfVisible("Button_recharge", "layout_supreme_tips");
            }));
    onReply(ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_SHOW_FIRST_RECHARGE_TIP,
            guarded([this] { popIfVisible("btn_sc", "layout_levelBuy_tips_0"); }));
    onReply(ModuleID::MODULE_ID_HERO_GODSKILL, MODULE_FUN_HERO_COMMON_SKILL::FUN_SHOW_TIP,
            guarded([this] { popIfVisible("Button_YXSJ", "layout_heroSkill_tips"); }));
}

void EntryOffers::popIfVisible(std::string_view button, std::string_view bubble) const {
    const Node& entry = root().find(button);
    if (entry.isVisible()) popBubble(entry.find(bubble));
}

void EntryOffers::showLimitedEvents(const Json& events) const {
    if (!events.isTable()) return;
    bool anyShown = false;
    // One event that can be shown is enough for the button. An empty table therefore hides it,
    // while a reply that is no table changes nothing.
    for (const Json& event : events) anyShown = anyShown || event["CanShow"].asBool();
    showInRow(root().find("Button_rechargeBoard"), anyShown);
}

void EntryOffers::showOpenServerIcon() const {
    // Reads the cache and not the reply, so the same method serves onEnter and the subscription.
    // Without a config the picture stays unchanged.
    const Json config = MainPlayerModelEx::getInstance().offers().getNewOpenServerRechargeBaseData();
    if (config.absent()) return;
    root()
        .find<Button>("Button_greatReward")
        .setPicture(config["IsOpenServerFlag"].asBool() ? "ui_mainView_icon_OpenServiceActivity_01.png"
                                                        : "ui_mainView_icon_OpenServiceActivity_02.png");
}

void EntryOffers::onLimitGift(const Json& gift) {
    // A reply without leftseconds is dropped whole and does not replace the cached gift.
    if (!gift.has("leftseconds")) return;
    MainPlayerModelEx::getInstance().offers().setLimitBuyGiftInfo(gift);
    limitGiftSeconds_ = gift["leftseconds"].asInt();
    showInRow(root().find(kLimitGiftButton), limitGiftSeconds_ > 0);
    // With no time left, a countdown still running from an earlier reply must stop as well.
    if (limitGiftSeconds_ <= 0) return limitBuyGiftUpdate_.cancel();

    showLimitGiftTime();
    // A reply during a countdown only replaces the seconds. A second timer would make the time run
    // twice as fast.
    if (!limitBuyGiftUpdate_.isLive()) limitBuyGiftUpdate_ = every(1, guarded(&EntryOffers::tickLimitGift));
}

void EntryOffers::tickLimitGift() {
    showLimitGiftTime();
    // Tests the old value and then lowers it. From 2 seconds the ticks show 2, 1 and 0, and the
    // third one stops the timer and hides the button.
    if (limitGiftSeconds_-- > 0) return;
    limitBuyGiftUpdate_.cancel();
    showInRow(root().find(kLimitGiftButton), false);
}

void EntryOffers::showLimitGiftTime() const {
    root()
        .find(kLimitGiftButton)
        .find<Label>("text_limit")
        .setString(Time_sencondToDDHHMMSS(limitGiftSeconds_));
}
