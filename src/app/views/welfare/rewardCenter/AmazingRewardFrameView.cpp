/*
 * Hosts the reward centre's pages in a tab frame whose tabs the server decides. On opening it
 * creates the frame, registers the two reply handlers and asks for the tabs and the red dots. The
 * frame obtains a page through the page maker, which looks the activity id up in a fixed table of
 * factories. The frame is held through a weak reference, so the methods that use it do nothing, or
 * return null, when it does not exist.
 */
#include "app/views/welfare/rewardCenter/AmazingRewardFrameView.h"

#include "app/views/common/frames/ServerTabFrame.h"
#include "app/views/welfare/active/DayActiveView.h"
#include "app/views/welfare/follow/WeChatView.h"
#include "app/views/welfare/reward/CertificationView.h"
#include "app/views/welfare/reward/DaySignView.h"
#include "app/views/welfare/reward/FifteenDaysRewardView.h"
#include "app/views/welfare/reward/OfflineExpView.h"
#include "app/views/welfare/reward/OnlineRewardView.h"
#include "app/views/welfare/reward/RedeemCodeView.h"
#include "app/views/welfare/reward/ResouresBackView.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum ModuleID;
using enum New_Activity_Manager_Free_ActivityID;
using Info = AmazingRewardFrameView::ActivityInfo;

// Gives the page types one common function signature, so that their factories fit in a constant
// table.
template <class T>
Ref<Node> makePage() {
    return make<T>();
}

/// The pages that the client owns, whichever of them the server lists.
constexpr Info kActivityInfos[] = {
    {MODULE_ID_SIGN, NEW_ACTIVITY_FREE_ID_DAY_SIGN, &makePage<DaySignView>},
    {MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE, NEW_ACTIVITY_FREE_ID_15DAY_SIGN,
     &makePage<FifteenDaysRewardView>},
    {MODULE_ID_MISSING_RESOURCE_BUYBACK, NEW_ACTIVITY_FREE_ID_RESOURCE_BUYBACK, &makePage<ResouresBackView>},
    {MODULE_ID_OFFLINE_EXP_COMPENSATION, NEW_ACTIVITY_FREE_ID_OFFLINE_EXP_COMPENSATION,
     &makePage<OfflineExpView>},
    {MODULE_ID_ONLINE_GIFT, NEW_ACTIVITY_FREE_ID_ONLINE_GIFT, &makePage<OnlineRewardView>},
    {MODULE_ID_UI, NEW_ACTIVITY_FREE_ID_GIFT_CODE, &makePage<RedeemCodeView>},
    {MODULE_ID_UI, NEW_ACTIVITY_FREE_ID_Wechat, &makePage<WeChatView>},
    {MODULE_ID_ACCOUNT_PROC, NEW_ACTIVITY_FREE_ID_Certification, &makePage<CertificationView>},
    {MODULE_ID_ACCOUNT_PROC, NEW_ACTIVITY_FREE_ID_Phone_Bind, &PhoneBindView::create},
    {MODULE_ID_LIVENESS, NEW_ACTIVITY_LIVENESS, &makePage<DayActiveView>},
};

}  // namespace

// An empty activity leaves the choice of the first tab to the frame.
AmazingRewardFrameView::AmazingRewardFrameView(std::optional<int> activity) : willOpenViewIdx_(activity) {}

// Searches by activity id rather than by module, because several pages share a module, such as the
// gift code and WeChat pages. The pointer leads into a constant table and stays valid; an unlisted
// id gives null.
const Info* AmazingRewardFrameView::getActivityConfigInfoByActivityID(int activity) {
    for (const Info& info : kActivityInfos) {
        if (toInt(info.idx_a) == activity) return &info;
    }
    return nullptr;
}

// Null before onOpen has made the frame, as well as when the frame has no page for the activity.
Node* AmazingRewardFrameView::getActivityViewByActivityID(int activity) const {
    const Ref<ServerTabFrame> frame = frame_.lock();
    return frame ? frame->getPage(activity) : nullptr;
}

void AmazingRewardFrameView::onSelectedTab(int activity) {
    if (const Ref<ServerTabFrame> frame = frame_.lock()) frame->chooseTab(activity);
}

void AmazingRewardFrameView::onOpen() {
    const auto frame =
        make<ServerTabFrame>(ServerTabOptions{.focus = ServerTabOptions::Focus::OnShowAndHide});
    frame->setTitle("ui_RewardHall_title_1.png");
    // The server may list an activity that has no entry in the table; the frame then receives null
    // instead of a page.
    frame->setPageMaker(unowned([](int id) -> Ref<Node> {
        const Info* info = getActivityConfigInfoByActivityID(id);
        return info ? info->cb_create() : nullptr;
    }));
    // Handed over before the tabs are asked for, so the frame already knows the wanted tab when
    // they arrive.
    if (willOpenViewIdx_) frame->setRequestedTab(*willOpenViewIdx_);
    // The view's children own the frame, and frame_ merely observes it.
    frame_ = addChild(frame);

    constexpr ModuleID kModule = MODULE_ID_NEW_ACTIVITY_MANAGER_FREE;
    onReply(kModule, New_Activity_Manager_Free_BaseFuncID::FUNC_ID_SEND_BASECONFIG,
            &AmazingRewardFrameView::refreshTabInfos);
    onReply(kModule, New_Activity_Manager_Free_BaseFuncID::FUNC_ID_SEND_CHGINFO,
            &AmazingRewardFrameView::refreshRedPointInfos);
    JsonMsg_postToGameServer(kModule, New_Activity_Manager_Free_BaseFuncID::FUNC_ID_SEND_BASECONFIG);
    JsonMsg_postToGameServer(kModule, New_Activity_Manager_Free_BaseFuncID::FUNC_ID_SEND_CHGINFO);
}

void AmazingRewardFrameView::refreshTabInfos(const Json& tabs) {
    // Tabs come solely from the server, so the frame has none from here until this reply.
    if (const Ref<ServerTabFrame> frame = frame_.lock()) frame->setTabs(ServerTab::listFrom(tabs));
}

void AmazingRewardFrameView::refreshRedPointInfos(const Json& dots) {
    const Ref<ServerTabFrame> frame = frame_.lock();
    if (!frame) return;
    for (const Json& dot : dots) {
        // A dot without a usable integer id is skipped. A flag other than 1 clears the tab's dot,
        // so one reply can both set and remove dots.
        if (const std::optional<int> id = dot["id"].toInt()) frame->setRedPoint(*id, dot["flag"] == 1);
    }
}
