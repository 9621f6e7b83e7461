/*
 * Opens the recharge window on a suitable tab, or moves a window that is already open to the tab
 * asked for. One table ties each tab to its title, module switch, hot point and page.
 * showRechargeView is the way in: it looks for an open window first and otherwise lets create
 * choose the tab. onOpen hands the table's entries to the common tab frame, which reports each
 * chosen tab back to updateContentUi, so that curPageType_ follows the frame.
 */
#include "app/views/recharge/recharge/RechargeFrameView.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/VipCache.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/recharge/Supreme/SupremeView.h"
#include "app/views/recharge/recharge/RechargeViewNew.h"
#include "app/views/recharge/recharge/VipView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

namespace {

using Switch = Module_Switch_ID;

constexpr Size kContentSize{864, 509};

struct PageTab {
    tabType tab;
    const char* title;
    Switch moduleID;
    PanelID hotPointID;
    Ref<Node> (*create)();
};

// Gives the different page classes one function type, so that the table can hold them and a page
// is made only when its handler is called.
template <class T>
Ref<Node> makePage() {
    return make<T>();
}

constexpr PageTab kPageTabs[] = {
    {tabType::Type_Recharge, "充 值", Switch::RECHARGE, PanelID::RechargePanel, &makePage<RechargeViewNew>},
    {tabType::Type_MonthCard, "月 卡", Switch::MODULE_SWITCH_SUPREME, PanelID::SupremePanel,
     &makePage<SupremeView>},
    {tabType::Type_SuperVip, "特 权", Switch::VIP, PanelID::VIPPanel, &makePage<VipView>},
};

const PageTab* tabOf(int tab) {
    for (const PageTab& page : kPageTabs) {
        if (toInt(page.tab) == tab) return &page;
    }
    return nullptr;
}

// A tab that is not in the table counts as closed.
bool isOpen(tabType tab) {
    const PageTab* page = tabOf(toInt(tab));
    return page && Model_ModuleSwitch::isOpen(page->moduleID);
}

}  // namespace

void RechargeFrameView::showRechargeView(std::optional<int> tab) {
    if (Node* open = UIRootView::getRechargeView()) {
        // An open view of another class is left as it is, and no second window is added.
        if (auto* frame = dynamic_cast<RechargeFrameView*>(open)) frame->setViewFocus(tab);
        return;
    }
    if (const Ref<RechargeFrameView> frame = create(tab)) UIRootView::addRechargeView(frame);
}

Ref<RechargeFrameView> RechargeFrameView::create(std::optional<int> tab) {
    using enum tabType;
    // A known tab that is switched off ends with the tip and no window. When no tab is given,
    // recharge comes first, then the month card, then the VIP page; with all three switched off it
    // stays at recharge.
    if (tab && tabOf(*tab) && !isOpen(static_cast<tabType>(*tab))) {
        showTip("功能尚未开启！");
        return nullptr;
    }
    int first = tab && *tab > 0 ? *tab : toInt(Type_Recharge);
    if (first == toInt(Type_Recharge) && !isOpen(Type_Recharge)) {
        if (isOpen(Type_MonthCard)) {
            first = toInt(Type_MonthCard);
        } else if (isOpen(Type_SuperVip)) {
            first = toInt(Type_SuperVip);
        }
    }
    return make<RechargeFrameView>(first);
}

RechargeFrameView::RechargeFrameView(int firstTab) : curPageType_(firstTab) {}

void RechargeFrameView::setViewFocus(std::optional<int> tab) {
    const Ref<Widget_CommonTabViewBackground> frame = frame_.lock();
    // Nothing happens for the tab already in sight or for one that the table lacks.
    if (!frame || !tab || *tab == curPageType_ || !tabOf(*tab)) return;
    frame->setActiveTab(*tab);
}

void RechargeFrameView::onOpen() {
    std::vector<TabInfo> tabs;
    for (const PageTab& page : kPageTabs) {
        TabInfo info{.id = toInt(page.tab),
                     .title = page.title,
                     .hotPointID = page.hotPointID,
                     .moduleID = page.moduleID,
                     .createHandler = unowned([create = page.create] { return create(); })};
        if (page.tab == tabType::Type_SuperVip) {
            info.hotPointCallback = [] {
                return MainPlayerModelEx::getInstance().vip().showVipViewRedPoint();
            };
        }
        tabs.push_back(std::move(info));
    }
    const auto frame =
        make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame->reloadTabInfo(std::move(tabs));
    frame->setFirstTabID(curPageType_);
    // Both this handler and frame_ have to be set before addChild, or the first tab would go
    // without its title picture.
    frame->setActiveTabContentHandler(guarded([this](int tab, int) { updateContentUi(tab); }));
    frame_ = frame;  // the first tab is chosen as the frame enters
    addChild(frame);
}

void RechargeFrameView::updateContentUi(int tab) {
    curPageType_ = tab;
    if (const Ref<Widget_CommonTabViewBackground> frame = frame_.lock())
        frame->setTitle(fmt::format("ui_recharge_title_{}.png", tab));
}
