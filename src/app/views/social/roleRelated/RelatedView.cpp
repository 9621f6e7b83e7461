/*
 * Hosts the four social tabs in a common frame and handles what concerns more than one page. The
 * pages come from handlers given to the frame, which reports a tab change to showWhichPartView.
 * The friend list is requested once from onOpen, while the hatred records are requested when their
 * tab is chosen. The red point is read from the friend cache, at opening and again after a friend
 * operation's result.
 */
#include "app/views/social/roleRelated/RelatedView.h"

#include "app/models/FriendCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/social/roleRelated/BlackListView.h"
#include "app/views/social/roleRelated/FriendApplyView.h"
#include "app/views/social/roleRelated/FriendListView.h"
#include "app/views/social/roleRelated/HatredRecordView.h"
#include "app/views/social/sns/SnsActions.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/Audio.h"
#include "protocol/FrameID.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Social.h"

namespace {

constexpr Size kContentSize{864, 509};
constexpr float kTabStep = 105;

}  // namespace

void RelatedView::open(std::optional<int> frameID) {
    UIRootView::addFriendView(make<RelatedView>(frameID));
}

// An absent frame ID compares unequal to the number, so it leads to the friends tab like any other
// ID.
RelatedView::RelatedView(std::optional<int> frameID)
    : firstTab_(frameID == static_cast<int>(RelateFrameID::FriendApplyID) ? kApplyTab : kFriendsTab) {}

void RelatedView::onOpen() {
    Audio::getInstance().playEffect("sound/CS6.mp3");
    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame_->setTabPadding(kTabStep);
    frame_->setTitle("ui_friend_title_1.png");
    frame_->reloadTabInfo({
        {.id = kFriendsTab,
         .title = "好 友",
         .createHandler = [] { return Ref<Node>(make<FriendListView>()); }},
        {.id = kApplyTab,
         .title = "申 请",
         .createHandler = [] { return Ref<Node>(make<FriendApplyView>()); }},
        {.id = kHatredTab,
         .title = "仇 人",
         .createHandler = [] { return Ref<Node>(make<HatredRecordView>()); }},
        {.id = kBlackListTab,
         .title = "黑名单",
         .createHandler = [] { return Ref<Node>(make<BlackListView>()); }},
    });
    // The first tab and the change handler refer to the tabs loaded above, so the handler is in
    // place before the frame joins the window.
    frame_->setFirstTabID(firstTab_);
    frame_->setActiveTabContentHandler(guarded([this](int tab, int) { showWhichPartView(tab); }));
    addChild(frame_);
    onNet<SM_FriendOpResult>(NetMsgID::SM_FRIEND_OP_RESULT,
                             guarded([this](const SM_FriendOpResult&) { showFriendRedPoint(); }));
    sendFriendOp(FriendOpCode::FOP_FRIEND_LIST, MainPlayerModel::getInstance().getName());
    showFriendRedPoint();
}

void RelatedView::showWhichPartView(int tab) {
    // The other tabs need no request from here.
    if (tab == kHatredTab) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_CRJL);
    }
}

TabButton* RelatedView::getSubTabWidget(int tab) const {
    // The frame is made in onOpen, so before that there is no tab, and showFriendRedPoint does
    // nothing.
    return frame_ ? frame_->getTab(tab) : nullptr;
}

void RelatedView::showFriendRedPoint() {
    if (TabButton* tab = getSubTabWidget(kApplyTab))
        tab->setRedPointVisible(MainPlayerModelEx::getInstance().friends().showFriendViewRedPoint());
}
