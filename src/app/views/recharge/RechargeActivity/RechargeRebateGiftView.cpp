/*
 * Draws a strip of recharge tiers and, for the current one, its prizes, button and shortfall. The
 * cached configuration lists the tiers with their awards, the cached change information holds
 * their states and the player's value, and idx joins the two. A configuration reply builds the
 * tabs in showTiers; a change reply runs redraw, which picks the tiers again and hands over to
 * showTier, as a tap does through onTier. curIdx_ is the tier on display and minIdx_ the one that
 * the shortfall is counted for, so they can differ.
 */
#include "app/views/recharge/RechargeActivity/RechargeRebateGiftView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/items/PrizeStrip.h"
#include "app/views/recharge/RechargeActivity/LadderLook.h"
#include "app/views/recharge/RechargeActivity/PrizeGrid.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_DAY_RECHARGE_YB;
using enum RECHARGE_ACTIVITY_FUNCID;

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

Json configOf() {
    return offers().getRechargeRebateGiftBaseInfo();
}

Json changeOf() {
    return offers().getRechargeRebateGiftChangeInfo();
}

Json tierOf(int64_t idx) {
    for (const Json& tier : configOf()["entryList"]) {
        if (tier["idx"].asInt64() == idx) return tier;
    }
    return {};
}

}  // namespace

void RechargeRebateGiftView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/RechargeRebateGiftView.csb");
    tabTemplate_ = loadLayout("csb/RechargeActivity/RechargeRebateGiftCell.csb");
    strip_ = find("panel_tiers").add<PrizeStrip>(PrizeStripOptions{.spacing = StripSpacing::WholeCells});
    find("btn_rebate").onClick(Sound::Click, guarded([this] {
                                   // The state is looked up at the press, not when the handler is
                                   // made, so it follows the newest change information. A tier
                                   // already drawn sends nothing.
                                   const int state =
                                       flagOf(curIdx_ ? Json(*curIdx_) : Json())["btnflag"].asInt();
                                   if (state == STATUS_NOT_DRAW || state == STATUS_CAN_DRAW) {
                                       JsonMsg_postToGameServer(kModule, RECHARGE_GETREWARD,
                                                                Json::object({{"entryidx", *curIdx_}}));
                                   }
                               }));
    onReply(kModule, RECHARGE_CONFIG, guarded([this] { showTiers(); }));
    onReply(kModule, RECHARGE_CHANGE, guarded([this] { redraw(true); }));
    if (configOf().present()) {
        showTiers();
    } else {
        JsonMsg_postToGameServer(kModule, RECHARGE_CONFIG);
    }
}

// Cached states are drawn first, so that the page need not wait for the server; the reply then
// runs redraw(true) through the handler set in onEnter.
void RechargeRebateGiftView::setViewFocus() {
    if (changeOf().present()) redraw(true);
    JsonMsg_postToGameServer(kModule, RECHARGE_CHANGE);
}

Json RechargeRebateGiftView::flagOf(const Json& idx) const {
    if (idx.absent()) return {};
    for (const Json& flag : changeOf()["btnflags"]) {
        if (flag["idx"] == idx) return flag;
    }
    return {};
}

void RechargeRebateGiftView::showTiers() {
    std::vector<Ref<Node>> tabs;
    for (const Json& tier : configOf()["entryList"]) {
        const int64_t idx = tier["idx"].asInt64();
        const Ref<Node> tab = tabTemplate_->clone();
        // The name carries the idx: showTier gets it back by cutting off the five characters of
        // "tier_", so the prefix and that cut must change together.
        tab->setName(fmt::format("tier_{}", idx));
        const std::string title = std::to_string(tier["checkValue"].asInt64()) + "元";
        for (const char* look : {"seled", "unsel"}) tab->find(look).find<Label>("title").setString(title);
        tab->find("seled").setVisible(false);
        tab->find("img_hasNew_1").setVisible(false);
        tab->onClick(Sound::Click, guarded([this, idx] { onTier(static_cast<int>(idx)); }));
        tabs.push_back(tab);
    }
    strip_.lock()->setCells(tabs);
    // Change information that came before the tiers is drawn on them at once.
    if (changeOf().present()) redraw(false);
}

