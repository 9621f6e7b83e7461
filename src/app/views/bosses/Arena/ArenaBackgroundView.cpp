/*
 * Puts the four arena pages behind one tabbed frame. onOpen enters the window in OpenScreen, where
 * getInstance looks it up, and onClose takes it out again, so the two must stay paired. The tab
 * ids are ArenaPageType values, which lets showPage and curPageType exchange them with the frame
 * without a table.
 */
#include "app/views/bosses/Arena/ArenaBackgroundView.h"

#include "app/models/DungeonCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/Arena/ArenaHistoryView.h"
#include "app/views/bosses/Arena/ArenaRewardInfoView.h"
#include "app/views/bosses/Arena/ArenaView.h"
#include "app/views/bosses/Arena/CreditShopView.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/OpenScreen.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "protocol/PanelID.h"

namespace {

constexpr Size kContentSize{864, 508};

}  // namespace

ArenaBackgroundView::ArenaBackgroundView(int frameID, bool isGuide)
    : Window({.guides = {"guide_pvp_ranking"}}), nFrameID_(frameID), isGuide_(isGuide) {}

ArenaBackgroundView* ArenaBackgroundView::getInstance() {
    return OpenScreen<ArenaBackgroundView>::find();
}

// Static and read from the player's model, so it can be asked while no arena window is open.
bool ArenaBackgroundView::hasChallengesLeft() {
    return MainPlayerModelEx::getInstance().dungeons().getArenaLeftTimesFlag();
}

// Before onOpen there is no frame, and the page it will start on is reported.
int ArenaBackgroundView::curPageType() const {
    return frame_ ? frame_->getActiveTab() : toInt(ArenaPageType::ArenaPage_Arena);
}

// Needs the frame that onOpen makes, so call it only on an opened window.
void ArenaBackgroundView::showPage(ArenaPageType type) {
    frame_->setActiveTab(toInt(type));
}

void ArenaBackgroundView::onOpen() {
    OpenScreen<ArenaBackgroundView>::opened(*this);
    frame_ =
        make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/false, kContentSize);
    frame_->setTitle("arena/title");
    // Copied to locals so that the page handler, kept by the frame for later, captures two plain
    // values and not this.
    const int frameID = nFrameID_;
    const bool guide = isGuide_;
    frame_->reloadTabInfo({
        {.id = toInt(ArenaPageType::ArenaPage_Arena),
         .title = "竞技场",
         .hotPointID = PanelID::ArenaPanel,
         .hotPointCallback = &ArenaBackgroundView::hasChallengesLeft,
         .createHandler = unowned([frameID, guide] { return Ref<Node>(make<ArenaView>(frameID, guide)); })},
        {.id = toInt(ArenaPageType::ArenaPage_Store),
         .title = "声望商店",
         .createHandler = [] { return Ref<Node>(make<CreditShopView>()); }},
        {.id = toInt(ArenaPageType::ArenaPage_FightRecord),
         .title = "挑战记录",
         .createHandler = [] { return Ref<Node>(make<ArenaHistoryView>()); }},
        {.id = toInt(ArenaPageType::ArenaPage_RewardPreview),
         .title = "排名奖励",
         .createHandler = [] { return Ref<Node>(make<ArenaRewardInfoView>()); }},
    });
    frame_->setFirstTabID(toInt(ArenaPageType::ArenaPage_Arena));
    addChild(frame_);
}

void ArenaBackgroundView::onClose() {
    OpenScreen<ArenaBackgroundView>::closed(*this);
}
