/*
 * Shows one fund as a list of reward rows beside a progress bar, and turns the player's state into
 * one action for each row. Fixed data comes first: it picks the fund's look, sizes the list, and
 * builds rewardInfos_ and the bar's scores, reusing cells from a pool. State then updates those
 * rows in place, sets each action, scrolls to the most useful row and moves the bar. A press looks
 * the row up by idx and carries out the action stored there, so the drawing and the click cannot
 * disagree.
 */
#include "app/views/recharge/fund/FundView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Calculations.h"
#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/recharge/fund/FundAndInvertBgView.h"
#include "app/views/recharge/fund/FundType.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Local.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_INVEST_FOUNDATION;
constexpr float kBarInset = 12;
constexpr int kPaidSlots = 2;
// Width of the claim masks; a shift by this much or more would be undefined.
constexpr int kMaskBits = 64;

// Holds what differs between the two funds on the shared page: captions, pictures, and the panel
// and frame a row opens when its goal is not yet reached.
struct FundLook {
    const char* caption;
    const char* paidCaption;
    PanelID panel;
    int frame;
    const char* tips2;
    const char* tips6;
    bool scoreTips;
};

constexpr FundLook kLiveness{"活跃度累计达到",
                             "购买基金\n可以领取",
                             PanelID::NewActivityManagerFreePanel,
                             toInt(New_Activity_Manager_Free_ActivityID::NEW_ACTIVITY_LIVENESS),
                             "ui_FundInvestment_word_02.png",
                             "ui_FundInvestment_word_08.png",
                             true};
constexpr FundLook kPlayerLevel{"角色等级达到",
                                "购买投资\n可以领取",
                                PanelID::GameHelpPanel,
                                2,
                                "ui_FundInvestment_word_03.png",
                                "ui_FundInvestment_word_07.png",
                                false};

const FundLook& lookOf(FundType type) {
    // Any type other than the liveness fund gets the player level look, so an unknown ConfigID
    // still draws.
    return type == FundType::INVEST_FOUNDATION_TYPE_LIVENESS ? kLiveness : kPlayerLevel;
}

void showPrize(Node& slot, const Json& record) {
    // Hiding matters as much as showing, since a reused cell may still carry the prize of an
    // earlier row.
    slot.setVisible(record.present());
    if (record.present()) PrizeCell::showIn(slot, Prize::from(record));
}

}  // namespace

// Places count from 1 and bit 0 is never read: a mask of 6, binary 110, marks places 1 and 2 as
// claimed. Places outside 1 to 63 count as unclaimed, which also keeps the shift within the type's
// width.
bool FundView::isClaimed(uint64_t mask, int idx) {
    return idx > 0 && idx < kMaskBits && ((mask >> idx) & 1U) != 0;
}

void FundView::onEnter() {
    View::onEnter();
    addLayout("csb/fund/FundOrInvestView.csb");
    auto& scroll = find<ScrollView>("ScrollView_1");
    cellTemplate_ = Ref<Node>(scroll.find("cell"));
    cellTemplate_->removeFromParent();
    find<ProgressBar>("panel_loading/loadingBar").setPercent(0);
    find("btn_buy").onClick(Sound::Click, guarded(&FundView::onClick_buyPower));
    find("btn_helper").onClick(Sound::Click, [] {
        FundAndInvertBgView* window = FundAndInvertBgView::getInstance();
        RuleInfoView::showRuleInfoView(helpText("foundation"), window);
    });
    find("img_score_tips").setVisible(false);
}

void FundView::refreshViewByFundType(FundType type) {
    const FundLook& look = lookOf(type);
    gotoPanelInfo_ = {look.panel, look.frame};
    find<Sprite>("img_tips_2").setPicture(look.tips2);
    find<Sprite>("img_tips_6").setPicture(look.tips6);
    find("img_score_tips").setVisible(look.scoreTips);
}

