/*
 * Builds the tabbed window and passes the model's replies on to the page in sight. Opening sets up
 * the frame, registers the window with the model and starts a frame tick; closing takes the
 * registration back. Replies and ticks all go through `visiblePage()`, so a page is looked up
 * afresh at each call and no page pointer is kept that a tab change could leave stale.
 */
#include "app/views/shops/auction/View_Auction.h"

#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/shops/auction/AuctionBuyPage.h"
#include "app/views/shops/auction/AuctionOwnPage.h"
#include "app/views/shops/auction/AuctionSellPage.h"
#include "app/views/shops/auction/WorldStoreView.h"
#include "engine/services/Audio.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

namespace {

constexpr Size kContentSize{864, 509};

template <class Page, class... Args>
Callback<Ref<Node>()> pageMaker(Args... args) {
    // The arguments are copied into the closure, since the frame calls it after `pageMaker` has
    // returned.
    return unowned([args...] { return Ref<Node>(make<Page>(args...)); });
}

}  // namespace

View_Auction::View_Auction(std::optional<int> tab) : firstTab_(tab.value_or(Buy)) {}

void View_Auction::onOpen() {
    Audio::getInstance().playEffect("sound/CS6.mp3");
    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame_->setTitle("ui_auction_title_1.png");
    frame_->reloadTabInfo({
        {.id = Buy, .title = "我要购买", .createHandler = pageMaker<AuctionBuyPage>()},
        {.id = Sell, .title = "我要出售", .createHandler = guarded([this] {
                                              // The sell page receives a callback that brings the
                                              // shelf forward, so it needs no knowledge of this
                                              // window.
                                              return Ref<Node>(make<AuctionSellPage>(
                                                  guarded([this] { setActiveTab(Shelf); })));
                                          })},
        {.id = Shelf,
         .title = "我的货架",
         .hotPointID = PanelID::AuctionPanel_ToOther,
         .createHandler = pageMaker<AuctionOwnPage>(int{Model_Auction::GetMyTradingMode_ToOther})},
        {.id = Offers,
         .title = "接　单",
         .hotPointID = PanelID::AuctionPanel_ToMe,
         .createHandler = pageMaker<AuctionOwnPage>(int{Model_Auction::GetMyTradingMode_ToMe})},
        {.id = History,
         .title = "交易记录",
         .createHandler = pageMaker<AuctionOwnPage>(int{Model_Auction::GetMyTradingMode_History})},
        {.id = WorldStore,
         .title = "仓库",
         .moduleID = Module_Switch_ID::MODULE_SWITCH_WORLD_STORE,
         .createHandler = pageMaker<WorldStoreView>()},
    });
    frame_->setFirstTabID(firstTab_);
    Model_Auction::getInstance().addNotifyWidget(this);
    addChild(frame_);
    everyFrame(guarded([this](double seconds) {
        if (AuctionPage* page = visiblePage()) page->tick(seconds);
    }));
}

// Undoes the registration made in `onOpen`.
void View_Auction::onClose() {
    Model_Auction::getInstance().removeNotifyWidget(*this);
}

void View_Auction::setActiveTab(int tab) {
    if (frame_) frame_->setActiveTab(tab);
}

// Gives -1 even with an active tab when that tab's content is hidden or is not an `AuctionPage`.
int View_Auction::getTabSelectIndex() const {
    return frame_ && visiblePage() ? frame_->getActiveTab() : -1;
}

// Null before the frame exists, for a tab without content and for content of another class; the
// callers treat null as nothing to do.
AuctionPage* View_Auction::visiblePage() const {
    if (!frame_) return nullptr;
    auto* page = dynamic_cast<AuctionPage*>(frame_->getTabContent(frame_->getActiveTab()));
    return page && page->isVisible() ? page : nullptr;
}

// A reply that comes while no auction page is in sight is dropped, not queued for later.
void View_Auction::onNotifyMsg(int kind, const std::vector<AuctionRow>& rows) {
    if (AuctionPage* page = visiblePage()) page->onNotifyMsg(kind, rows);
}

void View_Auction::onAction(int action, int64_t code, int64_t deal) {
    if (AuctionPage* page = visiblePage()) page->onAction(action, code, deal);
}

void View_Auction::onQueryResult(const std::vector<AuctionRow>& rows) {
    if (AuctionPage* page = visiblePage()) page->onQueryResult(rows);
}
