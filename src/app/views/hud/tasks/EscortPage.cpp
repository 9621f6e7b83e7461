/*
 * Fills the escort page from two cached records, the cart's base info and its change info, plus
 * the small object that comes with each update. The name, insurance and rewards are written once
 * per escort, guarded by showsCart_, while health and countdown are rewritten by each update that
 * gets past the record checks. end() clears that guard, so it has to run between two escorts, or
 * the second keeps the first one's name and rewards. The automatic flag is independent of this:
 * the button flips it and tells the server, while setAutomatic changes only this page.
 */
#include "app/views/hud/tasks/EscortPage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/TimedEventCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr size_t kRewardSlots = 3;
constexpr int kDefaultCartID = 1;

/// From "141:5000|406:2|".
std::vector<Prize> parsePrizes(std::string_view list) {
    // One trailing bar is dropped, so "141:5000|406:2|" yields the two prizes {141, 5000} and
    // {406, 2}.
    if (list.ends_with('|')) list.remove_suffix(1);
    std::vector<Prize> prizes;
    for (std::vector<std::string>& pair : stringSplitTo2D(list, "|", ":")) {
        // An entry without a colon gets an empty second field, so that pair[1] can be read below;
        // fields after the second are dropped.
        pair.resize(2);
        prizes.push_back({.id = Json(pair[0]).asInt(), .num = Json(pair[1]).asInt64()});
    }
    return prizes;
}

}  // namespace

void EscortPage::onEnter() {
    addLayout("mainUIView/escortPage");
    find("lab_fangqi").onClick([] { postLinkClick("放弃镖车", "PlayerBiaoChe.GiveupBiaoChe"); });
    find("btn_help").onClick([] { postLinkClick("行会求助", "PlayerBiaoChe.CallGuildHelp"); });
    find("btn_go").onClick(guarded(&EscortPage::toggleAutomatic));
}

void EscortPage::update(const Json& info) {
    Label& time = find<Label>("lab_time");
    // Comes before the early returns, so that a countdown from an earlier update does not run on
    // when the records are missing.
    CountdownLabel::stop(time);
    TimedEventCache& events = MainPlayerModelEx::getInstance().timedEvents();
    const Json base = events.getPlayerDartCartBaseInfo();
    const Json change = events.getPlayerDartCartChangeInfo();
    if (base.absent() || change.absent()) return;
    if (!showsCart_) {
        // The cart is matched by the change record's currStartID, or by id 1 when that record
        // names none.
        const Json cart =
            base["BiaoCheInfo"].findBy("BiaoCheID", change["currStartID"].asInt(kDefaultCartID));
        if (cart.absent()) return;
        showCart(cart, change);
    }
    find<ProgressBar>("loadingBar").setPercent(info["hppercent"].asReal());
    find<Label>("lab_loading").setString(info["hppercent"].asText("0") + "%");
    CountdownLabel::start(time, info["leftseconds"].asInt(),
                          {.format = Time_sencondToMMSS, .prefix = "剩余时间: "});
}

void EscortPage::end() {
    showsCart_ = false;
    CountdownLabel::stop(find("lab_time"));
}

void EscortPage::showCart(const Json& cart, const Json& change) {
    showsCart_ = true;
    Label& name = find<Label>("lab_name");
    name.setString(cart["Name"].asText("未知镖车"));
    name.setTextColor(EquipColor(cart["QualityLv"].asInt()));

    const bool insured = change["bHaveInsurance"].asBool();
    Label& tips = find<Label>("lab_tips");
    tips.setString(insured ? "(已购买保险)" : "(未购买保险)");
    tips.setTextColor(insured ? GameColorDefine::Green_1 : GameColorDefine::Red);
    showRewards(change["prizeListStr"].asText());
}

void EscortPage::showRewards(std::string_view prizeList) {
    const std::vector<Prize> prizes = parsePrizes(prizeList);
    for (size_t i = 0; i < kRewardSlots; ++i) {
        Node& slot = find(fmt::format("node_{}", i + 1));
        slot.removeAllChildren();
        // With two prizes, node_1 and node_2 are visible and node_3 is hidden; a fourth prize
        // would get no slot.
        slot.setVisible(i < prizes.size());
        // An item id without local item data leaves its slot visible but empty.
        if (slot.isVisible() && LocalDataManager::getInstance().lookupItemInfo(prizes[i].id)) {
            PrizeCell::showIn(slot, prizes[i]);
        }
    }
}

void EscortPage::setAutomatic(bool on) {
    isAutoBiaoche_ = on;
    autoYabiaoAnimationNode_.setShown(on);
    find<Button>("btn_go").setTitleText(on ? "停止押镖" : "自动押镖");
}

void EscortPage::toggleAutomatic() {
    setAutomatic(!isAutoBiaoche_);
    // The flag is already flipped here, so the server receives the new state.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_DART_CART,
                             PLAYER_BIAOCHE_FUNCID::FUNC_SWITCH_AUTO_FLAG,
                             Json::object({{"flag", isAutoBiaoche_}}));
}
