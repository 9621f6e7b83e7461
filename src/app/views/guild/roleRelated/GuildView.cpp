/*
 * Hosts the guild's pages in one tab frame and keeps the offered tabs in step with the player's
 * guild, power and the warehouse switch. An entry number is turned into a tab with a selection and
 * an extra, and these are kept in members so that each later refresh can repeat them. Server
 * messages lead to refreshView and from there to switchTo, which offers the tabs anew and makes
 * the frame report the shown tab to onTabShown, or refreshes the page itself if the tab stays. The
 * flag switching_ separates such changes from the player's own taps.
 */
#include "app/views/guild/roleRelated/GuildView.h"

#include <algorithm>

#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/guild/roleRelated/GuildActivitytView.h"
#include "app/views/guild/roleRelated/GuildListView.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildStorageView.h"
#include "app/views/guild/roleRelated/GuildStoreView.h"
#include "app/views/guild/roleRelated/MemberApplyView.h"
#include "app/views/guild/roleRelated/MemberListView.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/Audio.h"
#include "protocol/FrameID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Guild.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Player.h"

using enum GuildOpCode;

namespace {

constexpr Size kContentSize{864, 509};
/// The step between tabs, from the top.
constexpr float kTabStep = 77;
/// The goods stand in the content area beside the tabs' pages, under a tag that no tab has.
constexpr const char* kStorageName = "guild_storeage_view";
constexpr int kStorageTag = 100;

// Where the window starts: the tab, the module to select among the activities (0 for none), and an
// extra that showGoodsIfAsked compares with 1.
struct Entry {
    int tab;
    int selection = 0;
    std::optional<int> extra;
};

Entry entryOf(std::optional<int> frame) {
    using enum RelateFrameID;
    const auto activity = [](ModuleID module) { return static_cast<int>(module); };
    // No frame counts as 0, and a number without a case of its own opens the members tab.
    switch (static_cast<RelateFrameID>(frame.value_or(0))) {
        case MemberApplyID: return {GuildView::kRequestsTab};
        case GuildListID: return {GuildView::kListTab};
        case GuildWareHouse: return {GuildView::kStoreTab};
        // Selects the same module as GuildBossID; the extra 1 is what makes showGoodsIfAsked put
        // the goods over the activities.
        case GuildWareHouse_old:
            return {GuildView::kActivitiesTab, activity(ModuleID::MODULE_ID_GUILD_BOSS), 1};
        case GuildPromiseFight:
            return {GuildView::kActivitiesTab, activity(ModuleID::MODULE_ID_GUILD_PROMISEFIGHT)};
        case GuildBossID: return {GuildView::kActivitiesTab, activity(ModuleID::MODULE_ID_GUILD_BOSS)};
        case GuildBiaocheID: return {GuildView::kActivitiesTab, activity(ModuleID::MODULE_ID_GUILD_BIAOCHE)};
        case GuildFarm: return {GuildView::kActivitiesTab, activity(ModuleID::MODULE_ID_GUILD_FARM)};
        case GuildTree: return {GuildView::kActivitiesTab, activity(ModuleID::MODULE_ID_GUILD_TREE)};
        default: return {GuildView::kMembersTab};
    }
}

bool storeOpen() {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_GUILD_STORE);
}

std::vector<int> offeredTabs() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return GuildView::tabsFor(!player.getGuildName().empty(), isGuildManager(player.getPowerLv()),
                              storeOpen());
}

template <class Page>
Page* pageOf(const Widget_CommonTabViewBackground& frame, int tab) {
    // Null when the tab has no page yet or its page is of another type, so callers test the result
    // before use.
    return dynamic_cast<Page*>(frame.getTabContent(tab));
}

}  // namespace

void GuildView::open(std::optional<int> entry) {
    // Only the direct warehouse entry is refused while the switch is off; other entries, and no
    // entry, still open the window.
    if (entry == static_cast<int>(RelateFrameID::GuildWareHouse) && !storeOpen())
        return showTip("行会仓库功能未开");
    UIRootView::addFriendView(make<GuildView>(entry));
}

GuildView* GuildView::getInstance() {
    return OpenScreen<GuildView>::find();
}

std::vector<int> GuildView::tabsFor(bool inGuild, bool manager, bool storeOpen) {
    if (!inGuild) return {kListTab, kActivitiesTab};
    // The order here is the order from the top. A plain member with the warehouse closed gets
    // members, activities and list, that is 2, 5, 1; a manager with it open gets all five.
    std::vector<int> tabs{kMembersTab, kRequestsTab, kStoreTab, kActivitiesTab, kListTab};
    if (!storeOpen) std::erase(tabs, kStoreTab);
    if (!manager) std::erase(tabs, kRequestsTab);
    return tabs;
}