// A pooled cell is hidden but still a child of the scroll area, so the caller adds only freshly
// cloned cells, which have no parent.
Ref<Node> FundView::takeCell() {
    if (pool_.empty()) return cellTemplate_->clone();
    Ref<Node> cell = pool_.back();
    pool_.pop_back();
    cell->setVisible(true);
    return cell;
}

void FundView::refreshViewByBaseInfo(const Json& fund) {
    auto& scroll = find<ScrollView>("ScrollView_1");
    // Cells go back to the pool before the rows are cleared, because the rows hold the only list
    // of them. A cell that no longer exists is skipped.
    for (const Row& row : rewardInfos_) {
        if (const Ref<Node> cell = row.cell.lock()) {
            cell->setVisible(false);
            pool_.push_back(cell);
        }
    }
    rewardInfos_.clear();
    stagePointScores_.clear();
    // Starts at 1, not 0, so the highest score stays positive even when there are no entries or
    // all of them are 0.
    MaxScore_ = 1;
    fundBaseInfo_ = fund;
    if (fund.absent()) return;

    const auto type = static_cast<FundType>(fund["ConfigID"].asInt());
    refreshViewByFundType(type);
    const FundLook& look = lookOf(type);
    find<Label>("lab_use").setString(fund["NeedYBNum"].asText("0"));
    find<Label>("lab_get").setString(fund["TotalBackYBNum"].asText("0"));
    find<Label>("lab_get_res").setString(fund["TotalBackBindNum"].asText("0"));

    const Json entries = fund["EntryList"];
    const float n = static_cast<float>(entries.size());
    const float h = cellTemplate_->getContentSize().height;
    // Counts a gap above the first row, one below the last and one between neighbours: three rows
    // take 3 * h and four gaps. The max keeps an empty list from subtracting a gap.
    const float rows = n * h + 2 * kRowGap + kRowGap * std::max(0.0F, n - 1);
    const Size view = scroll.getContentSize();
    const float height = std::max(rows, view.height);
    scroll.setInnerContainerSize({view.width, height});

    Node& loading = find("panel_loading");
    loading.setContentSize({loading.getContentSize().width, rows});
    // Lines the bar up with the rows, which hang from the top: rows of 300 in an area of 500 put
    // the panel at y 200.
    loading.setPosition({loading.getPosition().x, height - rows});
    auto& bar = loading.find<ProgressBar>("loadingBar");
    bar.setContentSize({bar.getContentSize().width, std::max(0.0F, rows - kBarInset)});
    bar.setPosition({loading.getContentSize().width / 2, rows / 2});
    bar.setPercent(0);
    Node& background = loading.find("loading_bg");
    background.setContentSize({background.getContentSize().width, rows});
    background.setPosition({loading.getContentSize().width / 2, rows / 2});

    // Vertical positions grow upwards, so the first row sits one gap below the area's top and each
    // later one is lower by its height and a gap.
    float bottom = height - kRowGap - h;
    for (const Json& entry : entries) {
        Row row{.idx = entry["idx"].asInt(), .checkvalue = entry["checkvalue"].asInt64()};
        stagePointScores_.push_back(static_cast<double>(row.checkvalue));
        MaxScore_ = std::max(MaxScore_, row.checkvalue);
        const Ref<Node> cell = takeCell();
        cell->setName(fmt::format("row_{}", row.idx));
        cell->setTag(row.idx);
        cell->setAnchorPoint({0, 0});
        cell->setPosition({0, bottom});
        bottom -= h + kRowGap;
        if (!cell->getParent()) scroll.getInnerContainer().addChild(cell);

        cell->find<Label>("panel_little/lab_value").setString(entry["checkvalue"].asText("0"));
        cell->find<Label>("lab_name").setString(look.caption);
        cell->find<Label>("lab_des").setString(look.paidCaption);
        cell->find<Label>("lab_cur").setString("");
        showPrize(cell->find("freeRewardItem"), entry["prizelist"][0]);
        for (int slot = 1; slot <= kPaidSlots; ++slot) {
            showPrize(cell->find(fmt::format("rewardItem_{}", slot)), entry["extprizelist"][slot - 1]);
        }
        // Claim marks and button stay hidden until a state arrives, as the fixed data does not say
        // what the player may do.
        cell->find("img_recv1").setVisible(false);
        cell->find("img_recv2").setVisible(false);
        cell->find("btn").setVisible(false);
        // Copied out because the handler outlives this loop's row; it carries the idx and finds
        // the row again when pressed.
        const int idx = row.idx;
        cell->find("btn").onClick(Sound::Click, guarded([this, idx] { onClick_doAction(idx); }));
        row.cell = cell;
        rewardInfos_.push_back(row);
    }
}

