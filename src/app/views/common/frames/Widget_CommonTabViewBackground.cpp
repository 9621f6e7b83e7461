/*
 * Builds a window's column of tabs from a list of descriptions, then keeps one tab chosen and,
 * unless a handler takes that over, one page visible. Descriptions and buttons lie in two vectors
 * that share an index, and `placeOf` turns an id into that index. Entry has a fixed order: build
 * once, register, stack, choose. Only when the pages have entered does the mark report back, and
 * the shown page is told. Leaving undoes the registrations but keeps tabs and pages, so the next
 * entry registers the same buttons again.
 */
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/TabPage.h"
#include "app/views/stage/View_Guide.h"
#include "engine/widgets/Button.h"

namespace {

/// The frame's last child: it enters after the others, and so after the pages, which enter only once the
/// frame's own `onEnter` has chosen and made them.
class PagesEnteredMark : public Node {
public:
    explicit PagesEnteredMark(Callback<> entered) : entered_(std::move(entered)) { setVisible(false); }

protected:
    void onEnter() override { entered_(); }

private:
    Callback<> entered_;
};

}  // namespace

Widget_CommonTabViewBackground::Widget_CommonTabViewBackground(bool isShowGameRes, bool isHideCross,
                                                               Size contentSize)
    : CommonViewBackground(
          {.frameSize = contentSize, .isShowGameRes = isShowGameRes, .isHideCross = isHideCross},
          "csb/common/Widget_TabViewBackground.csb") {
    // The largest order sorts the mark behind siblings added later with a smaller one. With an
    // ordinary order such a sibling could enter after it, and a page would be told before it has
    // entered.
    addChild(make<PagesEnteredMark>(guarded(&Widget_CommonTabViewBackground::onPagesEntered)),
             std::numeric_limits<int>::max());
}

void Widget_CommonTabViewBackground::setCloseHandler(Callback<> handler) {
    closeButton().onClick(Sound::Close, guarded([this, handler] {
                              close();
                              handler();
                          }));
}

// Only stores the name; `onEnter` does the registering, so a guide given while the frame is shown
// counts from its next entry. A second call for the same guide replaces the name.
void Widget_CommonTabViewBackground::setCloseGuideTag(std::string guide, std::string name) {
    guideTag_close_[std::move(guide)] = name.empty() ? "btn_close" : std::move(name);
}

void Widget_CommonTabViewBackground::reloadTabInfo(std::vector<TabInfo> tabs) {
    if (!canReloadData_) return;
    tabInfos_ = std::move(tabs);
    for (size_t i = 0; i < tabInfos_.size(); ++i) {
        // The third tab without an id gets 3. Other methods read `*info.id` unchecked and rely on
        // this. Ids must differ, as `placeOf` stops at the first match, and 0 is taken: in
        // `curTabIndex_` it means that nothing has been chosen yet.
        if (!tabInfos_[i].id) tabInfos_[i].id = static_cast<int>(i) + 1;
    }
}

void Widget_CommonTabViewBackground::onEnter() {
    CommonViewBackground::onEnter();
    // True on the first entry alone. Later entries find the buttons already there, and `showTabs`
    // and `reloadTabInfo` read the same flag to know whether they exist.
    if (std::exchange(canReloadData_, false)) {
        for (const TabInfo& info : tabInfos_) addTab(info);
    }
    for (const auto& [guide, name] : guideTag_close_)
        View_Guide::registerGuideWidget_click(closeButton(), guide, name);
    // Repeated on each entry, because `onExit` takes the registrations back.
    for (size_t i = 0; i < tabInfos_.size(); ++i) registerTab(*tabWidgets_[i], tabInfos_[i]);
    relayoutTab();
    // A choice made before entry wins, then the tab left open at the last exit, then the first
    // tab. After `setActiveTab(3)` on a new frame this gives 3; on coming back to a frame left on
    // tab 2, it gives 2.
    const int chosen = chosenBeforeEntry_.value_or(curTabIndex_ == 0 ? firstTabIndex_ : curTabIndex_);
    chosenBeforeEntry_.reset();
    // Needs `isRunning()` to hold by now, or the id would only be stored in `chosenBeforeEntry_`
    // again.
    setActiveTab(chosen);
}

void Widget_CommonTabViewBackground::onPagesEntered() {
    entered_ = true;
    // The choice made in `onEnter` told no page, as `entered_` was still false. There is no
    // previous page here, so none hears false.
    tellShown(curTabIndex_, std::nullopt);
}