GuildView::GuildView(std::optional<int> entry) : entry_(entry) {}

void GuildView::onOpen() {
    // Pairs with closed in onClose; getInstance looks the window up through the same OpenScreen.
    OpenScreen<GuildView>::opened(*this);
    Audio::getInstance().playEffect("sound/CS6.mp3");
    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame_->setTitle("ui_guild_title.png");
    frame_->setTabPadding(kTabStep);
    // All five pages are described here whatever the player may see; showTabs below picks those on
    // offer. The handlers only build a page when the frame calls them.
    frame_->reloadTabInfo({
        {.id = kMembersTab,
         .title = "成 员",
         .createHandler = [] { return Ref<Node>(make<MemberListView>()); }},
        {.id = kRequestsTab,
         .title = "申 请",
         .createHandler = [] { return Ref<Node>(make<MemberApplyView>()); }},
        {.id = kStoreTab,
         .title = "仓 库",
         .createHandler = [] { return Ref<Node>(make<GuildStoreView>()); }},
        {.id = kActivitiesTab,
         .title = "活 动",
         .createHandler = [] { return Ref<Node>(make<GuildActivitytView>()); }},
        {.id = kListTab,
         .title = "行会列表",
         .createHandler = [] { return Ref<Node>(make<GuildListView>()); }},
    });
    frame_->setActiveTabContentHandler(guarded(&GuildView::onTabShown));
    const Entry entry = entryOf(entry_);
    // Stored before the frame joins the scene, because the first refreshTab reads both to choose
    // the activity or the goods.
    selection_ = entry.selection;
    extra_ = entry.extra;
    frame_->showTabs(offeredTabs());
    frame_->setFirstTabID(entry.tab);
    // The frame may show its first tab while it is being added. Without the flag onTabShown would
    // take that for a tap and wipe the entry's selection and extra.
    switching_ = true;
    addChild(frame_);
    switching_ = false;

    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &GuildView::onGuildOp);
    onNet<SM_PlayerGuildInfo>(NetMsgID::SM_PLAYER_GUILD_INFO, &GuildView::onGuildInfo);
    onNet(NetMsgID::SM_LEAVE_GUILD, guarded(&GuildView::refreshView));
    onNet<SM_StrValueChanged>(NetMsgID::SM_STRVALUE_CHANGED, &GuildView::onStrValue);
    constexpr ModuleID kCart = ModuleID::MODULE_ID_GUILD_BIAOCHE;
    onReply(kCart, GUILD_BIAOCHE_FUNCID::FUNC_ID_HOT_INFO, guarded(&GuildView::updateRedDots));
    onReply(kCart, GUILD_BIAOCHE_FUNCID::FUNC_SEND_LEFTTIME, guarded([this](const Json& reply) {
                // An answer without content changes nothing.
                if (reply.present()) refreshView();
            }));
    onReply(ModuleID::MODULE_ID_GUILD_STORE, GUILD_STORE_FUNCID::FUNC_CHANGE_INFO,
            guarded(&GuildView::updateRedDots));
    JsonMsg_postToGameServer(kCart, GUILD_BIAOCHE_FUNCID::FUNC_ID_HOT_INFO);
    JsonMsg_postToGameServer(kCart, GUILD_BIAOCHE_FUNCID::FUNC_SEND_LEFTTIME);
    // Repeats besides the messages, so the dots also catch up with changes in the guild cache that
    // no handler here reports.
    every(5, guarded([this](double) { updateRedDots(); }));
    updateRedDots();
}

void GuildView::onClose() {
    OpenScreen<GuildView>::closed(*this);
}

void GuildView::refreshView() {
    // Passes the kept selection and extra back in, so a refresh leads to the same activity or
    // goods as before.
    if (currentTab_ != 0) switchTo(currentTab_, selection_, extra_);
}

void GuildView::switchTo(int tab, int selection, std::optional<int> extra) {
    extra_ = extra;
    selection_ = selection;
    const std::vector<int> tabs = offeredTabs();
    // A tab that is no longer offered gives way to the first one. A player on the members tab who
    // loses his guild is offered 1 and 5, and so lands on the guild list.
    if (std::ranges::find(tabs, tab) == tabs.end()) tab = tabs.front();
    // Must be taken before showTabs, which can run onTabShown and so change currentTab_.
    const bool same = tab == currentTab_;
    switching_ = true;
    // Offering another set may move the choice by itself; it then lands on the first tab of the set.
    frame_->showTabs(tabs);
    // The page should be refreshed once. A change of tab does it through onTabShown, whether
    // setActiveTab or showTabs caused it; only when the tab was current already and stays active
    // does nothing fire, and refreshTab is called by hand. In the case of the lost guild, showTabs
    // has already moved to tab 1, same is false, and no second refresh follows.
    if (frame_->getActiveTab() != tab) {
        frame_->setActiveTab(tab);
    } else if (same) {
        refreshTab(tab);
    }
    switching_ = false;
}

