/*
 * Runs the two main tabs of the cross-server frame: the boss pages, which makePage builds, and the
 * activity page, which Features builds by name. The constructor turns the opening parameters into
 * a first sub tab and a list item, start() picks the main tab, and afterMainTabClick swaps the two
 * areas. Each time the activity page is shown it gets the list item through focus(), so a
 * held-back item has to be released before showActivity runs.
 */
#include "app/views/bosses/crossService/CrossFrameView.h"

#include "app/Features.h"
#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PlayerValueCache.h"
#include "app/views/bosses/crossService/CrossBossPanel.h"
#include "app/views/bosses/crossService/CrossIndex.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"

namespace {

const BossFrameKind kCross{.layout = "csb/crossService/CrossFrameView",
                           .compose = ModuleID::MODULE_ID_JUMPAREA_BOSS_COMPOSE_PANEL,
                           .tokenInfo = MODULE_UI_FUNCTION_ID::FUN_UPDATE_JUMPAREA_FUMOLING_INFO,
                           .tokenType = IntValueType::INTVALUE_JUMPAREA_FUMOLING_POINT,
                           .closedBy = PanelID::JumpAreaBossComposePanel,
                           .rows = 1};

int firstTab(std::optional<int> frameID, std::optional<int> subTab) {
    // 103 opens sub tab 3. Exactly 100 is not above the limit and leaves the choice to subTab, or
    // to 1 when that is missing too.
    if (frameID && *frameID > 100) return *frameID - 100;
    return subTab.value_or(1);
}

}  // namespace

CrossFrameView::CrossFrameView(std::optional<int> frameID, int extParam, std::optional<int> subTab)
    : BossFrame(kCross, firstTab(frameID, subTab)), initFrameID_(frameID), extParam_(extParam) {
    const int item = frameID.value_or(1);
    heldBackItem_ = item;
    // With frame id 5 and ext param 2 the list item is 1 for now and 5 waits in heldBackItem_;
    // with ext param 0 it is 5 at once.
    listItem_ = selectedListItem_ = extParam_ < 2 ? item : 1;
}

CrossFrameView* CrossFrameView::getInstance() {
    return OpenScreen<CrossFrameView>::find();
}

int64_t CrossFrameView::tokenCount() const {
    return MainPlayerModelEx::getInstance().values().getCurCrossFumoling();
}

Json CrossFrameView::config() const {
    return MainPlayerModelEx::getInstance().bosses().getCrossBossBaseConfig();
}

Ref<BossPage> CrossFrameView::makePage(int tabId) {
    switch (tabId) {
        case 1: return make<CrossIndex>();
        case 2: return make<CrossBossPanel>(ModuleID::MODULE_ID_JUMPAREA_BOSS_ZL);
        case 3: return make<CrossBossPanel>(ModuleID::MODULE_ID_JUMPAREA_BOSS_SX);
        case 4: return make<CrossBossPanel>(ModuleID::MODULE_ID_JUMPAREA_BOSS_TZ);
        default: return nullptr;
    }
}

void CrossFrameView::setTabNewPoint(bool shown) {
    find("tab_main_2/img_hasNew_1").setVisible(shown);
}

void CrossFrameView::start() {
    OpenScreen<CrossFrameView>::opened(*this);
    auto& second = find("tab_main_2");
    // The tab's visibility is settled first, because both the guide and the choice of the main tab
    // below read it.
    second.setVisible(Features::getInstance().hasView("CrossActivity"));
    if (extParam_ == 2 && second.isVisible()) View_Guide::bindGuideButton(second);
    // A frame id of 5 asks for main tab 2, but without an activity view the frame opens on main
    // tab 1.
    const bool onActivity = initFrameID_ && *initFrameID_ >= 1 && *initFrameID_ <= 99 && second.isVisible();
    mainTabClick(onActivity ? 2 : 1, true);
    // Asked at every opening, held or not.
    JsonMsg_postToGameServer(kind_.compose, MODULE_FUN_ID::FUNC_BASE_CONFIG);
}

void CrossFrameView::onClose() {
    OpenScreen<CrossFrameView>::closed(*this);
}

void CrossFrameView::afterMainTabClick(int n, bool) {
    if (extParam_ > 1 && extParam_ == n) {
        // Zero makes the release happen once; later clicks on the tab leave the list item as it
        // is.
        extParam_ = 0;
        listItem_ = selectedListItem_ = heldBackItem_;
    }
    showActivity(n == 2);
}

void CrossFrameView::showActivity(bool shown) {
    activityShown_ = shown;
    // The page is made when it is first shown and then only hidden, so it keeps its state between
    // visits. createView may give nothing, hence the checks that follow.
    if (shown && !activity_) {
        activity_ = Features::getInstance().createView("CrossActivity");
        if (activity_) find("panel_activity").addChild(activity_);
    }
    if (activity_) {
        activity_->setVisible(shown);
        if (auto* page = dynamic_cast<BossPage*>(activity_.get()); page && shown) page->setViewFocus(focus());
    }
    find("panel_content").setVisible(!shown);
    // tokensShown() reads activityShown_, which is why that field is set at the top of this
    // method.
    showTokens(tokensShown());
}
