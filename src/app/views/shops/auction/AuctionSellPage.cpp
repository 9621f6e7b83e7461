#include "app/views/shops/auction/AuctionSellPage.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/ConstColors.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr int kIconTag = 1;
constexpr ItemGridLook kBagLook{.columns = 4, .pitch = 85};

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

bool isTradeable(const ItemInfo& item) {
    return !item.checkCtrlFlag(CtrlFlag::ITEMFLAG_BIND) && !item.checkCtrlFlag(CtrlFlag::ITEMFLAG_DENY_DEAL);
}

}  // namespace

std::optional<int64_t> AuctionSellPage::readAmount(const std::string& text, int64_t max) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return {};
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > max) return {};
    return std::max<int64_t>(value, 1);
}

std::string AuctionSellPage::filterAmount(const std::string& typed) {
    std::string digits;
    for (const char c : typed) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    digits.erase(0, digits.find_first_not_of('0'));
    return digits.empty() ? "1" : digits;
}

void AuctionSellPage::build() {
    addLayout("auction/Auction_sell");
    bag_ = &ItemGrid::in(find("bag"), kBagLook);
    bag_->onFillCell(guarded(&AuctionSellPage::cellAt));
    bag_->onItemTapped(guarded([this](int pos, const Ref<ItemInfo>&) { choose(pos); }));
    bag_->setScrollBarEnabled(false);

    for (const char* amount : {"img_input_price", "img_input_count"}) {
        EditBox& edit = field(amount);
        edit.onChanged(guarded([this, amount](const std::string& text) {
            if (!text.empty()) {
                if (const std::string kept = filterAmount(text); kept != text) field(amount).setText(kept);
            }
            calc_totalPrice_sellPanel();
        }));
        edit.onEnded(guarded([this](const std::string&) { calc_totalPrice_sellPanel(); }));
    }
    find("img_prop_bg").onClick(guarded([this] {
        if (SellItemInfo_sel_) ServerItemInfoView::showServerItemInfoView(SellItemInfo_sel_, true);
    }));
    find("btn_action").onClick("sound/104.mp3", guarded([this] { doAction_sell_submit(true); }));
    onNet(NetMsgID::SM_BAGITEM_DEL, guarded([this] {
              if (isVisible()) sellPanel_reload();
          }));
}

EditBox& AuctionSellPage::field(const char* name) const {
    return find(name).find<EditBox>("input");
}

GridCell AuctionSellPage::cellAt(int pos) const {
    if (pos < 0 || pos >= std::ssize(SellItemInfo_all_)) return {};
    return {.item = SellItemInfo_all_[static_cast<size_t>(pos)], .marksUnusable = false};
}

void AuctionSellPage::reset() {
    SellItemRecogID_sel_.reset();
    sellPanel_reload();
}

void AuctionSellPage::sellPanel_reload() {
    SellItemInfo_sel_ = nullptr;
    SellItemInfo_all_.clear();
    const int capacity = player().getBagCapacity();
    for (int pos = 0; pos < capacity; ++pos) {
        const Ref<ItemInfo> item = player().getBagItemInfoWithPos(pos);
        if (item && isTradeable(*item)) SellItemInfo_all_.push_back(item);
    }
    int chosen = -1;
    if (SellItemRecogID_sel_) {
        const auto kept = std::ranges::find(SellItemInfo_all_, *SellItemRecogID_sel_, &ItemInfo::getRecogID);
        if (kept == SellItemInfo_all_.end()) {
            SellItemRecogID_sel_.reset();
        } else {
            SellItemInfo_sel_ = *kept;
            chosen = static_cast<int>(kept - SellItemInfo_all_.begin());
        }
    }
    bag_->reloadData(static_cast<int>(SellItemInfo_all_.size()));
    bag_->select(chosen);
    sellPanel_refresh();
}

void AuctionSellPage::choose(int pos) {
    if (pos < 0 || pos >= std::ssize(SellItemInfo_all_)) return;
    SellItemInfo_sel_ = SellItemInfo_all_[static_cast<size_t>(pos)];
    SellItemRecogID_sel_.reset();
    sellPanel_refresh();
}

