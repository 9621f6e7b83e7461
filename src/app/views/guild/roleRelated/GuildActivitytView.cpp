/*
 * Switches one panel between the list of guild activities and the page of a single activity. The
 * cache and the server's replies both go through `takeEntries` into `shown_`, from which
 * `rebuildList` makes the rows and `isShown` decides whether a page may open.
 * `showGuildActivitytView` does the switching: it creates a page through `Features` on first use,
 * tags it with its module number and later finds it again by that tag. Rows carry the same number
 * as their tag, which `redrawRedDots` reads back. A request made before the panel runs waits in
 * `asked_` until the end of `onEnter`.
 */
#include "app/views/guild/roleRelated/GuildActivitytView.h"

#include <algorithm>

#include "app/Features.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleID.h"

namespace {

/// The activity panel's one function.
constexpr FuncID kActivityList = 1;
constexpr const char* kListTitle = "ui_guild_word_02.png";

struct ActivityPage {
    ModuleID module;
    const char* title;
    /// The view that the activity's own area registers.
    const char* view;
    /// Whether the page asks for its data again each time that it is shown again.
    bool refreshes;
};

constexpr ActivityPage kPages[] = {
    {ModuleID::MODULE_ID_GUILD_PROMISEFIGHT, "ui_guild_activity_1.png", "GuildPromiseFightView", false},
    {ModuleID::MODULE_ID_GUILD_BOSS, "ui_guild_activity_2.png", "GuildBossView", false},
    {ModuleID::MODULE_ID_GUILD_BIAOCHE, "ui_guild_activity_3.png", "View_Guild_Biaoche", false},
    {ModuleID::MODULE_ID_GUILD_FARM, "ui_guild_activity_4.png", "GuildFarmView", true},
    {ModuleID::MODULE_ID_GUILD_TREE, "ui_guild_activity_5.png", "GuildTreeView", true},
};

// Null for 0 and for an activity without an entry in the table; callers must check before they use
// the title or view.
const ActivityPage* pageOf(int activity) {
    const auto* found = std::ranges::find_if(
        kPages, [activity](const ActivityPage& page) { return static_cast<int>(page.module) == activity; });
    return found == std::end(kPages) ? nullptr : found;
}

GuildCache& cache() {
    return MainPlayerModelEx::getInstance().guild();
}

}  // namespace

void GuildActivitytView::onEnter() {
    addLayout("csb/FriendRelated/GuildActivitytView.csb");
    bindClick("btn_return", guarded([this] { showGuildActivitytView(0); }));
    // `current_` starts at -1, so this first call counts as a change and sets the title, the
    // return button and the visibility of the list.
    showGuildActivitytView(0);
    redrawRedDots();
    onReply(ModuleID::MODULE_ID_GUILD_ACTIVITY_PANEL, kActivityList, guarded([this](const Json& list) {
                takeEntries(list);
                rebuildList();
                redrawRedDots();
            }));
    // The cached entries let `isShown` accept an activity before the reply comes. The waiting
    // request below therefore has to stay after this line, or it would fall back to the list.
    takeEntries(cache().getGuildActivityListInfo());
    cache().requestGuildActivityListInfo();
    every(5, guarded([this](double) { redrawRedDots(); }));
    // The exchange empties `asked_`, so a waiting request is carried out once.
    if (const std::optional<int> asked = std::exchange(asked_, std::nullopt)) showGuildActivitytView(*asked);
}

void GuildActivitytView::takeEntries(const Json& list) {
    shown_.clear();
    for (const Json entry : list) {
        if (entry["CanShow"].asBool()) shown_.push_back(entry);
    }
}

bool GuildActivitytView::isShown(int activity) const {
    return std::ranges::any_of(shown_,
                               [activity](const Json& entry) { return entry["ModuleID"] == activity; });
}

void GuildActivitytView::showGuildActivitytView(int activity) {
    // The window asks as it adds the panel, which may not have entered yet.
    if (!isRunning()) {
        asked_ = activity;
        return;
    }
    // An activity that is not offered turns into 0 here, before the tag lookup and the comparison
    // with `current_`, so the rest of the method treats it as the list.
    if (activity != 0 && !isShown(activity)) activity = 0;
    Node& content = find("panel_content");
    Node* page = activity == 0 ? nullptr : content.getChildByTag(activity);
    // Taken before a page can be created below. A first visit to the farm gives false and skips
    // the refresh; coming back later gives true and runs "GuildFarmView.refreshActivityView".
    const bool existed = page != nullptr;
    if (activity != current_) {
        find("btn_return").setVisible(activity != 0);
        const ActivityPage* known = pageOf(activity);
        if (!page && known && Features::getInstance().hasView(known->view)) {
            const Ref<Node> created = Features::getInstance().createView(known->view);
            created->setAnchorPoint(Anchor::BottomLeft);
            // The activity number as tag is what `getChildByTag` finds on the next visit; without
            // it a second page would be built.
            content.addChild(created, 0, activity);
            page = created.get();
        }
        find<Sprite>("img_title").setPicture(known ? known->title : kListTitle);
        find("list_activity").setVisible(activity == 0);
        for (const Ref<Node>& child : content.getChildren()) {
            // The list's visibility was set just above, so the loop passes over it by name. For
            // activity 0 `page` is null, which hides the other children.
            if (child->getName() != "list_activity") child->setVisible(child.get() == page);
        }
        current_ = activity;
    }
    if (activity == 0) {
        rebuildList();
        redrawRedDots();
    } else if (const ActivityPage* known = pageOf(activity); existed && known && known->refreshes) {
        Features::getInstance().run(std::string(known->view) + ".refreshActivityView");
    }
}

void GuildActivitytView::rebuildList() {
    auto& list = find<ListView>("list_activity");
    list.removeAllItems();
    list.setScrollBarEnabled(false);
    for (const Json& entry : shown_) {
        const Ref<Node> row = loadLayout("csb/FriendRelated/ActivityInfoCell.csb");
        const int activity = entry["ModuleID"].asInt();
        // `redrawRedDots` turns this tag back into the module whose news it looks up.
        row->setTag(activity);
        setPictureIfKnown(row->find<Sprite>("img_name"),
                          "ui_guild_activity_" + std::to_string(entry["IconID"].asInt()) + ".png");
        row->find<Label>("lab_time").setString(entry["TimeDesc"].asText());
        row->find<Label>("lab_rule").setString(entry["RuleDesc"].asText());
        row->find("btn_go").onClick(guarded([this, activity] { showGuildActivitytView(activity); }));
        list.pushBackItem(row);
    }
}

void GuildActivitytView::redrawRedDots() {
    auto& list = find<ListView>("list_activity");
    for (const Ref<Node>& row : list.getItems()) {
        if (Node* dot = row->seek("img_hasNew_1"))
            dot->setVisible(cache().ShowGuildActivityRedPoint(static_cast<ModuleID>(row->getTag())));
    }
}
