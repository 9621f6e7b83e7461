/*
 * Hosts one fund page under two tabs and feeds it from two server lists, the funds' fixed data and
 * their states. Opening or switching tabs draws from the cache, and later replies go through the
 * same two refresh methods, which pick the entry of the selected tab. The window sends no request
 * of its own. Fixed data must reach the page before states, because the page builds its rows from
 * the former and only updates them with the latter.
 */
#include "app/views/recharge/fund/FundAndInvertBgView.h"

#include "app/models/MainPlayerModelEx.h"
#include "app/models/RechargeCache.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/recharge/fund/FundType.h"
#include "app/views/recharge/fund/FundView.h"
#include "app/views/stage/OpenScreen.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"

namespace {

using enum FundType;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_INVEST_FOUNDATION;
constexpr Size kContentSize{864, 509};
constexpr float kTabPitch = 77;

}  // namespace

FundAndInvertBgView* FundAndInvertBgView::getInstance() {
    return OpenScreen<FundAndInvertBgView>::find();
}

FundAndInvertBgView::FundAndInvertBgView(std::optional<FundType> type)
    : selectedActivityIdx_(toInt(type.value_or(INVEST_FOUNDATION_TYPE_LIVENESS))) {}

void FundAndInvertBgView::onOpen() {
    // Registers this window so that getInstance can find it; the fund page uses that when it opens
    // its rules.
    OpenScreen<FundAndInvertBgView>::opened(*this);
    const auto frame =
        make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame->setTitle("ui_FundInvestment_title_1.png");
    frame->setTabPadding(kTabPitch);
    frame->reloadTabInfo({{.id = toInt(INVEST_FOUNDATION_TYPE_LIVENESS),
                           .title = "基  金",
                           .titleImage = "ui_FundInvestment_paging_jijin",
                           .hotPointID = PanelID::InvestFoundationPanel1},
                          {.id = toInt(INVEST_FOUNDATION_TYPE_PLAYERLEVEL),
                           .title = "投  资",
                           .titleImage = "ui_FundInvestment_paging_touzi",
                           .hotPointID = PanelID::InvestFoundationPanel2}});
    frame->setFirstTabID(selectedActivityIdx_);
    // One page serves both funds; it is drawn anew for the chosen one.
    frame->setSwitchTabContentHandler(guarded([this](int type) {
        selectedActivityIdx_ = type;
        // The page is added only further down, so a tab change reported before that just records
        // the selection, and the first drawing below uses it.
        if (page_.lock()) showWhichPartContent();
    }));
    frame_ = frame;
    addChild(frame);
    page_ = frame->content().add<FundView>();
    showWhichPartContent();
    onReply(kModule, INVEST_FOUNDATION_FUNCID::FUN_BASE_INFO, &FundAndInvertBgView::onRefreshView_byBaseInfo);
    onReply(kModule, INVEST_FOUNDATION_FUNCID::FUN_CHG_INFO,
            &FundAndInvertBgView::onRefreshView_byChangeInfo);
}

void FundAndInvertBgView::showWhichPartContent() {
    RechargeCache& cache = MainPlayerModelEx::getInstance().recharge();
    // Fixed data goes first: it rebuilds the rows with their buttons hidden, and the states then
    // decide what each row offers.
    if (const Json funds = cache.getBaseInfo_FundOrInvest(); funds.present()) onRefreshView_byBaseInfo(funds);
    if (const Json states = cache.getChangeInfo_FundOrInvest(); states.present())
        onRefreshView_byChangeInfo(states);
}

void FundAndInvertBgView::onRefreshView_byBaseInfo(const Json& funds) {
    const Ref<FundView> page = page_.lock();
    // Fund types count from 1 and the list from 0, so type 2 reads entry 1. A list without that
    // entry leaves the page unchanged.
    const Json fund = funds[selectedActivityIdx_ - 1];
    if (page && fund.present()) page->refreshViewByBaseInfo(fund);
}

void FundAndInvertBgView::onRefreshView_byChangeInfo(const Json& states) {
    const Ref<Widget_CommonTabViewBackground> frame = frame_.lock();
    // The flag is set only while the frame exists, since the left test comes first. From then on
    // the tabs keep the visibility of the first list, and later lists refresh the page alone.
    if (frame && !std::exchange(isInitMenu_, true)) {
        for (const Json& state : states) {
            // The state's ConfigID is used as the tab's id; a state without a matching tab is
            // passed over.
            if (TabButton* tab = frame->getTab(state["ConfigID"].asInt()))
                tab->setVisible(state["CanShow"].asBool());
        }
        frame->relayoutTab();
    }
    const Ref<FundView> page = page_.lock();
    const Json state = states[selectedActivityIdx_ - 1];
    if (page && state.present()) page->refreshViewByChangeInfo(state);
}
