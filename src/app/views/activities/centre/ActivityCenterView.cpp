/*
 * Runs the activity centre window: it opens on a row, asks the server for what the rows show, and
 * redraws tabs, list and detail page from the shared ActivityCenterCache as replies come in.
 * Control passes from a tab to its list, from the list to the selected row, and from the row to a
 * page chosen by its ActivityKind. Most state is therefore read again from the cache at each
 * redraw, while changeInfo_ is kept here. The tabs stay disabled while the base configuration is
 * awaited, and curSelectedActivityType_ is 0 until it is known.
 */
#include "app/views/activities/centre/ActivityCenterView.h"

#include <fmt/core.h>

#include <set>

#include "app/models/ActivityCenterCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/activities/centre/ActivityKinds.h"
#include "app/views/activities/centre/ActivityPage.h"
#include "app/views/activities/centre/ActivitySingleItemView.h"
#include "app/views/activities/centre/ActivityWarPages.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/ActivityEnums.h"
#include "protocol/FrameID.h"
#include "protocol/LocalMsgID.h"
#include "protocol/NetMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Activities.h"

using enum ModuleID;

namespace {

constexpr ModuleID kCentre = MODULE_ID_ACTIVITY_CENTER;
// Tab n stands for both the layout's Button_n and the ACTIVITY_TYPE of value n, so another tab
// needs all of them to agree.
constexpr int kTabs = 3;

ActivityCenterCache& centre() {
    return MainPlayerModelEx::getInstance().activityCenter();
}

Json tabList(int tab) {
    return centre().activitiesOf(static_cast<ACTIVITY_TYPE>(tab));
}

int requestedRow(std::optional<int> listItemID) {
    // A running guide overrides the caller's row, and guide_activity_2 is tried before
    // guide_activity_3. Otherwise the caller's row stands, or row 1 when none was given.
    if (View_Guide::isGuide()) {
        if (View_Guide::canOpenGamePanel({"guide_activity_2"})) return ActivityFrameID::DF_2;
        if (View_Guide::canOpenGamePanel({"guide_activity_3"})) return ActivityFrameID::DF_3;
    }
    return listItemID.value_or(1);
}

}  // namespace

ActivityCenterView::ActivityCenterView(std::optional<int> listItemID, std::optional<int> extParam)
    : Window({.guides = {"guide_activity_1", "guide_activity_2", "guide_activity_3"}}) {
    setName("ActivityCenterView");
    const int requested = requestedRow(listItemID);
    initDisplayListItemViewExtParam_ = extParam.value_or(0);
    initDisplayListItemIDExtParam_ = requested;
    // With an extParam of 2 or more the requested row is held back in
    // initDisplayListItemIDExtParam_ and the window starts on row 1. For listItemID 25 and
    // extParam 3 it opens on row 1, and a tap on tab 3 then chooses row 25.
    const bool onTheRow = initDisplayListItemViewExtParam_ < 2;
    initDisplayListItemID_ = onTheRow ? requested : 1;
    curselectedActivityListItemID_ = initDisplayListItemID_;
}

// drawPage empties the panel before it adds a page, so looking at the first child is enough. An
// empty panel, or a child of another type, gives null.
ActivityPage* ActivityCenterView::page() const {
    Node& panel = find("Panel_ActivityDetailInfo");
    return panel.getChildrenCount() ? dynamic_cast<ActivityPage*>(panel.getChildren().front().get())
                                    : nullptr;
}

