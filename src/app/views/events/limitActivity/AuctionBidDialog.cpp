/*
 * Lets the player set a bid on an auction lot and posts it. Both the raise buttons and the typed
 * text change amount_, and showAmount redraws it after each accepted change. Only confirm compares
 * the amount with the least bid and with the ingots read on opening, before it posts or reports a
 * shortage.
 */
#include "app/views/events/limitActivity/AuctionBidDialog.h"

#include <cmath>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Arrangement.h"
#include "engine/widgets/EditBox.h"
#include "protocol/functions/Events.h"

namespace {

constexpr int64_t kStep = 10;
constexpr int64_t kLongStep = 100;
// The limit of ten billion has 11 digits, so a longer number can still be typed; takeTyped brings
// it down to kMostBid.
constexpr int kMostDigits = 12;

}  // namespace

AuctionBidDialog::AuctionBidDialog(Json lotID, int64_t least)
    : lotID_(std::move(lotID)), least_(least), amount_(least) {
    setName("AuctionBidDialog");
}

void AuctionBidDialog::onOpen() {
    addLayout("limitTimeActivity/auctionAddView");
    owned_ = MainPlayerModel::getInstance().getYBNum();
    Node& field = find("panel_amount");
    auto& typing = field.add<EditBox>();
    typing.setName("edit_amount");
    typing.setPicture("");
    typing.setContentSize(field.getContentSize());
    centerAt(typing, field.getContentSize().center());
    typing.setNumeric(true);
    typing.setMaxLength(kMostDigits);
    // The edit box takes the typing while lab_amount shows the accepted amount, so the label is
    // made transparent until editing ends.
    typing.onBegan(guarded([this] {
        find<EditBox>("edit_amount").setText("");
        find("lab_amount").setOpacity(0);
    }));
    typing.onEnded(guarded([this](const std::string&) { find("lab_amount").setOpacity(255); }));
    typing.onChanged(guarded(&AuctionBidDialog::takeTyped));
    showAmount();

    find("Panel_1").onClick(Sound::Close, guarded(&AuctionBidDialog::close));
    find("btn_cancel").onClick(Sound::Click, guarded(&AuctionBidDialog::close));
    find("btn_add10").onClick(Sound::Click, guarded([this] { raiseBy(kStep, false); }));
    find("btn_add100").onClick(Sound::Click, guarded([this] { raiseBy(kLongStep, true); }));
    find("btn_ok").onClick(Sound::Click, guarded(&AuctionBidDialog::confirm));
}

// Near the limit the two buttons differ. From 9,999,999,950 a step of 100 would pass kMostBid, so
// it lands on the limit, while a step of 10 still fits. At the limit itself a step of 10 changes
// nothing.
void AuctionBidDialog::raiseBy(int64_t step, bool clampsToMost) {
    if (amount_ + step <= kMostBid)
        amount_ += step;
    else if (clampsToMost)
        amount_ = kMostBid;
    showAmount();
}

void AuctionBidDialog::takeTyped(const std::string& text) {
    const std::optional<double> number = parseReal(text);
    if (!number) return;
    const double whole = std::floor(*number);
    // Text that is no number, or falls to zero or below once rounded down, keeps the previous
    // amount.
    if (whole <= 0) return;
    // Compared as a double before the cast, since converting a double too large for int64_t is
    // undefined.
    if (whole >= static_cast<double>(kMostBid)) {
        amount_ = kMostBid;
        return showAmount();
    }
    int64_t typed = static_cast<int64_t>(whole);
    if (typed % kStep != 0) {
        showTip("叫价金额必须是10的整数倍！");
        // Rounds up to the next ten: 25 leaves 5, so 5 is added and the bid becomes 30.
        typed += kStep - typed % kStep;
    }
    amount_ = std::min(typed, kMostBid);
    showAmount();
}

void AuctionBidDialog::showAmount() {
    auto& label = find<Label>("lab_amount");
    label.setNumber(amount_);
    label.setTextColor(amount_ <= owned_ ? TextColor::cl_white : TextColor::cl_red);
}

void AuctionBidDialog::confirm() {
    // Typing can take the amount below least_. The dialog then stays open for another try, whereas
    // a posted bid or a shortage of ingots closes it.
    if (amount_ < least_) return showTip("叫价失败，有人叫了更高价格。");
    if (owned_ >= amount_) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_ALLAREA_AUCTION,
                                 ALLAREA_AUCTION_FUNCID::FUNC_ID_DO_ACUTION,
                                 Json::object({{"id", lotID_}, {"bidyb", amount_}}));
    } else {
        showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    }
    close();
}