void FundView::refreshViewByChangeInfo(const Json& state) {
    // Without fixed data there are no rows to update, so a state that comes first is ignored.
    if (fundBaseInfo_.absent()) return;
    const bool paid = state["HavePayFlag"].asBool();
    find<Button>("btn_buy").setEnabled(!paid);
    const int64_t value = state["CurValue"].asInt64();
    // The masks become unsigned so that the shift in isClaimed works on plain bits, whatever the
    // sign of the received number.
    const auto freeMask = static_cast<uint64_t>(state["FreeDrawFlag"].asInt64());
    const auto paidMask = static_cast<uint64_t>(state["PayDrawFlag"].asInt64());

    // These point into rewardInfos_, which is not resized in this method, so they stay valid until
    // the scroll below.
    const Row* claim = nullptr;
    const Row* other = nullptr;
    for (size_t i = 0; i < rewardInfos_.size(); ++i) {
        Row& row = rewardInfos_[i];
        const Ref<Node> cell = row.cell.lock();
        if (!cell) continue;
        // The masks go by the row's place in the list, so the first row tests bit 1; the idx is
        // used for the claim request instead.
        const int place = static_cast<int>(i) + 1;
        const bool freeClaimed = isClaimed(freeMask, place), paidClaimed = isClaimed(paidMask, place);
        const bool reached = row.checkvalue <= value;
        auto& progress = cell->find<Label>("lab_cur");
        // Progress is capped at the goal: a value of 120 against 100 reads (100/100), while 60
        // reads (60/100).
        progress.setString(fmt::format("({}/{})", reached ? row.checkvalue : value, row.checkvalue));
        progress.setTextColor(reached ? GameColorDefine::Green_1 : GameColorDefine::Red);
        cell->find("img_recv1").setVisible(freeClaimed);

        // The free prize comes first: unclaimed, it can be claimed or else leads to where progress
        // is made. Once it is claimed, the paid prizes are claimed by a buyer and offered for
        // purchase to others. The row is finished only when both are claimed.
        if (!freeClaimed) {
            row.action = reached ? Action::Claim : Action::GoTo;
        } else if (!paidClaimed) {
            row.action = paid ? Action::Claim : Action::Buy;
        } else {
            row.action = Action::None;
        }
        auto& button = cell->find<Button>("btn");
        button.setVisible(row.action != Action::None);
        cell->find("img_recv2").setVisible(row.action == Action::None);
        const bool claims = row.action == Action::Claim;
        button.setTitleText(row.action == Action::GoTo ? "立即前往" : claims ? "领  取" : "继续领取");
        button.setPicture(claims ? "ui_common_button_8_1.png" : "ui_common_button_3_1.png");
        button.setPressedPicture(claims ? "ui_common_button_8_2.png" : "ui_common_button_3_2.png");

        cell->find<Sprite>("panel_little/img_groove")
            .setPicture(reached ? "ui_FundInvestment_groove_04.png" : "ui_FundInvestment_groove_03.png");
        cell->find<Label>("panel_little/lab_value")
            .setTextColor(reached ? GameColorDefine::White : GameColorDefine::Color_6);
        if (claims && !claim) claim = &row;
        if (!claims && row.action != Action::None && !other) other = &row;
    }
    // The first claimable row wins even if an earlier row could be bought or worked towards;
    // failing that, the first row with another action is shown, and a finished list does not move.
    if (const Row* target = claim ? claim : other) scrollToRow(*target);

    if (stagePointScores_.empty()) return;
    // The bar gets a start at 0 and one more point beyond the last goal: scores of 100, 200 and
    // 300 give 0, 100, 200, 300 and 400. The return above is needed because front() requires at
    // least one score.
    std::vector<double> points{0};
    points.insert(points.end(), stagePointScores_.begin(), stagePointScores_.end());
    points.push_back(static_cast<double>(MaxScore_) + stagePointScores_.front());
    find<ProgressBar>("panel_loading/loadingBar")
        .setPercent(static_cast<float>(clampPercentageFormRange(static_cast<double>(value), points, 0.5)));
}

