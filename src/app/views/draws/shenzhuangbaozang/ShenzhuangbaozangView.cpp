/*
 * Builds the treasure window: a tab frame whose four pages are made by handlers, plus the red-dot
 * rules and the countdown that other code can call without an instance. Control runs from onOpen,
 * which sets up the frame before the reply and link handlers that depend on it. The dot state is
 * not stored here: it is worked out from the player's items, the draw storage and the flags in the
 * draw cache each time. Pages reach back through what they are given, a callback to switch tabs or
 * the window itself as host.
 */
#include "app/views/draws/shenzhuangbaozang/ShenzhuangbaozangView.h"

#include <fmt/core.h>

#include "app/models/DrawCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/common/CommonDrawRateDialog.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangHunt.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangMibao.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangScoreShop.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangStorage.h"
#include "app/views/stage/HotPoints.h"
#include "core/ActionLink.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Draws.h"
#include "protocol/messages/Local.h"

namespace {

constexpr Size kContentSize{864, 508};

DrawCache& draws() {
    return MainPlayerModelEx::getInstance().draws();
}

}  // namespace

// Without a frame the window starts on 1, the hunt. pageType_ stays optional, because the score
// shop picks its own default.
ShenzhuangbaozangView::ShenzhuangbaozangView(std::optional<int> frameID, std::optional<int> pageType)
    : frameID_(frameID.value_or(1)), pageType_(pageType) {}

bool ShenzhuangbaozangView::showRedPointTab1() {
    return player_getResCount(CommonItemID::CI_ID_GJCBT) >= 1;
}

// The item and the amount come from the draw config; where a value is missing, the item falls back
// to the token of the single draw and the amount to 10.
bool ShenzhuangbaozangView::showRedPointTab1_2() {
    const Json config = draws().getShenzhuangbaozangConfigInfo();
    return player_getResCount(config["TenNeedItemIDEx"].asInt(CommonItemID::CI_ID_GJCBT)) >=
           config["TenNeedItemNumEx"].asInt64(10);
}

bool ShenzhuangbaozangView::showRedPointTab2() {
    return MainPlayerModel::getInstance().getGoupItemList(STORAGE_TYPE::EQUIPDRAW).getItemCount() > 0;
}

// Holding tokens doesn't count here; hasNew adds that condition.
bool ShenzhuangbaozangView::showRedPoint() {
    return showRedPointTab2() || draws().getLuckDrawFlag() == 1 || draws().getLuckDrawRewardFlag() == 1;
}

bool ShenzhuangbaozangView::hasNew() {
    // A closed module shows no dot, whatever the player holds.
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::EQUIP_LUCK_DRAW)) return false;
    return player_getResCount(CommonItemID::CI_ID_GJCBT) > 0 || showRedPoint();
}

// Negative input counts as 0. The day form starts at 25 full hours: 89999 seconds has hours = 24
// and gives "24:59:59", while 90000 gives "1天 01时00分00秒".
std::string ShenzhuangbaozangView::Time_sencondToDDHHMMSS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t sec = seconds % 60, min = seconds / 60 % 60, hours = seconds / 3600;
    if (hours <= 24) return fmt::format("{:02}:{:02}:{:02}", hours, min, sec);
    const int64_t days = hours / 24;
    return fmt::format("{}天 {:02}时{:02}分{:02}秒", days, hours % 24, min, sec);
}

// Exactly one of the two nodes is visible after the call. Zero or negative seconds also stop a
// count left on the label, which could otherwise go on running while hidden.
void ShenzhuangbaozangView::runCountdown(Label& label, Node& ended, int64_t seconds) {
    const bool running = seconds > 0;
    label.setVisible(running);
    ended.setVisible(!running);
    if (!running) return CountdownLabel::stop(label);
    CountdownLabel::start(label, seconds, {.format = &ShenzhuangbaozangView::Time_sencondToDDHHMMSS},
                          unowned([label = Weak<Label>(label), ended = Weak<Node>(ended)] {
                              // Both nodes are held weakly and locked at the end, since either may
                              // be gone by the time the count finishes; whichever remains is still
                              // switched.
                              if (const auto shown = label.lock()) shown->setVisible(false);
                              if (const auto other = ended.lock()) other->setVisible(true);
                          }),
                          CountdownForm::StepAtOnce);
}

void ShenzhuangbaozangView::onOpen() {
    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame_->setTitle("shenzhuang/title");
    frame_->reloadTabInfo({
        {.id = xunbao,
         .title = "寻宝",
         .hotPointID = PanelID::ShenzhuangXunbaoPanel,
         .hotPointCallback = &ShenzhuangbaozangView::showRedPointTab1,
         .createHandler = [] { return Ref<Node>(make<ShenzhuangHunt>()); }},
        {.id = mibao, .title = "秘宝", .createHandler = guarded([this] {
                                           // The page can't reach the frame itself, so it receives
                                           // a callback that brings the hunt tab forward.
                                           return Ref<Node>(
                                               make<ShenzhuangMibao>(guarded([this] { tabClick(xunbao); })));
                                       })},
        {.id = jifen, .title = "积分", .createHandler = guarded([this] {
                                           // pageType_ is read when the tab is built, not when the
                                           // window opens.
                                           return Ref<Node>(make<ShenzhuangScoreShop>(*this, pageType_));
                                       })},
        {.id = storage,
         .title = "仓库",
         .hotPointID = PanelID::ShenzhuangStoragePanel,
         .hotPointCallback = &ShenzhuangbaozangView::showRedPointTab2,
         .createHandler = guarded([this] { return Ref<Node>(make<ShenzhuangStorage>(*this)); })},
    });
    // Frame 3 is the one value singled out; any other, such as 2 or 4, starts on the hunt.
    frame_->setFirstTabID(frameID_ == jifen ? jifen : xunbao);
    addChild(frame_);
    for (const ModuleID module : {ModuleID::MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE,
                                  ModuleID::MODULE_ID_EQUIP_LUCK_DRAW_TIMES_REWARD}) {
        // The reply's content is ignored, as updateTabRedPoint reads the flags from the draw
        // cache.
        onReply(module, guarded([this](FuncID, const Json&) { updateTabRedPoint(); }));
    }

    onOwnLink(guarded([this](const LM_ClickLinkNode& link) {
        const std::optional<ActionLink> action = ActionLink::read(link.getextData());
        // Links that don't parse are dropped, and so is an item link without an ID.
        if (!action) return;
        if (action->is("draw")) {
            addChild(CommonDrawRateDialog::askingTreasure());
        } else if (action->is("item") && action->id) {
            ServerItemInfoView::showServerItemInfoView(static_cast<int>(*action->id), false);
        }
    }));
    updateTabRedPoint();
    HotPoints::getInstance().forceUpdateAllHotPoint();
}

void ShenzhuangbaozangView::updateTabRedPoint() {
    // This tab has no hot point of its own in the list above, so its dot is set by hand here. The
    // frame may give no such tab, hence the test.
    if (TabButton* tab = frame_->getTab(mibao)) {
        tab->setRedPointVisible(draws().getLuckDrawFlag() == 1 || draws().getLuckDrawRewardFlag() == 1);
    }
}

void ShenzhuangbaozangView::tabClick(int tab) {
    frame_->setActiveTab(tab);
}

int ShenzhuangbaozangView::getTab() const {
    return frame_->getActiveTab();
}
