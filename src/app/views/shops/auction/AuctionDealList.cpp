#include "app/views/shops/auction/AuctionDealList.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/lists/StripedList.h"
#include "base/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace {

constexpr int kDay = 86400;
constexpr Color kSold{51, 255, 4}, kRefused{255, 183, 43}, kExpired{255, 26, 26};
constexpr int kIconTag = 10;

Color statusColor(int status, Color plain) {
    if (status == -2) return kSold;
    if (status == -5) return kRefused;
    if (status <= 0) return kExpired;
    return plain;
}

}  // namespace

AuctionDealList& AuctionDealList::in(Node& holder, std::string_view row, AuctionCountdown countdown) {
    return holder.add<AuctionDealList>(holder.getContentSize(), row, countdown);
}

AuctionDealList::AuctionDealList(Size size, std::string_view row, AuctionCountdown countdown)
    : countdown_(countdown) {
    setContentSize(size);
    list_ = &StripedList::in(*this, loadLayout(row));
    list_->onFillRow(guarded(&AuctionDealList::drawRow));
    list_->onRowTouched(guarded([this](int index) {
        if (countdown_ != AuctionCountdown::None) select(index);
        if (picked_) picked_(index);
    }));
    list_->reload(0);
}

std::string AuctionDealList::statusText(int status) {
    if (status == -2) return "已成交";
    if (status == -5) return "被拒绝";
    if (status <= 0) return "已过期";
    if (status >= kDay) return "大于24小时";
    return Time_sencondToHHMMSS(status);
}

void AuctionDealList::setRows(std::vector<AuctionRow> rows) {
    rows_ = std::move(rows);
    remainingMs_.clear();
    for (const AuctionRow& row : rows_) remainingMs_.push_back(std::max(row.leaveTime, 0) * 1000.0);
    selected_.reset();
    redraw();
}

const AuctionRow* AuctionDealList::selectedRow() const {
    return selected_ ? &rows_[static_cast<size_t>(*selected_)] : nullptr;
}

void AuctionDealList::select(std::optional<int> index) {
    selected_ = index && *index >= 0 && *index < std::ssize(rows_) ? index : std::nullopt;
    list_->reload(static_cast<int>(rows_.size()));
}

std::optional<int> AuctionDealList::indexOf(int64_t deal) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].auctionID == deal) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> AuctionDealList::remove(int64_t deal) {
    const int last = static_cast<int>(rows_.size()) - 1;
    int place = selected_.value_or(0);
    if (place >= last) place = last - 1;
    if (const std::optional<int> index = indexOf(deal)) {
        rows_.erase(rows_.begin() + *index);
        remainingMs_.erase(remainingMs_.begin() + *index);
    }
    selected_.reset();
    std::optional<int> next;
    if (place >= 0 && place < std::ssize(rows_)) next = place;
    redraw();
    return next;
}

void AuctionDealList::sort(Callback<bool(const AuctionRow& a, const AuctionRow& b)> before) {
    const std::optional<int64_t> kept =
        selected_ ? std::optional(rows_[static_cast<size_t>(*selected_)].auctionID) : std::nullopt;
    std::vector<size_t> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return before(rows_[a], rows_[b]); });
    std::vector<AuctionRow> rows;
    std::vector<double> remaining;
    for (const size_t i : order) {
        rows.push_back(rows_[i]);
        remaining.push_back(remainingMs_[i]);
    }
    rows_ = std::move(rows);
    remainingMs_ = std::move(remaining);
    selected_ = kept ? indexOf(*kept) : std::nullopt;
    redraw();
}

bool AuctionDealList::countDown(double seconds) {
    if (countdown_ == AuctionCountdown::None) return false;
    bool left = false;
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
        double& ms = remainingMs_[static_cast<size_t>(i)];
        if (ms <= 0) continue;
        const int before = static_cast<int>(std::ceil(ms / 1000));
        ms = std::max(ms - seconds * 1000, 0.0);
        if (ms > 0 && static_cast<int>(std::ceil(ms / 1000)) == before) continue;
        if (ms <= 0 && countdown_ == AuctionCountdown::Leaves) {
            if (selected_ == i) selected_.reset();
            if (selected_ > i) selected_ = *selected_ - 1;
            rows_.erase(rows_.begin() + i);
            remainingMs_.erase(remainingMs_.begin() + i);
            left = true;
            continue;
        }
        rows_[static_cast<size_t>(i)].leaveTime = ms <= 0 ? 0 : static_cast<int>(std::ceil(ms / 1000));
        if (Node* row = list_->cellAtIndex(i)) drawTime(*row, i);
    }
    if (left) redraw();
    return left;
}

void AuctionDealList::redraw() {
    list_->reload(static_cast<int>(rows_.size()));
}

void AuctionDealList::drawRow(Node& row, int index) const {
    const AuctionRow& deal = rows_[static_cast<size_t>(index)];
    // Named by the entry that it shows, for a guide or a test to find.
    row.setName(fmt::format("cell_{}", index));
    row.find("img_selected").setVisible(selected_ == index);
    row.find<Label>("lab_price").setString(std::to_string(deal.price));
    row.find<Label>("lab_playerName").setString(deal.playerName.empty() ? "无" : deal.playerName);
    Node& icon = row.find("img_prop_bg");
    icon.removeChildByTag(kIconTag);
    if (deal.equip) {
        row.find<Label>("lab_name").setString(deal.equip->getName());
        row.find<Label>("lab_name").setTextColor(EquipColor(deal.equip->getQuality()));
        // Materials and other goods that anyone may use need no level, which reads as none rather than 0.
        const int level = deal.equip->getNeedLv();
        row.find<Label>("lab_lv").setString(level > 0 ? std::to_string(level) : "无");
        ItemBriefInfo info = ItemBriefInfo::of(deal.equip, ItemCellStyle::Small);
        info.count = deal.count;
        icon.addChild(make<ItemBriefInfoView>(std::move(info)), 0, kIconTag).centerInParent();
        const Ref<ItemInfo> item = deal.equip;
        icon.onClick(unowned([item] { ServerItemInfoView::showServerItemInfoView(item, true); }));
    } else {
        row.find<Label>("lab_name").setString("");
        row.find<Label>("lab_lv").setString("");
    }
    if (countdown_ == AuctionCountdown::None) {
        const LocalTime at = Clock::getInstance().localTime(deal.dealTime);
        row.find<Label>("lab_time")
            .setString(fmt::format("{:02}-{:02}-{:02}\n{:02}:{:02}:{:02}", at.year % 100, at.month, at.day,
                                   at.hour, at.minute, at.second));
        row.find<Label>("lab_action").setString(deal.action == 1 ? "购买" : "出售");
        return;
    }
    drawTime(row, index);
}

void AuctionDealList::drawTime(Node& row, int index) const {
    auto& time = row.find<Label>("lab_time");
    const int status = rows_[static_cast<size_t>(index)].leaveTime;
    time.setString(statusText(status));
    time.setTextColor(statusColor(status, GameColorDefine::Color_1));
}
