/*
 * Splits the configured goods into those on sale and those sold out when the server reports a
 * change, then runs a one-second timer that advances the sale's clock and picks the advert to
 * show. A new text and fade start only when the picked advert changes. The adverts and the goods
 * on sale are filled in step, so one index, advertised_, serves both the bubble and the order of
 * packs in the window.
 */
#include "app/views/hud/buttons/LimitBuyAdvert.h"

#include <algorithm>

#include "app/Features.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_LIMITBUY;
constexpr FuncID kChange = LIMITBUY_FUNCID::FUNC_ID_SEND_LIMITBUY_CHGINFO;
constexpr double kFadeInSeconds = 0.5, kStaySeconds = 4.5, kFadeOutSeconds = 1;

/// A count that the server leaves out is no limit.
bool isSoldOut(const Json& id, const Json& buyData) {
    for (const Json& stock : buyData) {
        if (stock["id"] != id) continue;
        if (stock["playerBuyNum"].asInt(1) <= 0 || stock["serverBuyNum"].asInt(1) <= 0) return true;
    }
    return false;
}

}  // namespace

void LimitBuyAdvert::onEnter() {
    bubble_ = root().find("Button_rechargeBoard/panel_bubble");
    onReply(kModule, kChange, &LimitBuyAdvert::onChange);
    Features::getInstance().addAction("MainUIView.onClick_LimitBuy", guarded([this] { onClick_LimitBuy(); }));
}

void LimitBuyAdvert::onClick_LimitBuy() const {
    // Before the first advert, the first pack leads; with nothing on sale the lookup finds no pack
    // and only the sold-out ones follow.
    const int front = static_cast<int>(advertised_.value_or(0));
    Json packs = Json::array();
    if (const Json advertised = onSale_[front]; advertised.present()) packs.push(advertised);
    for (int i = 0; i < onSale_.size(); ++i) {
        if (i != front) packs.push(onSale_[i]);
    }
    for (const Json& pack : soldOut_) packs.push(pack);
    UIRootView::addGeneralView(Features::getInstance().createView(
        "LimitBuyView",
        Json::object({{"limitBuyInfo", packs}, {"endTime", std::max<int64_t>(endLeftTime_, 0)}})));
}

void LimitBuyAdvert::onChange(const Json& change) {
    OfferCache& offers = MainPlayerModelEx::getInstance().offers();
    const Json goods = offers.getLimitBuyConfigInfo();
    if (goods.empty() || !change.isTable()) return;
    canBuyLimitInfo_.clear();
    if (!change.has("buydata")) return;
    onSale_ = Json::array();
    soldOut_ = Json::array();
    for (const Json& entry : goods) {
        if (isSoldOut(entry["id"], change["buydata"])) {
            soldOut_.push(entry);
            continue;
        }
        canBuyLimitInfo_.push_back(
            {entry["advertisement"].asText(), std::max(entry["stayseconds"].asInt(), 0)});
        onSale_.push(entry);
    }
    offers.setLimitBuyConfigInfo(onSale_);
    if (change["endLeftTime"].asInt() <= 0) return;

    bubble_->setVisible(true);
    startLeftTime_ = change["startLeftTime"].asInt();
    startAlreadyTime_ = std::max(change["startAlreadyTime"].asInt(), 0);
    endLeftTime_ = change["endLeftTime"].asInt();
    isOpen_ = change["openflag"].asBool();
    // Forgetting the last advert makes the next tick set the text and fade again, even if the
    // index is the same.
    advertised_.reset();
    limitBuyUpdate_.cancel();
    limitBuyUpdate_ = every(1, guarded(&LimitBuyAdvert::tick));
}

void LimitBuyAdvert::tick() {
    advanceSale();
    const std::optional<size_t> current = currentAdvert();
    if (!current) return bubble_->setVisible(false);
    if (std::exchange(advertised_, current) == current) return;

    bubble_->find<Label>("txt_tips").setString(canBuyLimitInfo_[*current].text);
    bubble_->stopAllActions();
    bubble_->runAction(act::sequence(
        {act::fadeIn(kFadeInSeconds), act::delay(kStaySeconds), act::fadeOut(kFadeOutSeconds)}));
}

// Counts down to the start first, and only after that to the end. From startLeftTime_ 2, two ticks
// bring it to 0, the third asks the server for fresh data if the sale is not open and makes it -1,
// and the fourth takes the first second off endLeftTime_.
void LimitBuyAdvert::advanceSale() {
    if (startLeftTime_ < 0) {
        if (endLeftTime_ <= 0) limitBuyUpdate_.cancel();
        --endLeftTime_;
        ++startAlreadyTime_;
    } else {
        if (startLeftTime_ == 0 && !isOpen_) JsonMsg_postToGameServer(kModule, kChange);
        --startLeftTime_;
    }
}

// Stays of 5, 10 and 5 seconds make a cycle of 20; 27 seconds into the sale leave 7, which passes
// the first advert and lands 2 seconds into the second, index 1. An advert with a stay of 0 is
// passed over. The remainder is smaller than the cycle, so the walk ends inside the list.
std::optional<size_t> LimitBuyAdvert::currentAdvert() const {
    int64_t cycle = 0;
    for (const Advert& advert : canBuyLimitInfo_) cycle += advert.staySeconds;
    if (cycle == 0) return {};

    size_t index = 0;
    for (int64_t left = startAlreadyTime_ % cycle; left >= canBuyLimitInfo_[index].staySeconds; ++index) {
        left -= canBuyLimitInfo_[index].staySeconds;
    }
    return index;
}