void ActivityCenterView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/Activity/Activity_New_Center.csb");
    // Read before the first fill, because every later fill is given this original height as its
    // limit.
    listRoom_ = find("ListView_ActivityItems").getContentSize().height;
    find("Panel_GameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    for (int tab = 1; tab <= kTabs; ++tab) {
        find(fmt::format("Button_{}", tab)).onClick(Sound::Click, guarded([this, tab] {
                                                        onSubFrameButtonClicked(tab);
                                                    }));
    }
    if (initDisplayListItemViewExtParam_ == 2 || initDisplayListItemViewExtParam_ == 3) {
        View_Guide::bindGuideButton(find(fmt::format("Button_{}", initDisplayListItemViewExtParam_)));
    }

    onReply(kCentre, &ActivityCenterView::onCentreReply);
    std::set<ModuleID> heard;
    for (const ActivityKind& kind : activityKinds()) {
        // Two entries of the table can share a module, as the two escorts do. The module is
        // registered once, with the first entry's redraw() and idFilter, and the redraw finds the
        // right entry again from the selected row.
        if (!heard.insert(kind.module).second) continue;
        const ActivityKind* first = &kind;
        onReply(kind.module, kind.redraw(), guarded([this, first](const Json& reply) {
                    // Stored before the redraw, since drawPage passes changeInfo_ on to the page.
                    if (first->module == MODULE_ID_ACTIVITY_SINGLECOPY) changeInfo_ = reply;
                    std::optional<int> param;
                    // Where one module serves several rows, the reply's ID is compared with the
                    // selected row's Param, so a reply for another row leaves the page alone.
                    if (first->idFilter) param = reply["ID"].asInt();
                    updateActivityDetailInfoPanel(false, first->module, param);
                }));
    }
    // Each war list opens its own list of the guilds at war.
    onReply(MODULE_ID_ACTIVITY_VLG, MODULE_ACTIVITY_VLG_FUNCTION::SEND_REQWARLIST,
            guarded([this](const Json& list) { addChild(make<VLGGuildListView>(list), 100); }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &ActivityCenterView::onIntValueChanged);
    for (const LocalMsgID bag :
         {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE}) {
        onLocal(bag, &ActivityCenterView::onBagChanged);
    }
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              if (request["panelID"] == PanelID::ActivityPanel) close();
          }));

    // Without a base configuration no row can be matched to a tab, so nothing is drawn yet. The
    // SEND_BASECONFIG reply settles the tab, and the SEND_CHANGEINFO reply enables the buttons and
    // draws the list.
    if (centre().getActivityCenterInfo().absent()) {
        JsonMsg_postToGameServer(kCentre, MODULE_ACTIVITY_CENTER_FUNCTION::SEND_BASECONFIG);
        return enableTabs(false);
    }
    // The cached state is drawn at once below; the reply to this request then refreshes it.
    JsonMsg_postToGameServer(kCentre, MODULE_ACTIVITY_CENTER_FUNCTION::SEND_CHANGEINFO);
    curSelectedActivityType_ = tabOf(initDisplayListItemID_);
    updateSubFrameButtonsHotInfo();
    updateSubFrameButtons(curSelectedActivityType_);
    updateActivityItemsListView(curSelectedActivityType_);
}

int ActivityCenterView::tabOf(int listItemID) const {
    // A row that the cache cannot place falls back to tab 1, so callers get a tab number in either
    // case.
    const auto tab = centre().getSingleActivityTypeWithListItemID(listItemID);
    return tab ? toInt(*tab) : 1;
}

void ActivityCenterView::enableTabs(bool enabled) {
    for (int tab = 1; tab <= kTabs; ++tab) find<Button>(fmt::format("Button_{}", tab)).setEnabled(enabled);
}

void ActivityCenterView::onSubFrameButtonClicked(int tab) {
    // The held-back row is released only by its own tab; tapping another tab leaves it waiting.
    // Resetting the parameter to 0 makes this happen once, and later taps keep the current choice
    // if the tab has it.
    if (initDisplayListItemViewExtParam_ > 1 && initDisplayListItemViewExtParam_ == tab) {
        initDisplayListItemViewExtParam_ = 0;
        initDisplayListItemID_ = initDisplayListItemIDExtParam_;
        curselectedActivityListItemID_ = initDisplayListItemIDExtParam_;
    }
    updateSubFrameButtons(tab);
    updateActivityItemsListView(tab);
}

void ActivityCenterView::updateSubFrameButtons(int tab) {
    for (int n = 1; n <= kTabs; ++n) {
        auto& button = find<Button>(fmt::format("Button_{}", n));
        button.setSelected(n == tab);
        // The chosen tab lies on top and the others fall off to the right: with tab 2 chosen the
        // orders are 9, 10 and 7.
        button.setLocalZOrder(n == tab ? 10 : 10 - n);
    }
    curSelectedActivityType_ = tab;
}