void AuctionSellPage::sellPanel_refresh() {
    find("hasProp").setVisible(SellItemInfo_sel_ != nullptr);
    find("lab_noProp").setVisible(SellItemInfo_sel_ == nullptr);
    // Back from a listing that failed, the piece keeps what was typed for it.
    if (SellItemRecogID_sel_) return;
    field("img_input_playerName").setText("");
    field("img_input_price").setText("");
    find<Label>("lab_totalPrice").setString("");
    Node& icon = find("img_prop_bg");
    icon.removeChildByTag(kIconTag);
    if (!SellItemInfo_sel_) return;
    icon.addChild(make<ItemBriefInfoView>(ItemBriefInfo::of(SellItemInfo_sel_)), 0, kIconTag)
        .centerInParent();
    auto& name = find<Label>("lab_name");
    name.setString(SellItemInfo_sel_->getName());
    name.setTextColor(EquipColor(SellItemInfo_sel_->getQuality()));
    name.setTag(SellItemInfo_sel_->getQuality());
    field("img_input_count").setText(std::to_string(SellItemInfo_sel_->getPileCount()));
    calc_totalPrice_sellPanel();
}

void AuctionSellPage::calc_totalPrice_sellPanel() {
    auto& unit = find<Label>("lab_totalPrice");
    EditBox& countField = field("img_input_count");
    const std::optional<int64_t> price =
        readAmount(field("img_input_price").getText(), std::numeric_limits<int64_t>::max());
    std::optional<int64_t> count = readAmount(countField.getText(), std::numeric_limits<int>::max());
    if (!price || !count || !SellItemInfo_sel_) return unit.setString("");
    if (*count > SellItemInfo_sel_->getPileCount()) {
        count = SellItemInfo_sel_->getPileCount();
        countField.setText(std::to_string(*count));
    }
    unit.setString(fmt::format("{:.2f}", static_cast<double>(*price) / static_cast<double>(*count)));
}

std::optional<AuctionSellPage::Entry> AuctionSellPage::readEntry() {
    EditBox& priceField = field("img_input_price");
    const std::optional<int64_t> price =
        readAmount(priceField.getText(), std::numeric_limits<int64_t>::max());
    if (!price) {
        MessageBoxView::showMessageBoxView({.text = "请输入总价"}, this);
        return {};
    }
    EditBox& countField = field("img_input_count");
    std::optional<int64_t> count = readAmount(countField.getText(), std::numeric_limits<int>::max());
    if (!count) {
        MessageBoxView::showMessageBoxView({.text = "请输入数量"}, this);
        return {};
    }
    count = std::min<int64_t>(*count, std::max(SellItemInfo_sel_->getPileCount(), 1));
    priceField.setText(std::to_string(*price));
    countField.setText(std::to_string(*count));
    return Entry{*price, static_cast<int>(*count)};
}

void AuctionSellPage::doAction_sell_submit(bool isQuery) {
    if (!SellItemInfo_sel_) return;
    const std::optional<Entry> entry = readEntry();
    if (!entry) return;
    EditBox& buyerField = field("img_input_playerName");
    std::string buyer = buyerField.getText();
    if (buyer == player().getName()) {
        buyer.clear();
        buyerField.setText("");
    }
    if (!isQuery) SellItemRecogID_sel_ = SellItemInfo_sel_->getRecogID();
    Model_Auction::onSellProps(SellItemInfo_sel_->getRecogID(), entry->count, entry->price, buyer, isQuery);
}

void AuctionSellPage::openQueryResult_sell(int64_t fee, int64_t tax) {
    if (!SellItemInfo_sel_) return;
    const std::optional<Entry> entry = readEntry();
    if (!entry) return;
    const std::string buyer = field("img_input_playerName").getText();
    const std::string text = fmt::format(
        "{}您要出售的物品是：</font>{}\n出售总价：{}元宝\n上架时间：48小时\n上架需要支付：金币X {}\n"
        "物品成交后将收取税费：{}元宝\n{}\n是否确认上架？</font>",
        MessageHelper::defaultRichTextColorPrefixTag,
        itemText({.equip = SellItemInfo_sel_, .count = entry->count}), entry->price, fee, tax,
        buyer.empty() ? "" : "指定买家：" + RichText::escape(buyer));
    createDialog(text, guarded([this] { doAction_sell_submit(false); }));
}

// A fee reply carries the fee where other replies carry their result, so its kind decides first.
void AuctionSellPage::onAction(int action, int64_t code, int64_t deal) {
    using enum Model_Auction::ActionKind;
    if (action == DealTradingMode_SubmitQuery) return openQueryResult_sell(code, deal);
    if (action == DealTradingMode_Submit && code == 0) {
        SellItemInfo_sel_ = nullptr;
        SellItemRecogID_sel_.reset();
        return listed_();
    }
    if (code != 0) sellPanel_reload();
}
