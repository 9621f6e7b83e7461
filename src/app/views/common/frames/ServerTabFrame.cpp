/*
 * Keeps a column of tab cells in step with a server's list and shows the page of the chosen tab.
 * `setTabs` rebuilds the cells and settles the choice; taps arrive through `chooseTab`, and
 * `choose` then redraws the cells, finds or makes the page and calls the handler. Set the page
 * maker, the handler and the requested tab before `setTabs`, which chooses at once. Pages hang by
 * tag under "panel_pages", so they outlive a new list.
 */
#include "app/views/common/frames/ServerTabFrame.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "app/views/common/frames/TabPage.h"
#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

std::vector<ServerTab> ServerTab::listFrom(const Json& records, std::string_view idKey,
                                           std::string_view titleKey) {
    std::vector<ServerTab> tabs;
    for (const Json& record : records) {
        const std::optional<int> id = record[idKey].toInt();
        if (id) tabs.push_back({*id, record[titleKey].asText()});
    }
    return tabs;
}

ServerTabFrame::ServerTabFrame(ServerTabOptions options, Size contentSize)
    : CommonViewBackground({.frameSize = contentSize, .isShowGameRes = true}), options_(options) {
    content().addLayout("common/ServerTabFrame");
    // A gap of 0 leaves the top that the layout sets.
    if (options_.pagesGap > 0)
        find("panel_pages").configure(Attribute("top", fmt::format("{}", options_.pagesGap)));
    cellTemplate_ = loadLayout("csb/common/CommonTabCell.csb");
}

ListView& ServerTabFrame::tabList() const {
    return find<ListView>("list_tabs");
}

Node* ServerTabFrame::getPage(int id) const {
    return find("panel_pages").getChildByTag(id);
}

bool ServerTabFrame::isListed(int id) const {
    return std::ranges::any_of(tabs_, [id](const ServerTab& tab) { return tab.id == id; });
}

Node* ServerTabFrame::cellOf(int id) const {
    return tabList().getChildByName(fmt::format("tab_{}", id));
}

void ServerTabFrame::setTabs(std::vector<ServerTab> tabs) {
    tabs_ = std::move(tabs);
    redPoints_.clear();
    ListView& list = tabList();
    list.removeAllItems();
    for (const ServerTab& tab : tabs_) {
        const Ref<Node> cell = cellTemplate_->clone();
        cell->setName(fmt::format("tab_{}", tab.id));
        // The id is copied, since `tab` refers into a list that the next `setTabs` replaces.
        cell->onClick(guarded([this, id = tab.id] { chooseTab(id); }));
        list.pushBackItem(cell);
    }
    list.refreshView();

    const int kept = chosen_ >= 0 ? chosen_ : requested_;
    const int wanted = options_.newList == ServerTabOptions::NewList::KeepsChoice ? kept : requested_;
    const bool onlyRequested =
        options_.newList == ServerTabOptions::NewList::OnlyRequested && requested_ >= 0;
    // With tabs 3, 5, 8, tab 5 chosen and 8 requested, `KeepsChoice` gives 5 and the other two
    // give 8. Were 9 requested, `TakesRequested` would fall back to 3 and `OnlyRequested` to -1.
    const int choice = isListed(wanted) ? wanted : tabs_.empty() || onlyRequested ? -1 : tabs_.front().id;
    if (choice < 0) {
        chosen_ = -1;
        // `choose` may not run on this path, so the new cells get their titles here.
        for (const ServerTab& tab : tabs_) {
            if (Node* cell = cellOf(tab.id)) drawCell(*cell, tab);
        }
        // Hides the pages and tells the handler -1. With `KeepsLastPage` the old page stays and
        // the handler hears nothing.
        if (options_.pageless == ServerTabOptions::Pageless::ShowsNone) choose(-1);
        return;
    }
    // Runs even when the choice is unchanged, so the page and the handler learn of the new list.
    choose(choice);
    if (options_.scrollsToChoice) {
        if (const Node* cell = cellOf(choice)) list.scrollIntoView(*cell);
    }
}

void ServerTabFrame::chooseTab(int id) {
    if (id != chosen_ && isListed(id)) choose(id);
}

void ServerTabFrame::refreshChoice() {
    if (chosen_ >= 0) choose(chosen_);
}

void ServerTabFrame::setRedPoint(int id, bool shown) {
    if (!isListed(id)) return;
    // Remembered as well as drawn, because `drawCell` sets the dot afresh at each choice.
    redPoints_[id] = shown;
    if (Node* cell = cellOf(id)) cell->find("img_hasNew_1").setVisible(shown);
}

void ServerTabFrame::drawCell(Node& cell, const ServerTab& tab) const {
    const bool chosen = tab.id == chosen_;
    // Both looks get the title, as a later choice only switches which one is visible.
    for (const char* look : {"seled", "unsel"}) cell.find(look).find<Label>("title").setString(tab.title);
    cell.find("seled").setVisible(chosen);
    cell.find("unsel").setVisible(!chosen);
    const auto dot = redPoints_.find(tab.id);
    cell.find("img_hasNew_1").setVisible(dot != redPoints_.end() && dot->second);
}

void ServerTabFrame::choose(int id) {
    // Must come before the redrawing, which compares each tab with `chosen_`.
    chosen_ = id;
    for (const ServerTab& tab : tabs_) {
        if (Node* cell = cellOf(tab.id)) drawCell(*cell, tab);
    }
    Node& pages = find("panel_pages");
    const Ref<Node> before = shownPage_.lock();
    Ref<Node> page = id >= 0 ? pages.getChildByTag(id) : nullptr;
    // A maker that gives null is asked again the next time this tab is chosen.
    if (!page && id >= 0 && maker_) {
        page = maker_(id);
        if (page) pages.addChild(page, 0, id);
    }
    // The cell is marked as chosen, but the former page stays and no focus changes; `shownPage_`
    // still names it.
    if (!page && options_.pageless == ServerTabOptions::Pageless::KeepsLastPage) {
        if (chosenHandler_) chosenHandler_(id);
        return;
    }
    for (const Ref<Node>& child : pages.getChildren()) child->setVisible(child == page);
    shownPage_ = page ? Weak<Node>(*page) : Weak<Node>();
    const bool onShowAndHide = options_.focus == ServerTabOptions::Focus::OnShowAndHide;
    // A page chosen again does not hear false. Otherwise the old page loses the focus before the
    // new one gains it.
    if (before && before != page && onShowAndHide) {
        if (auto* focused = dynamic_cast<TabPage*>(before.get())) focused->setViewFocus(false);
    }
    if (auto* focused = dynamic_cast<TabPage*>(page.get())) focused->setViewFocus(true);
    // Last, so that the handler finds the new page in place through `getPage`.
    if (chosenHandler_) chosenHandler_(id);
}