void Widget_CommonTabViewBackground::showTabs(std::vector<int> ids) {
    offered_ = std::move(ids);
    if (canReloadData_) return;  // applied as the tabs are built
    // Tabs that an earlier call hid have to be shown again here, since `relayoutTab` by itself
    // brings back only those with a `defaultShowHandler`. Tabs not offered are skipped, as
    // `relayoutTab` hides them.
    for (size_t i = 0; i < tabInfos_.size(); ++i) {
        const TabInfo& info = tabInfos_[i];
        if (!isOffered(*info.id)) continue;
        const bool switchedOn = !info.moduleID || Model_ModuleSwitch::isOpen(*info.moduleID);
        tabWidgets_[i]->setVisible(switchedOn && (!info.defaultShowHandler || info.defaultShowHandler()));
    }
    relayoutTab();
    // Passes an id known to be gone, and relies on `setActiveTab` to replace it: with tab 2 open
    // and {3, 1} offered, tab 3 opens.
    if (curTabIndex_ != 0 && !isOffered(curTabIndex_)) setActiveTab(curTabIndex_);
}

int Widget_CommonTabViewBackground::placeOf(int id) const {
    for (size_t i = 0; i < tabInfos_.size(); ++i) {
        if (tabInfos_[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// Until `showTabs` is called, each described tab counts as offered. An id in the offered list that
// has no description does not.
bool Widget_CommonTabViewBackground::isOffered(int id) const {
    return placeOf(id) >= 0 && (!offered_ || std::ranges::find(*offered_, id) != offered_->end());
}

// May hold ids that have no tab, since the offered list is returned as it was given; callers check
// `getTab`.
std::vector<int> Widget_CommonTabViewBackground::stackingOrder() const {
    if (offered_) return *offered_;
    std::vector<int> ids;
    for (const TabInfo& info : tabInfos_) ids.push_back(*info.id);
    return ids;
}

void Widget_CommonTabViewBackground::onExit() {
    // Cleared first, so that a choice made from now on tells no page until the pages have entered
    // again.
    entered_ = false;
    for (size_t i = 0; i < tabWidgets_.size(); ++i) {
        const TabInfo& info = tabInfos_[i];
        if (info.hotPointID)
            HotPoints::getInstance().unregisterHotPointWidget(*info.hotPointID, *tabWidgets_[i]);
        if (info.moduleID) Model_ModuleSwitch::unregisterModuleButton(*info.moduleID, tabWidgets_[i].get());
        if (!info.guideInfo.guideTag.empty()) {
            View_Guide::unregisterGuideWidget(info.guideInfo.guideIndex, info.guideInfo.guideTag);
        }
    }
    for (const auto& [guide, name] : guideTag_close_) View_Guide::unregisterGuideWidget(guide, name);
    CommonViewBackground::onExit();
}

void Widget_CommonTabViewBackground::addTab(const TabInfo& info) {
    const auto tab = make<TabButton>(TabButtonInfo{switchTabStyle_, info.title, info.titleImage});
    tabWidgets_.push_back(tab);
    const int index = *info.id;
    tab->setName(fmt::format("tab_{}", index));
    tab->setAnchorPoint(Anchor::TopLeft);
    // The lower right corner is cut away, and shows the tab below.
    const auto [width, height] = tab->getContentSize();
    // The points leave out the triangle under the line from the lower left corner to a third of
    // the right edge's height. On a tab 90 wide and 120 high, the right edge takes touches only
    // from 40 upwards.
    tab->setHitArea({{0, 0}, {width, height / 3}, {width, height}, {0, height}});
    // The tap also flips the button's own selection, which does no harm, as `setActiveTab` sets
    // the state of every tab anew.
    tab->onClick(Sound::Tab, guarded([this, index] { setActiveTab(index); }));
    find("view_root/tab").addChild(tab, 0, index);
}

void Widget_CommonTabViewBackground::registerTab(TabButton& tab, const TabInfo& info) {
    if (info.hotPointID)
        HotPoints::getInstance().registerHotPointWidget(*info.hotPointID, tab, info.hotPointCallback);
    if (info.moduleID) {
        // With `relayoutTab` as the callback, the other tabs can close a gap or make room when the
        // switch changes.
        Model_ModuleSwitch::registerModuleButton(*info.moduleID, tab, true,
                                                 guarded(&Widget_CommonTabViewBackground::relayoutTab));
    }
    View_Guide::registerGuideWidget_switch(tab, info.guideInfo.guideIndex, info.guideInfo.guideTag);
}

void Widget_CommonTabViewBackground::relayoutTab() {
    float top = find("view_root/tab").getContentSize().height;
    for (size_t i = 0; i < tabWidgets_.size(); ++i) {
        const TabInfo& info = tabInfos_[i];
        // Asked again here, as a switch that another tab shares shows every tab that it holds.
        if (info.defaultShowHandler && (!info.moduleID || Model_ModuleSwitch::isOpen(*info.moduleID)))
            tabWidgets_[i]->setVisible(info.defaultShowHandler());
        // Comes after the handler's answer, so that a handler saying true cannot bring back a tab
        // that `showTabs` left out.
        if (!isOffered(*info.id)) tabWidgets_[i]->setVisible(false);
    }
    // A hidden tab takes no step. In a column 600 high with a step of 76, the visible tabs stand
    // at 600, 524 and 448, whatever hidden ones lie between them.
    for (const int id : stackingOrder()) {
        TabButton* tab = getTab(id);
        if (!tab || !tab->isVisible()) continue;
        tab->setPosition({0, top});
        top -= tabWidgetOffY_;
    }
}

TabButton* Widget_CommonTabViewBackground::getTab(int id) const {
    const int place = placeOf(id);
    // The second test matters between `reloadTabInfo` and the first entry, when the descriptions
    // exist but the buttons do not.
    return place >= 0 && place < std::ssize(tabWidgets_) ? tabWidgets_[static_cast<size_t>(place)].get()
                                                         : nullptr;
}

// Calls the handler anew each time and keeps nothing; `showPage` is what adds the page and so
// prevents a second one.
Ref<Node> Widget_CommonTabViewBackground::createContentByTabID(int id) const {
    const int place = placeOf(id);
    return place >= 0 ? tabInfos_[static_cast<size_t>(place)].createHandler() : nullptr;
}

void Widget_CommonTabViewBackground::setActiveTab(int index) {
    if (!isRunning()) {
        chosenBeforeEntry_ = index;
        return;
    }
    // The id may come from the server, and a window without a page would look broken.
    if (!getTab(index) || !isOffered(index)) {
        // If no id in the order has a tab, `index` stays as it came, and the loop below leaves
        // each tab unselected.
        for (const int id : stackingOrder()) {
            if (!getTab(id)) continue;
            index = id;
            break;
        }
    }
    const int count = static_cast<int>(tabWidgets_.size());
    for (int i = 0; i < count; ++i) {
        TabButton& tab = *tabWidgets_[static_cast<size_t>(i)];
        const bool chosen = tabInfos_[static_cast<size_t>(i)].id == index;
        tab.setSelected(chosen);
        tab.setTouchEnabled(!chosen);
        // Each tab lies over the one after it, and the chosen one over all. With four tabs and the
        // second chosen, the orders are 3, 5, 1, 0.
        tab.setLocalZOrder(chosen ? count + 1 : count - i - 1);
    }
    if (const int place = placeOf(index); place >= 0 && getTab(index))
        setHelperInfo(tabInfos_[static_cast<size_t>(place)].helperInfo);
    // With a handler set, pages are neither built nor hidden here. While it runs, `getActiveTab`
    // still gives the previous id.
    if (switchTabContentHandler_) {
        switchTabContentHandler_(index);
    } else {
        showPage(index);
    }
    // Updated before the next handler runs, which therefore finds the new id in `getActiveTab`.
    const int previous = std::exchange(curTabIndex_, index);
    activeTabContentHandler_(index, previous);
    if (entered_) tellShown(index, previous);
}

void Widget_CommonTabViewBackground::tellShown(int index, std::optional<int> previous) const {
    if (previous && *previous != index) {
        if (auto* page = dynamic_cast<TabPage*>(getTabContent(*previous))) page->setViewFocus(false);
    }
    // An id without a page gives a null pointer, which the cast passes on as null, so nothing is
    // called.
    if (auto* page = dynamic_cast<TabPage*>(getTabContent(index))) page->setViewFocus(true);
}

void Widget_CommonTabViewBackground::showPage(int index) {
    // Hides every child of the content whose tag is not this id, including nodes that a screen put
    // there itself.
    for (const Ref<Node>& page : content().getChildren()) page->setVisible(page->getTag() == index);
    if (getTabContent(index)) return;
    // The id becomes the page's tag, by which `getTabContent` finds it next time. If the handler
    // returns null, nothing is added, and it is asked again at the next choice.
    if (const Ref<Node> page = createContentByTabID(index)) content().addChild(page, 0, index);
}
