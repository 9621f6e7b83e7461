/*
 * Shows the wars on offer as a list together with the chosen war's page, all read from the player
 * model's cross-server cache; the replies only tell the page when to read it again. focus() asks
 * for the base config when the cache has none, that reply asks for the changes, and the changes
 * rebuild the list. Choosing a war sends a request, and its page is drawn later, when that war's
 * change message arrives. cells_ and selectedCell_ point into the list built last, so they are
 * renewed together with it.
 */
#include "app/views/bosses/crossService/CrossActivity.h"

#include <fmt/core.h>

#include "app/models/CrossServerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/activities/centre/ActivityKinds.h"
#include "app/views/activities/centre/ActivityPage.h"
#include "app/views/activities/centre/ActivitySingleItemView.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "app/views/stage/OpenScreen.h"
#include "base/Runtime.h"
#include "core/Requests.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Bosses.h"

using enum ModuleID;

namespace {

constexpr ModuleID kList = MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL;
constexpr ModuleID kWars[] = {MODULE_ID_JUMPAREA_FIGHTING, MODULE_ID_JUMPAREA_VLG,
                              MODULE_ID_JUMPAREA_ATTACK_DEFENCE, MODULE_ID_JUMPAREA_DIG_MINE};

CrossServerCache& cross() {
    return MainPlayerModelEx::getInstance().crossServer();
}

bool isWar(const Json& module) {
    for (const ModuleID war : kWars) {
        if (module == war) return true;
    }
    return false;
}

}  // namespace

CrossActivity* CrossActivity::getInstance() {
    return OpenScreen<CrossActivity>::find();
}

// The page is looked up in the panel and not kept in a field, so it cannot go stale when the panel
// is emptied. An empty panel, or a first child of another type, gives null.
ActivityPage* CrossActivity::page() const {
    Node& panel = find("Panel_ActivityDetailInfo");
    return panel.getChildrenCount() ? dynamic_cast<ActivityPage*>(panel.getChildren().front().get())
                                    : nullptr;
}

void CrossActivity::onEnter() {
    BossPage::onEnter();
    OpenScreen<CrossActivity>::opened(*this);
    Node& page = addLayout("csb/crossService/CrossActivity");
    setContentSize(page.getContentSize());
    // Read before the first fill, while the list still has the height from the layout; later fills
    // are given this value.
    listRoom_ = find("ListView_ActivityItems").getContentSize().height;
    using enum CROSS_ACTIVITY_FUNCID;
    // The base config does not draw the list itself; it asks for the changes, whose reply does.
    onReply(kList, FUNC_ID_SEND_BASECONFIG,
            guarded([] { JsonMsg_postToGameServer(kList, FUNC_ID_SEND_CHGINFO); }));
    onReply(kList, FUNC_ID_SEND_CHGINFO, guarded([this] { updateActivityItemsListView(); }));
    onReply(kList, FUNC_ID_SEND_ALL_HOT_INFO, guarded([this] { updateHotPoints(); }));
    // Each handler carries its own war, so a change in a war that is not chosen leaves the page on
    // show alone.
    for (const ModuleID war : kWars) {
        onReply(war, JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO,
                guarded([this, war] { updateActivityDetailInfoPanel(false, war); }));
    }
    // Until this is set, setViewFocus only stores the ids, because the layout's nodes do not exist
    // yet; the call below then uses what was stored.
    built_ = true;
    focus();
}

void CrossActivity::onExit() {
    OpenScreen<CrossActivity>::closed(*this);
    BossPage::onExit();
}

void CrossActivity::setViewFocus(const PageFocus& focus) {
    initDisplayListItemID_ = focus.listItemID;
    curselectedActivityListItemID_ = focus.selectedListItemID;
    if (built_) this->focus();
}

