/*
 * Runs the team dungeon window from two kinds of server reply. Opening it asks for the
 * configuration, whose reply builds the tabs, tries to activate the first and then asks for the
 * changing state. Activating a tab checks its gates and redraws the art, cost, drops and story
 * from its record, while a state reply redraws only the cost and the go button. The open window is
 * also recorded per game, so that the static red dot refresh can reach it.
 */
#include "app/views/dungeons/mojie/View_groupCopy.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/GameServerInfo.h"
#include "app/models/Resources.h"
#include "app/views/common/Labels.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/stage/HotPoints.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum GROUPCOPY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_GROUPCOPY;
constexpr Vec2 kDropGap{4, 6};

/// The list that is open now: a newer one takes the place, and an older one that closes later leaves it.
struct OpenGroupCopyList : Object {
    // The weak link does not keep a closed window alive; locking it then gives null.
    Weak<View_groupCopy> list;
};

OpenGroupCopyList& openList() {
    return gameInstance<OpenGroupCopyList>();
}

/// The copy's art is named by its number; anything else names no file.
std::optional<int> wholeIcon(const Json& ico) {
    // The number is tested as a real before it is cut to an integer: 3 gives 3, while 3.5 or a
    // text gives nothing.
    const std::optional<double> value = ico.isNumber() ? ico.toReal() : std::nullopt;
    if (!value || std::floor(*value) != *value) return std::nullopt;
    return ico.toInt();
}

/// The copy of the team the player stands in, or 0 in none or in a team bound to no copy.
int teamCopy() {
    const Model_SNS_Team& team = Model_SNS_Team::getInstance();
    // The group information is tested besides the status, since the next line reads through it.
    if (team.getMyTeamStatus() == Model_SNS_Team::kNoTeam || !team.groupInfo()) return 0;
    return team.groupInfo()->copyID;
}

/// Splits a name into lines of one character, for the tall tabs.
std::string stacked(const std::string& name) {
    std::string lines;
    // The names are UTF-8, so the lead byte tells how many bytes belong together: 1 for ASCII, up
    // to 4 from 0xF0. A name of one ASCII letter and one Chinese character is cut after byte 1 and
    // byte 4, with a line break between. Cutting at every byte would tear the characters apart.
    for (size_t at = 0; at < name.size();) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(name[at]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (!lines.empty()) lines += '\n';
        lines += name.substr(at, length);
        at += length;
    }
    return lines;
}

}  // namespace

View_groupCopy::View_groupCopy()
    : Window({.guides = {"guide_groupCopy"}, .guideViewName = "guide_GroupCopy"}) {
    setName("View_groupCopy");
}

View_groupCopy* View_groupCopy::instance() {
    // The result is null both when no list was ever recorded and when the recorded one has gone,
    // so callers must test it.
    return Runtime::current().game().find<OpenGroupCopyList>() ? openList().list.lock().get() : nullptr;
}

void View_groupCopy::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    Node& layout = addLayout("csb/mojie/View_groupCopy.csb");
    layout.setContentSize(Director::getInstance().getVisibleSize());
    Node& panel = layout.find("panel");
    panel.find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    Node& content = panel.find("panel_content");
    // The content stays hidden until the configuration has arrived and buildTabs() has filled it.
    content.setVisible(false);
    panel.find("btn_close").onClick("sound/113.mp3", guarded([this] { close(); }));
    Node& cell = content.find("ScrollView_1/layout_item");
    // The member takes its reference before the cell leaves the layout; otherwise the removal
    // could destroy the pattern that onRefresh_drops() clones.
    dropTemplate_ = &cell;
    cell.removeFromParent();
    content.find<Sprite>("img_info_bg").useNaturalSize();
    content.find("btn_goto").onClick("sound/104.mp3", guarded(&View_groupCopy::onClick_hitGoto));

    // The reply handler stands before the configuration is requested below, so the answer finds it
    // in place.
    onReply(kModule, &View_groupCopy::onRecv_JsonMsg);
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              // The close request is shared by many panels, so only the one that names this panel
              // counts.
              if (request["panelID"].toInt() == toInt(PanelID::GroupCopyPanel)) close();
          }));
    openList().list = this;
    JsonMsg_postToGameServer(kModule, FUNC_CONFIGINFO);
    HotPoints::getInstance().registerHotPointWidget(PanelID::GroupCopyPanel, *this, &View_groupCopy::hasNew);
}

void View_groupCopy::onClose() {
    HotPoints::getInstance().unregisterHotPointWidget(PanelID::GroupCopyPanel, *this);
    if (openList().list.is(*this)) openList().list = nullptr;
    dropTemplate_ = nullptr;
}