void ActivityCenterView::updateActivityItemsListView(int tab) {
    const Json entries = tabList(tab);
    // The previous choice survives a refill if this tab still lists it; otherwise the first entry
    // takes over. An empty tab leaves the choice as it was.
    bool known = false;
    for (const Json entry : entries) known = known || entry["ListItemID"] == curselectedActivityListItemID_;
    if (!known && !entries.empty()) curselectedActivityListItemID_ = entries[0]["ListItemID"].asInt();

    // The table and the selection hold raw cell pointers, so both are cleared before the list is
    // filled again.
    activitySingleItemViewTable_.clear();
    curSelectedActivitySingleItemView_ = nullptr;
    int selectedLine = -1;
    auto& list = find<ListView>("ListView_ActivityItems");
    // The fill is told the chosen ID, so the loop below only looks up which cell is already
    // selected and on which line it stands.
    const ActivityListWalk walk =
        ActivityListWalk::fill(list, entries, curselectedActivityListItemID_, listRoom_);
    for (const auto& [cell, line] : walk.cells) {
        activitySingleItemViewTable_[cell->listItemID()] = cell;
        cell->setName(fmt::format("activity_{}", cell->listItemID()));
        cell->onClick(Sound::Click, guarded([this, cell] { select(*cell); }));
        if (cell->isSelected()) {
            curSelectedActivitySingleItemView_ = cell;
            selectedLine = line;
        }
    }
    walk.scrollTo(list, selectedLine);
    if (entries.empty()) {
        // Nothing to choose: the page of another tab's row would mislead.
        find("Panel_ActivityDetailInfo").removeAllChildren();
        return;
    }
    updateActivityDetailInfoPanel(true);
}

void ActivityCenterView::select(ActivitySingleItemView& cell) {
    // A second tap on the chosen cell stops here and sends no further request.
    if (cell.isSelected()) return;
    if (curSelectedActivitySingleItemView_) curSelectedActivitySingleItemView_->setSelected(false);
    cell.setSelected(true);
    curSelectedActivitySingleItemView_ = &cell;
    curselectedActivityListItemID_ = cell.listItemID();
    updateActivityDetailInfoPanel(true);
}

void ActivityCenterView::updateActivityDetailInfoPanel(bool request, std::optional<ModuleID> module,
                                                       std::optional<int> param) {
    // Replies call this with request false and their module, which must match the selected row; a
    // late reply for a row left meanwhile is dropped. Choosing a row calls it with request true.
    const Json row = centre().getSingleActivityInfoWithListItemID(curselectedActivityListItemID_);
    if (row.absent()) return;
    if (module && row["ModuleID"] != *module) return;
    if (param && row["Param"] != *param) return;
    const ActivityKind* kind = activityKindOf(row);
    if (!kind) return;
    if (request) baseAsked_ = false;
    const bool cached = row[kind->cache].present();
    const auto ask = [&](FuncID function) {
        JsonMsg_postToGameServer(kind->module, function, kind->payloadFor(kind->payload, row));
    };
    // CacheFirst draws what is cached and then asks for changes. EveryTime asks for the base on
    // each choice and draws on the reply. AskFirst also waits for the reply, but asks only for
    // changes once something is cached. Requests are tied to the request flag, except for the
    // first base of CacheFirst, so a reply does not set off an endless round of asking and
    // drawing.
    switch (kind->query) {
        case ActivityQuery::CacheFirst:
            if (!cached) {
                // A row that the server never fills would ask again on every change otherwise.
                if (!baseAsked_) ask(kind->base);
                baseAsked_ = true;
                return;
            }
            drawPage(row);
            if (request) ask(kind->change);
            return;
        case ActivityQuery::EveryTime:
            if (request) return ask(kind->base);
            return drawPage(row);
        case ActivityQuery::AskFirst:
            if (request) return ask(cached ? kind->change : kind->base);
            if (cached) drawPage(row);
            return;
    }
}