void CrossActivity::focus() {
    using enum CROSS_ACTIVITY_FUNCID;
    if (cross().getCrossActivityBaseInfo().absent())
        return JsonMsg_postToGameServer(kList, FUNC_ID_SEND_BASECONFIG);
    // With the config held, the list is drawn from the cache at once and again when the changes
    // come.
    JsonMsg_postToGameServer(kList, FUNC_ID_SEND_CHGINFO);
    updateActivityItemsListView();
}

void CrossActivity::updateActivityItemsListView() {
    const Json entries = cross().getCrossActivityBaseInfo();
    // The old pointers are dropped before the list is filled again, so none of them is used for a
    // cell of the former list.
    cells_.clear();
    selectedCell_ = nullptr;
    auto& list = find<ListView>("ListView_ActivityItems");
    if (entries.empty()) {
        ActivityListWalk::fill(list, Json::array(), 0, listRoom_);
        return;
    }
    // An id that is not in the list falls back to the first entry: with entries 3 and 5, a stored
    // id of 1 selects 3.
    if (cross().getSingleCrossActivityInfoWithListItemID(curselectedActivityListItemID_).absent())
        curselectedActivityListItemID_ = entries[0]["ListItemID"].asInt();

    int selectedLine = -1;
    const ActivityListWalk walk =
        ActivityListWalk::fill(list, entries, curselectedActivityListItemID_, listRoom_);
    for (const auto& [cell, line] : walk.cells) {
        cells_[cell->listItemID()] = cell;
        cell->setName(fmt::format("war_{}", cell->listItemID()));
        cell->onClick(guarded([this, cell] { select(*cell); }));
        if (cell->isSelected()) {
            selectedCell_ = cell;
            selectedLine = line;
        }
    }
    walk.scrollTo(list, selectedLine);
    updateActivityDetailInfoPanel(true);
}

void CrossActivity::select(ActivitySingleItemView& cell) {
    if (cell.isSelected()) return;
    if (selectedCell_) selectedCell_->setSelected(false);
    cell.setSelected(true);
    selectedCell_ = &cell;
    curselectedActivityListItemID_ = cell.listItemID();
    updateActivityDetailInfoPanel(true);
}

void CrossActivity::updateActivityDetailInfoPanel(bool request, std::optional<ModuleID> module) {
    const Json entry = cross().getSingleCrossActivityInfoWithListItemID(curselectedActivityListItemID_);
    if (entry.absent() || (module && entry["ModuleID"] != *module) || !isWar(entry["ModuleID"])) return;
    const ActivityKind* kind = activityKindOf(entry);
    if (!kind) return;
    // ExtendInfo marks a war whose details are in the cache. With it only the changes are asked
    // for, without it the base config; a call with request set draws nothing either way.
    const bool held = entry["ExtendInfo"].present();
    if (request) {
        const FuncID ask =
            held ? JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO : JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG;
        return JsonMsg_postToGameServer(kind->module, ask);
    }
    if (!held) return;
    ActivityPage* shown = page();
    // Kinds are compared by address. A page of the same kind is filled again in place, while
    // another kind empties the panel first and gets a new page.
    if (!shown || &shown->kind() != kind) {
        Node& panel = find("Panel_ActivityDetailInfo");
        panel.removeAllChildren();
        shown = &panel.addChild(make<ActivityPage>(*kind));
    }
    shown->fill(entry);
}

void CrossActivity::updateHotPoints() {
    for (const auto& [id, cell] : cells_) {
        const Json entry = cross().getSingleCrossActivityInfoWithListItemID(id);
        if (entry.present()) cell->setHasNew(ActivitySingleItemView::isHot(entry));
    }
    CrossFrameView* frame = CrossFrameView::getInstance();
    if (!frame) return;
    // The dot is cleared and then set again at the first hot entry, so it goes out once no entry
    // is hot.
    frame->setTabNewPoint(false);
    for (const Json entry : cross().getCrossActivityBaseInfo()) {
        if (ActivitySingleItemView::isHot(entry)) return frame->setTabNewPoint(true);
    }
}