void View_groupCopy::onClick_hitGoto() {
    // The id is 0 until a tab has been activated, and then there is no copy to enter.
    if (goCopyID_ == 0) return;
    JsonMsg_postToGameServer(kModule, FUNC_ENTER_ROOM, Json::object({{"copyid", goCopyID_}}));
}

void View_groupCopy::onRecv_JsonMsg(FuncID function, const Json& reply) {
    switch (function.as<GROUPCOPY_FUNCID>()) {
        case FUNC_CONFIGINFO:
            // Only the first configuration is taken. buildTabs() adds tabs without removing old
            // ones, so a second run would double them.
            if (infoBase_.present() || !reply.isTable()) return;
            infoBase_ = reply;
            buildTabs();
            return;
        case FUNC_CHG_INFO:
            if (!reply.isTable()) return;
            // Each state reply replaces the former one whole; nothing is merged.
            infoChange_ = reply;
            onRefresh_copyChangeInfo();
            hasNew();
            return;
        default: return;
    }
}

void View_groupCopy::buildTabs() {
    Node& tabs = find("panel_content/tab");
    // The layout is loaded once and cloned for each tab.
    const Ref<Node> tabTemplate = loadLayout("csb/common/Widget_ViewTab_3.csb");
    int index = 0;
    for (const Json record : infoBase_) {
        // Tab numbers start at 1 while the records start at 0, so tab_1 belongs to entry 0.
        // setActiveTab() relies on this.
        const int at = ++index;
        Node& tab = tabs.addChild(tabTemplate->clone());
        tab.setName(fmt::format("tab_{}", at));
        tab.setTag(at);
        tab.find("img_unsel").setVisible(true);
        tab.find("img_sel").setVisible(false);
        for (const char* look : {"img_unsel/title", "img_sel/title"})
            tab.find<Label>(look).setString(stacked(record["name"].asText()));
        // Tabs are placed downwards from the top edge: with a step of 130 and a container 650
        // high, the first stands at 520 and the second at 390.
        tab.setPosition({0, tabs.getContentSize().height - static_cast<float>(at) * kTabStep});
        tab.onClick("sound/112.mp3", guarded([this, at] { setActiveTab(at); }));
    }
    // The first tab must pass its gates like the others. If it does not, a tip appears and
    // curTabIndex_ stays 0, which is why the refreshes that later replies trigger test the index.
    setActiveTab(1);
    find("panel_content").setVisible(true);
    hasNew();
    JsonMsg_postToGameServer(kModule, FUNC_CHG_INFO);
}

void View_groupCopy::setActiveTab(int index) {
    const Json record = infoBase_[index - 1];
    // An index that leads to no record leaves the active tab as it is.
    if (index < 1 || !record.isObject()) return;
    // Days below 1 count as the first day, so a copy with a start day of 1 is already open then.
    const int openDays = std::max(GameServerInfo::getInstance().openDays, 1);
    if (openDays < record["startday"].asInt())
        return showTip(fmt::format("开服第{}天开启", record["startday"].asInt()));
    // The needed level itself is enough: a copy for level 60 opens at 60 and not at 59.
    if (record["needlv"].asInt() > MainPlayerModel::getInstance().getLevel())
        return showTip(fmt::format("{}级开启", record["needlv"].asInt()));

    Node& tabs = find("panel_content/tab");
    const int count = static_cast<int>(infoBase_.size());
    for (int at = 1; at <= count; ++at) {
        Node* tab = tabs.getChildByName(fmt::format("tab_{}", at));
        if (!tab) continue;
        const bool active = at == index;
        tab->find("img_sel").setVisible(active);
        tab->find("img_unsel").setVisible(!active);
        // The active tab takes no touches, so tapping it again does not rebuild the page.
        tab->setTouchEnabled(!active);
        // The active tab lies on top and the others fall off downwards. With four tabs and the
        // first active, the orders are 5, 2, 1 and 0.
        tab->setLocalZOrder(active ? count + 1 : count - at);
    }
    // The index is set before the refresh because activeRecord() reads it.
    curTabIndex_ = index;
    onRefresh_tab();
}

Json View_groupCopy::getChangeInfo(int copyid) const {
    return infoChange_.findBy("id", copyid);
}

void View_groupCopy::onRefresh_tab() {
    const Json record = activeRecord();
    goCopyID_ = record["copyid"].asInt();
    // The dot depends on the shown copy, so it is worked out again on each tab change.
    hasNew();
    Node& content = find("panel_content");
    auto& art = content.find<Sprite>("img_info_bg");
    const std::optional<int> icon = wholeIcon(record["ico"]);
    const std::string picture =
        icon ? fmt::format("image/textures/ui_crevice/ui_crevice_bg_{}.png", *icon) : std::string();
    // The art needs both a whole number and a picture in the theme. Otherwise the sprite is
    // hidden, so the former tab's art does not stay visible.
    art.setVisible(icon && Theme::getInstance().hasPicture(picture));
    if (art.isVisible()) art.setPicture(picture);
    content.find<Label>("lab_CopyTips")
        .setString(fmt::format("副本只能组队方式进入，队伍最少{}人，最多{}人!", record["MinNum"].asInt(),
                               record["MaxNum"].asInt()));
    onRefresh_copyChangeInfo();
    onRefresh_drops(record);
    onRefresh_desc(record);
}

