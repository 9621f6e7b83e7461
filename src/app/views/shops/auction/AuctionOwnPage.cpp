#include "app/views/shops/auction/AuctionOwnPage.h"

#include <fmt/core.h>

#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/shops/auction/AuctionDealList.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr int kSold = -2;

}  // namespace

void AuctionOwnPage::build() {
    addLayout("auction/Auction_own");
    const bool history = kind_ == Model_Auction::GetMyTradingMode_History;
    find("layout_title").setVisible(!history);
    find("layout_title_history").setVisible(history);
    find<Label>("lab_col_player").setString(isShelf() ? "买家" : "卖家");
    deals_ = &AuctionDealList::in(find("ListView_body"),
                                  history ? "auction/Auction_myHistory_item" : "auction/Auction_produce_item",
                                  history     ? AuctionCountdown::None
                                  : isShelf() ? AuctionCountdown::Expires
                                              : AuctionCountdown::Leaves);
    find("btn_action").setVisible(isShelf());
    find("btn_pay").setVisible(isOffers());
    find("btn_cancel").setVisible(isOffers());
    if (isShelf()) {
        deals_->onPicked(guarded([this](int index) { onSelectItem_myPacket(index); }));
        bindClick("btn_action", &AuctionOwnPage::shelfAction);
    }
    if (isOffers()) {
        bindClick("btn_pay", &AuctionOwnPage::buy);
        bindClick("btn_cancel", &AuctionOwnPage::refuse);
    }
    for (const char* button : {"btn_action", "btn_pay", "btn_cancel"}) find<Button>(button).setEnabled(false);
}

void AuctionOwnPage::reset() {
    deals_->clear();
    Model_Auction::onGetMyTrading(kind_);
}

void AuctionOwnPage::onNotifyMsg(int kind, const std::vector<AuctionRow>& rows) {
    if (kind != kind_) return;
    if (isOffers()) {
        std::vector<AuctionRow> open;
        for (const AuctionRow& row : rows) {
            if (row.leaveTime > 0 && !row.playerName.empty()) open.push_back(row);
        }
        deals_->setRows(std::move(open));
        return onSelectItem_toMe(deals_->rows().empty() ? std::nullopt : std::optional(0));
    }
    deals_->setRows(rows);
    if (isShelf()) onSelectItem_myPacket(rows.empty() ? std::nullopt : std::optional(0));
}

void AuctionOwnPage::onSelectItem_myPacket(std::optional<int> index) {
    Button& action = find<Button>("btn_action");
    deals_->select(index);
    const AuctionRow* row = deals_->selectedRow();
    action.setEnabled(row != nullptr);
    if (row) action.setTitleText(row->leaveTime == kSold ? "领  取" : "下  架");
}

void AuctionOwnPage::onSelectItem_toMe(std::optional<int> index) {
    deals_->select(index);
    const bool chosen = deals_->selectedRow() != nullptr;
    find<Button>("btn_pay").setEnabled(chosen);
    find<Button>("btn_cancel").setEnabled(chosen);
}

// A sold deal is claimed at once; any other is taken down after a question. The box acts only while its
// deal is still on the shelf, and on the state that the deal has then.
void AuctionOwnPage::shelfAction() {
    const AuctionRow* row = deals_->selectedRow();
    if (!row) return;
    const int64_t deal = row->auctionID;
    if (row->leaveTime == kSold) return Model_Auction::onGainAuction({deal});
    createDialog(fmt::format("{}是否要下架：</font>{}\n下架后的商品将直接返回您的包裹。</font>",
                             MessageHelper::defaultRichTextColorPrefixTag, itemText(*row)),
                 guarded([this, deal] {
                     for (const AuctionRow& each : deals_->rows()) {
                         if (each.auctionID != deal) continue;
                         if (each.leaveTime == kSold) return Model_Auction::onGainAuction({deal});
                         return Model_Auction::onCancelAuction({deal});
                     }
                 }));
}

void AuctionOwnPage::buy() {
    const AuctionRow* row = deals_->selectedRow();
    if (!row || row->leaveTime == kSold) return;
    const int64_t deal = row->auctionID;
    createDialog(fmt::format("{}是否花费：{}元宝购买：\n</font>{}\n购买后的商品将直接进入您的包裹</font>",
                             MessageHelper::defaultRichTextColorPrefixTag, row->price, itemText(*row)),
                 guarded([this, deal] {
                     if (deals_->contains(deal)) Model_Auction::onBuyAuction(deal);
                 }));
}

void AuctionOwnPage::refuse() {
    const AuctionRow* row = deals_->selectedRow();
    if (!row) return;
    const int64_t deal = row->auctionID;
    createDialog(fmt::format("{}你确认拒绝此订单吗?</font>", MessageHelper::defaultRichTextColorPrefixTag),
                 guarded([this, deal] {
                     if (deals_->contains(deal)) Model_Auction::onRefuseAuction({deal});
                 }));
}

void AuctionOwnPage::onAction(int action, int64_t code, int64_t deal) {
    if (code != 0) return;
    using enum Model_Auction::ActionKind;
    if (isShelf() && (action == DealTradingMode_Cancel || action == DealTradingMode_Gain))
        onSelectItem_myPacket(deals_->remove(deal));
    if (isOffers() && (action == DealTradingMode_Refuse || action == DealTradingMode_Buy))
        onSelectItem_toMe(deals_->remove(deal));
}

void AuctionOwnPage::tick(double seconds) {
    deals_->countDown(seconds);
}
