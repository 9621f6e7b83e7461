/*
 * Frames the recharge activities as tabs that the server lists, and makes the page for a tab's ID.
 * On opening it draws the tabs from the cached list, then asks for fresh change data, whose reply
 * updates the red points and refreshes the choice. A new base configuration redraws the title,
 * tabs and red points. `frame_` is a weak reference, so each method that uses it later locks it
 * first and does nothing if the frame is gone.
 */
#include "app/views/recharge/RechargeActivity/RechargeActivityFrameView.h"

#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/frames/ServerTabFrame.h"
#include "app/views/recharge/RechargeActivity/ContinueRechargeGiftView.h"
#include "app/views/recharge/RechargeActivity/DayLimitBuyView.h"
#include "app/views/recharge/RechargeActivity/GrowGiftView.h"
#include "app/views/recharge/RechargeActivity/LevelGiftView.h"
#include "app/views/recharge/RechargeActivity/NewOpenServerBigGiftView.h"
#include "app/views/recharge/RechargeActivity/NewOpenServerRechargeView.h"
#include "app/views/recharge/RechargeActivity/NewTotalRechargeView.h"
#include "app/views/recharge/RechargeActivity/RechargeRebateGiftView.h"
#include "app/views/recharge/RechargeActivity/SuperValueGiftView.h"
#include "app/views/recharge/RechargeActivity/SuperValueGradeView.h"
#include "core/Requests.h"
#include "protocol/functions/Recharge.h"

using enum ModuleID;

namespace {

/// The page kinds that the server may list, by their id.
enum activityTab {
    // The numbers are the tab IDs that `makePage` receives, so they must stay as the server sends
    // them.
    OpenServerGift = 1,
    SuperValueGift = 2,
    LevelGift = 3,
    PowerGift = 4,
    GrowGift = 5,
    CumulativeRechargeGift = 6,
    OpenServerBigGift = 7,
    RechargeRebateGift = 8,
    SuperValueGrade = 9,
    DayLimitBuy = 10,
    TotalRecharge = 11,
};

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

}  // namespace

RechargeActivityFrameView::RechargeActivityFrameView(int pageID, int subID)
    : activityMainId_(pageID), activitySubId_(subID) {
    setName("RechargeActivityFrameView");
}

// Gives null when the frame is gone, so callers must check the result.
Node* RechargeActivityFrameView::pageOf(int pageID) const {
    const Ref<ServerTabFrame> frame = frame_.lock();
    return frame ? frame->getPage(pageID) : nullptr;
}

void RechargeActivityFrameView::onOpen() {
    // The pages keep a gap under the title bar, as a window's panes do.
    const auto frame = make<ServerTabFrame>(ServerTabOptions{
        .pageless = ServerTabOptions::Pageless::ShowsNone, .scrollsToChoice = true, .pagesGap = 8});
    // The page maker is in place before `showTabs` hands over the first tabs, so the frame can
    // make a page as soon as it needs one.
    frame->setPageMaker(guarded(&RechargeActivityFrameView::makePage));
    // A page asked for before any list is known gives way to the first tab of the list that comes.
    if (!offers().getNewOpenServerRechargeBaseData()["PanelList"].empty())
        frame->setRequestedTab(activityMainId_);
    frame_ = addChild(frame);
    onReply(MODULE_ID_NEW_ACTIVITY_MANAGER_YB, NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_BASECONFIG,
            &RechargeActivityFrameView::showTabs);
    // Change data leaves the list of tabs as it is, so the red points and the current choice are
    // refreshed without setting the tabs again.
    onReply(MODULE_ID_NEW_ACTIVITY_MANAGER_YB, NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_CHGINFO,
            guarded([this] {
                showRedPoints();
                if (const Ref<ServerTabFrame> shown = frame_.lock()) shown->refreshChoice();
            }));
    // The cached list is drawn at once; if a newer one arrives, its reply runs the same method.
    showTabs();
    // The total recharge's configuration comes from a module of its own and is requested here just
    // when the model lacks it.
    if (offers().getTotalRechargeConfigInfo().absent()) {
        JsonMsg_postToGameServer(MODULE_ID_ACTIVITY_TOTAL_RECHARGE,
                                 RECHARGE_ACTIVITY_FUNCID::RECHARGE_CONFIG);
    }
    JsonMsg_postToGameServer(MODULE_ID_NEW_ACTIVITY_MANAGER_YB,
                             NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_CHGINFO);
}

void RechargeActivityFrameView::onClose() {
    // The reply refreshes the model's tabs and the HUD's button.
    JsonMsg_postToGameServer(MODULE_ID_NEW_ACTIVITY_MANAGER_YB,
                             NEW_ACTIVITY_MANAGER_FUNCID::FUNC_ID_SEND_BASECONFIG);
}

void RechargeActivityFrameView::showTabs() {
    const Ref<ServerTabFrame> frame = frame_.lock();
    if (!frame) return;
    const Json base = offers().getNewOpenServerRechargeBaseData();
    frame->setTitle(base["IsOpenServerFlag"].asBool() ? "ui_Activity_title_1.png"
                                                      : "ui_Activity_title_2.png");
    // The tabs must be set before the red points, because `showRedPoints` goes through the tabs
    // that the frame holds.
    frame->setTabs(ServerTab::listFrom(base["PanelList"]));
    showRedPoints();
}

void RechargeActivityFrameView::showRedPoints() {
    const Ref<ServerTabFrame> frame = frame_.lock();
    if (!frame) return;
    for (const ServerTab& tab : frame->getTabs()) {
        // The point is set for every tab, on or off, so one whose flag is no longer 1 is cleared.
        frame->setRedPoint(tab.id, offers().getNewOpenServerRechargeChangeDataById(tab.id)["flag"] == 1);
    }
}

Ref<Node> RechargeActivityFrameView::makePage(int pageID) {
    switch (pageID) {
        // This is the one page that takes the sub ID, as the kind of pack to show first.
        case OpenServerGift: return make<NewOpenServerRechargeView>(activitySubId_);
        case SuperValueGift: return make<SuperValueGiftView>();
        // Both races share one class: 0 makes the level race, and 1 the combat-power race.
        case LevelGift: return make<LevelGiftView>(0);
        case PowerGift: return make<LevelGiftView>(1);
        case GrowGift: return make<GrowGiftView>();
        case CumulativeRechargeGift: return make<ContinueRechargeGiftView>();
        case OpenServerBigGift: return make<NewOpenServerBigGiftView>();
        case RechargeRebateGift: return make<RechargeRebateGiftView>();
        case SuperValueGrade: return make<SuperValueGradeView>();
        case DayLimitBuy: return make<DayLimitBuyView>();
        case TotalRecharge: return make<NewTotalRechargeView>();
        // An ID without a case gives no page, so a new kind of activity needs both an enumerator
        // and a case here.
        default: return nullptr;
    }
}
