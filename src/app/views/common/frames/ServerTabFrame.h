#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/views/common/frames/CommonViewBackground.h"
#include "base/Json.h"

class ListView;

/// A tab of a list that the server sends.
struct ServerTab {
    int id = 0;
    std::string title;

    /// One tab for each record, in order; a record without a whole-number id is left out.
    static std::vector<ServerTab> listFrom(const Json& records, std::string_view idKey = "id",
                                           std::string_view titleKey = "desp");
};

struct ServerTabOptions {
    /// What a new list chooses: the tab chosen so far, or the one asked for at opening, when the list still
    /// has it; else the first. `OnlyRequested` chooses the one asked for, and none while the list lacks it
    /// (the first tap then chooses); without one asked for, the first.
    enum class NewList { KeepsChoice, TakesRequested, OnlyRequested } newList = NewList::KeepsChoice;
    /// What the content shows when the chosen tab has no page: the page shown before, or nothing.
    enum class Pageless { KeepsLastPage, ShowsNone } pageless = Pageless::KeepsLastPage;
    /// When a `TabPage` hears `setViewFocus`: (true) at each choice and each new list while it is chosen; or
    /// (true) when it is shown and (false) when it is hidden.
    enum class Focus { AtChoiceAndList, OnShowAndHide } focus = Focus::AtChoiceAndList;
    /// A new list scrolls its chosen tab into view.
    bool scrollsToChoice = false;
    /// The room between the frame's title bar and the pages' tops, which the pages' height gives up.
    float pagesGap = 0;
};

/// A window frame whose tabs the server lists: a column of tab cells ("tab_ID") beside the pages. A page is
/// made by the page maker the first time its tab is chosen, tagged with the tab's id, and kept, hidden, while
/// another is shown, until the frame closes. Red dots are set by id and last until the next list.
///
///     frame_ = make<ServerTabFrame>(ServerTabOptions{.focus = ServerTabOptions::Focus::OnShowAndHide});
///     frame_->setPageMaker(guarded(&AmazingRewardFrameView::makePage));
///     frame_->setTabs(ServerTab::listFrom(data));
class ServerTabFrame : public CommonViewBackground {
public:
    explicit ServerTabFrame(ServerTabOptions options = {}, Size contentSize = {864, 509});

    /// Null, or a maker that gives null, for a tab without a page.
    void setPageMaker(Callback<Ref<Node>(int id)> maker) { maker_ = std::move(maker); }
    /// Hears every choice, also one that a new list makes again.
    void onChosen(Callback<void(int id)> callback) { chosenHandler_ = std::move(callback); }
    /// The tab to choose first, once it is listed.
    void setRequestedTab(int id) { requested_ = id; }

    /// Replaces the tabs, clears their dots and chooses one (see the options).
    void setTabs(std::vector<ServerTab> tabs);
    /// Does nothing for an id that is not listed, and for the tab already chosen.
    void chooseTab(int id);
    /// Chooses the chosen tab again, as a new list does, but keeps the cells, their dots and the scrolling.
    void refreshChoice();
    void setRedPoint(int id, bool shown);

    /// -1 while none is chosen.
    int getChosenTab() const { return chosen_; }
    const std::vector<ServerTab>& getTabs() const { return tabs_; }
    /// Null until the tab has been chosen, and for one without a page.
    Node* getPage(int id) const;
    ListView& tabList() const;

private:
    void choose(int id);
    void drawCell(Node& cell, const ServerTab& tab) const;
    Node* cellOf(int id) const;
    bool isListed(int id) const;

    ServerTabOptions options_;
    std::vector<ServerTab> tabs_;
    std::map<int, bool> redPoints_;
    Callback<Ref<Node>(int)> maker_;
    Callback<void(int)> chosenHandler_;
    Ref<Node> cellTemplate_;
    Weak<Node> shownPage_;
    int requested_ = -1;
    int chosen_ = -1;
};