// A tap on a tab starts it afresh, without the entry's selection.
void GuildView::onTabShown(int tab, int) {
    if (!switching_) {
        // After a tap on the activities tab selection_ is 0, so showGoodsIfAsked no longer asks
        // for the goods, even if the window was opened at them.
        selection_ = 0;
        extra_.reset();
    }
    currentTab_ = tab;
    refreshTab(tab);
}

void GuildView::refreshTab(int tab) {
    const std::string& guild = MainPlayerModel::getInstance().getGuildName();
    // The list is reloaded with or without a guild; an empty name tells it that the player has
    // none.
    if (tab == kListTab) {
        if (auto* list = pageOf<GuildListView>(*frame_, kListTab)) list->reloadView(guild);
    }
    // Without a guild there is no version to query, and the activities page is not given the
    // selection.
    if (guild.empty()) return showGoodsIfAsked(tab);
    if (tab == kActivitiesTab) {
        if (auto* activities = pageOf<GuildActivitytView>(*frame_, kActivitiesTab))
            activities->showGuildActivitytView(selection_);
    }
    // Sent on every refresh inside a guild, whichever tab shows. A refresh made in answer to a
    // result therefore causes another result, which is why onGuildOp is choosy about what it
    // refreshes for.
    sendGuildOp(GOP_GET_VERSION_INFO);
    showGoodsIfAsked(tab);
}

// Kept after the guild checks: an entry at the goods brings them back at every refresh.
void GuildView::showGoodsIfAsked(int tab) {
    if (tab == kActivitiesTab && selection_ == static_cast<int>(ModuleID::MODULE_ID_GUILD_BOSS) &&
        extra_ == 1) {
        closeGuildStorageView();
        showGuildStorageView();
    }
}

void GuildView::showGuildStorageView() {
    Node& content = frame_->content();
    // Looked up by name in the content area, so later calls show the same view again instead of
    // building another.
    Node* goods = content.getChildByName(kStorageName);
    if (!goods) {
        const auto created = make<GuildStorageView>();
        created->setName(kStorageName);
        created->setTag(kStorageTag);
        content.addChild(created);
        goods = created.get();
    }
    goods->setVisible(true);
    // The activities page may not have been built yet, and then there is nothing to hide.
    if (Node* activities = frame_->getTabContent(kActivitiesTab)) activities->setVisible(false);
}

void GuildView::closeGuildStorageView() {
    // Only hides the goods; the view stays a child of the content area for the next showing.
    if (Node* goods = frame_->content().getChildByName(kStorageName)) goods->setVisible(false);
    if (Node* activities = frame_->getTabContent(kActivitiesTab)) activities->setVisible(true);
}

void GuildView::onGuildOp(const SM_GuildOpResult& result) {
    // After a failed list nothing asks again, or the version query would ask for it for ever.
    const bool listed = result.getOpID() == GOP_GET_MEMBER && result.getRes() != GuildOpResCode::RES_FAILED;
    if (result.getOpID() == GOP_REQ_DISBAND || listed) refreshView();
    updateRedDots();
}

void GuildView::onGuildInfo(const SM_PlayerGuildInfo& info) {
    // The version held by the player goes along with the request for members. An empty name means
    // no guild, so only the window is refreshed.
    if (!info.getGuildName().empty())
        sendGuildOp(GOP_GET_MEMBER, {}, MainPlayerModel::getInstance().getGuildMemberInfoVersion());
    refreshView();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_GUILD_BIAOCHE, GUILD_BIAOCHE_FUNCID::FUNC_ID_HOT_INFO);
}

void GuildView::onStrValue(const SM_StrValueChanged& change) {
    // Names of other objects and other kinds of text arrive by the same message and are passed
    // over.
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == StrValueChangeType::STRVALUE_GUILDNAME)
        refreshView();
}

void GuildView::updateRedDots() {
    const GuildCache& guild = MainPlayerModelEx::getInstance().guild();
    // The dots are read from the guild cache on each call, and a tab that the frame does not
    // return is skipped.
    if (TabButton* tab = frame_->getTab(kRequestsTab))
        tab->setRedPointVisible(guild.ShowGuildRecruitViewRedPoint());
    if (TabButton* tab = frame_->getTab(kActivitiesTab))
        tab->setRedPointVisible(guild.ShowGuildActivityRedPoint());
}