// Chooses both tiers afresh, which drops a tier that the player had tapped. Change information
// without leftseconds leaves the countdown as it is.
void RechargeRebateGiftView::redraw(bool scroll) {
    const Json change = changeOf();
    if (change.absent()) return;
    if (change["leftseconds"].present()) {
        CountdownLabel::start(find<Label>("lab_rebateTime"), change["leftseconds"].asInt64(),
                              {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::ByMinute);
    }
    // The current tier is the first not yet drawn, the target the first in STATUS_NOT_DRAW. If idx
    // 1 to 4 are drawn, drawable, not drawable and not drawable, curIdx_ is 2 and minIdx_ is 3. If
    // all are drawn, the first flag becomes current and minIdx_ stays empty.
    curIdx_.reset();
    minIdx_.reset();
    for (const Json& flag : change["btnflags"]) {
        const int state = flag["btnflag"].asInt();
        if (!curIdx_ && state != STATUS_HAVE_DRAW) curIdx_ = flag["idx"].asInt64();
        if (!minIdx_ && state == STATUS_NOT_DRAW) minIdx_ = flag["idx"].asInt64();
    }
    if (!curIdx_ && change["btnflags"][0].present()) curIdx_ = change["btnflags"][0]["idx"].asInt64();
    showTier();
    if (scroll && curIdx_) scrollToCurrent();
}

void RechargeRebateGiftView::onTier(int idx) {
    if (curIdx_ == idx) return;
    curIdx_ = idx;
    if (changeOf().absent()) return;
    const Json clicked = flagOf(Json(idx));
    // The shortfall follows a tapped tier that cannot be drawn yet; a tap on another goes back to
    // the smallest such idx. With 3 and 4 not drawable, a tap on 4 makes minIdx_ 4 and a tap on 1
    // then makes it 3. With none left minIdx_ keeps its value.
    if (clicked["btnflag"] == STATUS_NOT_DRAW) {
        minIdx_ = idx;
    } else if (clicked.present()) {
        std::optional<int64_t> least;
        for (const Json& flag : changeOf()["btnflags"]) {
            const int64_t each = flag["idx"].asInt64();
            if (flag["btnflag"] == STATUS_NOT_DRAW && (!least || each < *least)) least = each;
        }
        if (least) minIdx_ = least;
    }
    showTier();
}

void RechargeRebateGiftView::showTier() {
    const Json change = changeOf();
    for (const Ref<Node>& tab : strip_.lock()->list().getItems()) {
        const int64_t idx = std::stoll(tab->getName().substr(5));
        tab->find("img_hasNew_1").setVisible(flagOf(Json(idx))["btnflag"] == STATUS_CAN_DRAW);
    }
    const Json current = curIdx_ ? flagOf(Json(*curIdx_)) : Json();
    auto& button = find<Button>("btn_rebate");
    const int state = current["btnflag"].asInt();
    button.setVisible(current.present() && state != STATUS_HAVE_DRAW);
    find("img_rebateClaimed").setVisible(state == STATUS_HAVE_DRAW);
    if (state == STATUS_NOT_DRAW) {
        button.setPicture("ui_gift_button_1.png");
        button.setPressedPicture("ui_gift_button_2.png");
    } else if (state == STATUS_CAN_DRAW) {
        button.setPicture("ui_gift_button_receive_1.png");
        button.setPressedPicture("ui_gift_button_receive_2.png");
    }
    // Of two tiers with one idx the first is the current one.
    bool marked = false;
    for (const Ref<Node>& tab : strip_.lock()->list().getItems()) {
        const bool chosen =
            !marked && current.present() && tab->getName() == fmt::format("tier_{}", *curIdx_);
        marked = marked || chosen;
        tab->find("seled").setVisible(chosen);
        tab->find("unsel").setVisible(!chosen);
    }
    Node& prizes = find("panel_rebatePrizes");
    if (current.present()) {
        fillPrizeGrid(prizes, tierOf(*curIdx_)["award"]);
    } else {
        prizes.removeAllChildren();
    }

    // Finds the flag with the highest idx, whatever the order of the list. Once that tier is past
    // STATUS_NOT_DRAW the shortfall is hidden; without flags it stays visible.
    Json top;
    for (const Json& flag : change["btnflags"]) {
        if (top.absent() || flag["idx"].asInt64() > top["idx"].asInt64()) top = flag;
    }
    Node& remain = find("panel_remain");
    remain.setVisible(!(top.present() && top["btnflag"].asInt() > STATUS_NOT_DRAW));
    // Without a target the last configured tier stands in. A checkValue of 100 against a value of
    // 30 shows 70.
    Json target = minIdx_ ? tierOf(*minIdx_) : Json();
    if (target.absent()) target = configOf()["entryList"][configOf()["entryList"].size() - 1];
    find<Label>("lab_remain")
        .setString(std::to_string(
            target.present() ? target["checkValue"].asInt64() - change["value"].asInt64() : 0));
    find<Label>("lab_showValue").setString(target.present() ? target["showValue"].asText() : "0");
}

// Needs curIdx_, which redraw checks before the call. k is the place after the flag whose idx is
// one lower, or 0 if there is none, and v the number of whole tabs in view. With 10 flags, a list
// 500 wide and tabs 100 wide, v is 5: idx 4 of 1 to 10 gives k = 3 and 3 / 5 * 100 = 60, while idx
// 8 gives 140, clamped to 100.
void RechargeRebateGiftView::scrollToCurrent() {
    const Json flags = changeOf()["btnflags"];
    const int n = flags.size();
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (flags[i]["idx"].asInt64() == *curIdx_ - 1) k = i + 1;
    }
    ListView& list = strip_.lock()->list();
    const Node* first = list.getItem(0);
    const float tab = first ? first->getContentSize().width : 0;
    const int v = tab > 0 ? static_cast<int>(std::floor(list.getContentSize().width / tab)) : n;
    const float percent =
        v < n ? std::clamp(static_cast<float>(k) / static_cast<float>(n - v) * 100, 0.0F, 100.0F) : 0;
    list.scrollToPercent(percent, 0.01);
}