void ActivityCenterView::drawPage(const Json& row) {
    const ActivityKind& kind = *activityKindOf(row);
    ActivityPage* shown = page();
    // Entries are compared by address, as each lives once in the static table. A page of the same
    // kind is kept and filled again, unless the kind wants a new one each time.
    if (!shown || &shown->kind() != &kind || kind.rebuilt) {
        Node& panel = find("Panel_ActivityDetailInfo");
        panel.removeAllChildren();
        shown = &panel.addChild(make<ActivityPage>(kind));
    }
    if (kind.module == MODULE_ID_ACTIVITY_SINGLECOPY) shown->setExtra(changeInfo_);
    shown->fill(row);
    // Cleared before binding, so the hint is bound to the first suitable page and not again on
    // later redraws.
    if (kind.guide && initDisplayListItemViewExtParam_ == 1) {
        initDisplayListItemViewExtParam_ = 0;
        View_Guide::bindGuideButton(shown->enterButton());
    }
}

void ActivityCenterView::updateActivityAllSingleItemViewHotInfo() {
    for (const auto& [id, cell] : activitySingleItemViewTable_) updateActivitySingleItemViewHotInfo(id);
}

void ActivityCenterView::updateActivitySingleItemViewHotInfo(int listItemID) {
    const auto cell = activitySingleItemViewTable_.find(listItemID);
    // Rows of the other tabs have no cell, so a hot reply about them changes nothing here and
    // shows only on the tab button.
    if (cell == activitySingleItemViewTable_.end()) return;
    const Json row = centre().getSingleActivityInfoWithListItemID(listItemID);
    if (row.present()) cell->second->setHasNew(ActivitySingleItemView::isHot(row));
}

void ActivityCenterView::updateSubFrameButtonsHotInfo() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        bool hot = false;
        // Reads the cached rows and not the cells, because only the open tab has cells.
        for (const Json row : tabList(tab)) hot = hot || ActivitySingleItemView::isHot(row);
        find(fmt::format("Button_{}/Image_HasNew", tab)).setVisible(hot);
    }
}

void ActivityCenterView::onCentreReply(FuncID function, const Json& data) {
    using enum MODULE_ACTIVITY_CENTER_FUNCTION;
    switch (function.as<MODULE_ACTIVITY_CENTER_FUNCTION>()) {
        // Only settles the tab; drawing waits for the change info, which brings the current state
        // of the rows.
        case SEND_BASECONFIG: curSelectedActivityType_ = tabOf(initDisplayListItemID_); return;
        case SEND_CHANGEINFO:
            // Tab 0 means the base configuration has not come yet, so there is no list to draw.
            if (curSelectedActivityType_ == 0) return;
            enableTabs(true);
            updateSubFrameButtons(curSelectedActivityType_);
            return updateActivityItemsListView(curSelectedActivityType_);
        case SEND_SINGLE_CHGINFO:
            if (tabOf(data["ListItemID"].asInt()) == curSelectedActivityType_)
                updateActivityItemsListView(curSelectedActivityType_);
            return;
        case SEND_ALL_HOT_INFO:
            updateActivityAllSingleItemViewHotInfo();
            return updateSubFrameButtonsHotInfo();
        case SEND_SINGLE_HOT_INFO:
            updateActivitySingleItemViewHotInfo(data["ListItemID"].asInt());
            return updateSubFrameButtonsHotInfo();
        default: return;
    }
}

void ActivityCenterView::onIntValueChanged(const SM_IntValueChanged& change) {
    // Only the player's own gold and bound gold matter, as they may pay for an entry; other
    // objects and values are ignored.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_GAMEGOLD &&
        change.getType() != IntValueType::INTVALUE_BINDGAMEGOLD)
        return;
    onBagChanged();
}

void ActivityCenterView::onBagChanged() {
    const Json row = centre().getSingleActivityInfoWithListItemID(curselectedActivityListItemID_);
    // These two kinds show a needed item whose count turns red when the player is short, so a
    // change in holdings must redraw them.
    if (row["ModuleID"] == MODULE_ID_ACTIVITY_YANHUA || row["ModuleID"] == MODULE_ID_ACTIVITY_SINGLEBOSS)
        updateActivityDetailInfoPanel(true);
}