// Converts the cell's upward position into distances from the top, as the scroll offset is
// measured, and moves no further than needed. In an area of 1000, a cell at y 300 and 100 high
// spans 600 to 700; a view of 500 at offset 0 scrolls to 200. A fully visible row causes no
// movement.
void FundView::scrollToRow(const Row& row) {
    const Ref<Node> cell = row.cell.lock();
    if (!cell) return;
    auto& scroll = find<ScrollView>("ScrollView_1");
    const float height = scroll.getInnerContainerSize().height;
    const float top = height - (cell->getPosition().y + cell->getContentSize().height);
    const float bottom = height - cell->getPosition().y;
    const float offset = scroll.getScrollOffset().y;
    const float view = scroll.getContentSize().height;
    if (bottom > offset + view) {
        scroll.scrollTo({0, bottom - view});
    } else if (top < offset) {
        scroll.scrollTo({0, top});
    }
}

void FundView::onClick_doAction(int idx) {
    const auto row = std::ranges::find(rewardInfos_, idx, &Row::idx);
    // The list may have been rebuilt since the handler was set, so an idx that is no longer there
    // does nothing.
    if (row == rewardInfos_.end() || !fundBaseInfo_.has("ConfigID")) return;
    switch (row->action) {
        case Action::GoTo:
            postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                       Json::object({{"panelID", toInt(gotoPanelInfo_.panelID)},
                                     {"frameID", gotoPanelInfo_.frameID},
                                     {"isCloseOtherDlg", false}}));
            break;
        case Action::Claim:
            // The row is not changed here; it keeps its button until the next state list shows the
            // claim.
            JsonMsg_postToGameServer(kModule, INVEST_FOUNDATION_FUNCID::FUN_DRAW_GIFT,
                                     Json::object({{"configid", fundBaseInfo_["ConfigID"]}, {"idx", idx}}));
            break;
        case Action::Buy: onClick_buyPower(); break;
        case Action::None: break;
    }
}

void FundView::onClick_buyPower() {
    const Json tip = fundBaseInfo_["ShowTip"];
    // Price and item are copied before the box opens, so the purchase matches the offer the player
    // saw even if the fund data is refreshed meanwhile.
    const double price = fundBaseInfo_["NeedYBNum"].asReal();
    const int item = fundBaseInfo_["RechargeItemID"].asInt();
    MessageBoxView::showMessageBoxView(
        {.text = tip.present() ? tip.asText() : "缺少购买提示！！",
         .isRichText = true,
         .buttonsInfo = {{"取  消"}, {"确  认", unowned([price, item] {
                                          // Today's purchases are counted on confirmation, not
                                          // when the box opens, so one made in between is noticed;
                                          // the player then gets a tip and no purchase starts.
                                          if (IAPManagerModel::getTodayBuyItemCount(item) > 0)
                                              return showTip("无法重复购买！");
                                          IAPManagerModel::getInstance().doAction_buy(price, item);
                                      })}}},
        this);
}