void View_groupCopy::onRefresh_copyChangeInfo() {
    // A state reply can arrive while no tab is active, and activeRecord() would then look up entry
    // -1.
    if (curTabIndex_ < 1 || curTabIndex_ > static_cast<int>(infoBase_.size())) return;
    const Json record = activeRecord();
    Node& content = find("panel_content");
    const int itemID = record["NeedItemID"].asInt();
    const int need = record["NeedItemNum"].asInt();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    auto& icon = content.find<Sprite>("imgCostIcon");
    // The picture number is padded to four digits: 57 gives itm0057.png. An unknown item gets no
    // picture and a hidden icon.
    icon.setPicture(item ? fmt::format("itm{:04}.png", item->getPicID()) : "");
    icon.setVisible(item != nullptr);
    const int64_t owned = player_getResCount(itemID);
    // Owning exactly the needed number is enough. The stock only sets the colours; it does not
    // enter into whether the button is enabled.
    const Color stock = owned >= need ? TextColor::cl_green : TextColor::cl_red;
    auto& cost = content.find<Label>("txtCostNum");
    cost.setString(fmt::format("X {}", need));
    cost.setColor(stock);
    const std::string name = item ? item->getName() : "";
    Label_setColorString(content.find<Label>("txtOwnItemNum"),
                         {{"(剩余" + name + "：", TextColor::cl_little_yellow},
                          {std::to_string(owned), stock},
                          {")", TextColor::cl_little_yellow}});

    const Json state = getChangeInfo(record["copyid"].asInt());
    const int bound = teamCopy();
    // A team bound to a copy may go only to that one: bound to copy 3, the button is off on the
    // tab of copy 2 even with status 1. With no bound copy the status alone decides.
    const bool open = state["status"].asInt() == 1 && (bound == 0 || bound == state["id"].asInt());
    content.find<Button>("btn_goto").setEnabled(open);
}

void View_groupCopy::onRefresh_drops(const Json& record) {
    auto& drops = find<ScrollView>("panel_content/ScrollView_1");
    // The pattern cell was taken out of the layout on opening, so clearing the container does not
    // touch it.
    drops.getInnerContainer().removeAllChildren();
    for (const Json drop : record["dropitems"]) {
        Node& cell = drops.addChild(dropTemplate_->clone());
        const int itemID = drop["ItemID"].asInt();
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
        if (!item) continue;
        const Ref<Widget_ItemIcon> icon = Widget_ItemIcon::quickCreateEquipIcon(
            item, IconOverrides{.quality = drop["QualityLv"].asInt(), .icon = kFromItem});
        icon->setPosition({cell.getContentSize().width / 2, cell.getContentSize().height / 2});
        // The icon is scaled to the cell's width: a cell of 80 and an icon of 100 give 0.8.
        icon->setScale(cell.getContentSize().width / Widget_ItemIcon_ContentSize.width);
        cell.addChild(icon);
        // The handler holds only the item's number, nothing of the window or the record.
        cell.onClick(Sound::Click, unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID); }));
    }
    // The grid is laid out once, after all the cells are in.
    drops.arrangeInGrid(kDropsPerRow, kDropGap);
    drops.scrollToTop();
}

void View_groupCopy::onRefresh_desc(const Json& record) {
    Node& place = find("panel_content/panel_des");
    auto& list = place.find<ListView>("list_des");
    // The old text goes first, so a copy without a description shows an empty list and not the
    // former tab's story.
    list.removeAllItems();
    if (record["desc"].present()) {
        list.pushBackItem(HTMLLabel::create(record["desc"].asText(), {list.getContentSize().width, 0},
                                            WordFonts::defaultMiddleSize));
    }
    list.refreshView();
    list.scrollToTop();
}

void View_groupCopy::showGoDot(int teamCopy) {
    if (curTabIndex_ < 1 || curTabIndex_ > static_cast<int>(infoBase_.size())) return;
    game_setHasNewWidget(find("panel_content/btn_goto"),
                         teamCopy != 0 && teamCopy == activeRecord()["copyid"].asInt());
}

bool View_groupCopy::hasNew() {
    // This is both the registered hot point check and a direct call after refreshes; lighting or
    // clearing the dot is its side effect.
    const int copy = Model_SNS_Team::getInstance().hasNew_JoinGroupCopyTeam(false);
    if (View_groupCopy* list = instance()) list->showGoDot(copy);
    return false;
}
