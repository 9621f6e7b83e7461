#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/stage/HotPoints.h"

class TabButton;
enum class Module_Switch_ID;

struct TabInfo {
    /// Keys the tab, its name "tab_ID" and its page's tag; without one, its place counted from 1.
    std::optional<int> id;
    std::string title;
    std::string titleImage;
    std::optional<HotPointID> hotPointID;
    Callback<bool()> hotPointCallback;
    /// The switch that shows or hides the tab.
    std::optional<Module_Switch_ID> moduleID;
    struct {
        std::string guideIndex;  // the guide's tag
        std::string guideTag;    // the tab's name in that guide
    } guideInfo;
    /// Whether the tab shows while its switch is open, asked at each stacking; it has the last word over the
    /// switch.
    Callback<bool()> defaultShowHandler;
    /// Builds the page when the tab is first chosen.
    Callback<Ref<Node>()> createHandler;
    HelpText helperInfo;
};

/// The window frame with a column of tabs at its side, keyed by their ids and named "tab_1", "tab_2", ... Set
/// it up, then add it to its screen: the tabs are built as it enters. A page is kept, hidden, while another
/// is shown. A page that is a `TabPage` hears `setViewFocus(true)` at each showing, once it has entered (a
/// choice made before the frame enters waits for it), and `setViewFocus(false)` when another takes its
/// place.
class Widget_CommonTabViewBackground : public CommonViewBackground {
public:
    Widget_CommonTabViewBackground(bool isShowGameRes, bool isHideCross, Size contentSize);

    /// Runs after the close button has removed the frame. Without one the button removes the frame's screen.
    void setCloseHandler(Callback<> handler);
    /// Makes the close button a target of that guide.
    void setCloseGuideTag(std::string guide, std::string name = {});
    /// The vertical step between two shown tabs: 76 unless the screen gives its own.
    void setTabPadding(float step) { tabWidgetOffY_ = step; }
    void setFirstTabID(int id) { firstTabIndex_ = id; }
    void setSwitchTabStyle(int style) { switchTabStyle_ = style; }
    /// Ignored once the tabs are built.
    void reloadTabInfo(std::vector<TabInfo> tabs);
    /// Takes over the switching of pages.
    void setSwitchTabContentHandler(Callback<void(int id)> handler) {
        switchTabContentHandler_ = std::move(handler);
    }
    /// Hears every switch; the previous id is 0 the first time.
    void setActiveTabContentHandler(Callback<void(int id, int previous)> handler) {
        activeTabContentHandler_ = std::move(handler);
    }

    /// A tab that is not offered goes to the first that is. Before the frame enters, the choice is kept
    /// for its entry.
    void setActiveTab(int id);
    int getActiveTab() const { return curTabIndex_; }
    /// Offers only these tabs, stacked in this order; the rest hide. The choice, if it is gone, goes to the
    /// first of them. Pages already built stay, hidden.
    void showTabs(std::vector<int> ids);
    /// Null for an id without a tab, and before the tabs are built.
    TabButton* getTab(int id) const;
    /// Null until the tab has been chosen.
    Node* getTabContent(int id) const { return content().getChildByTag(id); }
    Ref<Node> createContentByTabID(int id) const;
    /// Stacks the visible tabs from the top, and puts the HUD's texts at the frame's edges out of sight.
    void relayoutTab();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addTab(const TabInfo& info);
    void registerTab(TabButton& tab, const TabInfo& info);
    void showPage(int id);
    /// Runs on each entry, once the pages have entered too.
    void onPagesEntered();
    /// Tells the page of `id` that it shows, and that of `previous`, when another, that it no longer does.
    void tellShown(int id, std::optional<int> previous) const;
    /// -1 for an id without a tab.
    int placeOf(int id) const;
    bool isOffered(int id) const;
    /// The ids in stacking order.
    std::vector<int> stackingOrder() const;

    std::vector<TabInfo> tabInfos_;
    std::vector<Ref<TabButton>> tabWidgets_;
    std::optional<std::vector<int>> offered_;
    std::map<std::string, std::string> guideTag_close_;
    Callback<void(int)> switchTabContentHandler_;
    Callback<void(int, int)> activeTabContentHandler_;
    float tabWidgetOffY_ = 76;
    int switchTabStyle_ = 0;
    int firstTabIndex_ = 1;
    int curTabIndex_ = 0;
    std::optional<int> chosenBeforeEntry_;
    bool canReloadData_ = true;
    /// Its pages have entered with it, and may be told.
    bool entered_ = false;
};
