/*
 * Draws the window of ticketed maps from the configuration in the dungeon cache, the server's list
 * of map changes and one drop log per map. onOpen wires the controls, chooses a map and asks for
 * whatever is not at hand; replies and tab clicks then lead to drawMap, which draws the tabs and
 * either the open or the locked page. The choice is kept in mapIdx_, a position counted from 1, so
 * array lookups by it subtract 1. A log is asked for when its map is chosen, matched to its reply
 * by order, and kept as a list that is hidden while another map is chosen.
 */
#include "app/views/dungeons/HideMap/HideMapView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/DungeonCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "base/Text.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum HIDEMAP_FUNC_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_HIDE_MAP;
constexpr float kTextSize = 16;
/// The drop log's lines stand in from their pane's border as far as the rules beside them do.
constexpr float kLogInsetX = 12;
constexpr float kLogInsetY = 8;

int owned(int itemID) {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(itemID);
}

Color countColor(bool enough) {
    return enough ? TextColor::cl_green : TextColor::cl_red;
}

}  // namespace

// Absent until the configuration has reached the cache, so onOpen and the base info reply test it
// before they draw.
Json HideMapView::maps() {
    return MainPlayerModelEx::getInstance().dungeons().getHideMapConfig();
}

// One map whose tickets are held in full is enough: with 3 needed, holding 2 does not count and
// holding 3 does. Level and server status play no part, so a true result does not mean that the
// map can be entered.
bool HideMapView::checkCanShowHideMap() {
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_HIDEMAP)) return false;
    for (const Json map : maps()) {
        if (owned(map["needitemid"].asInt()) >= map["neednum"].asInt()) return true;
    }
    return false;
}

// Position 1 reads element 0. Callers test the result for absence before they draw from it or ask
// for a log.
Json HideMapView::selected() const {
    return maps()[mapIdx_ - 1];
}

// A requested position above 0 is taken as it is. Otherwise the first map in configuration order
// wins whose level and tickets are both met, with map 1 as the fallback. At level 45, with tickets
// for maps 2 and 3 that need levels 40 and 50, map 1 fails on tickets and map 2 is chosen.
void HideMapView::chooseFirst() {
    if (requested_ && *requested_ > 0) {
        mapIdx_ = *requested_;
        return;
    }
    mapIdx_ = 1;
    const int level = MainPlayerModel::getInstance().getLevel();
    int position = 0;
    for (const Json map : maps()) {
        ++position;
        if (map["needlv"].asInt() <= level && map["neednum"].asInt() <= owned(map["needitemid"].asInt())) {
            mapIdx_ = position;
            return;
        }
    }
}

void HideMapView::onOpen() {
    addLayout("csb/HideMap/HideMapView.csb");
    find("Panel_GameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    find("Button_Challenge")
        .onClick(Sound::Click, guarded([this] {
                     JsonMsg_postToGameServer(kModule, FUN_ENTER_MAP, Json::object({{"idx", mapIdx_}}));
                 }));
    Node& tab = find("layout_tab");
    // The reference is taken before the removal below, so the node outlives its place in the
    // layout and drawTabs can clone it.
    tabTemplate_ = &tab;
    tab.removeFromParent();
    chooseFirst();

    // The handler is in place before the first request goes out.
    onReply(kModule, &HideMapView::onRecvJsonMsg);
    for (const LocalMsgID bag :
         {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE}) {
        onLocal(bag, guarded([this] {
                    // Only the ticket figures are redrawn, and only while the unlocked page shows,
                    // because showTickets writes to that page's labels.
                    if (selected().present() && find("node_unlock").isVisible()) showTickets(selected());
                }));
    }
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    // The configuration is asked for only when the cache lacks it, while the changes are asked for
    // at every opening. Without a configuration there is nothing to draw yet, so drawing is left
    // to the replies.
    if (maps().absent()) return JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    drawMap();
    askOrShowLog();
}

// Base info and changes may arrive in either order: drawMap returns early while the configuration
// is absent, and each of the two replies tries it again.
void HideMapView::onRecvJsonMsg(FuncID function, const Json& reply) {
    switch (function.as<HIDEMAP_FUNC_ID>()) {
        case FUN_BASE_INFO:
            if (maps().present()) drawMap();
            return;
        case FUN_CHG_INFO:
            changes_ = reply;
            drawMap();
            return;
        case FUN_QUERY_DROPLOG: {
            // Each reply belongs to the map it was asked for, whatever is chosen now.
            if (askedLogs_.empty()) return;
            // The front entry is the oldest request. If maps 2 and 3 were asked for in that order,
            // the first reply is filed under 2 even when 3 is chosen by now, and is shown only
            // once 2 is chosen again.
            const int position = askedLogs_.front();
            askedLogs_.pop_front();
            // A reply that is not an array is stored as an empty log, so the map counts as
            // answered and is not asked for again.
            if (!logs_.contains(position)) logs_[position] = reply.isArray() ? reply : Json::array();
            if (position == mapIdx_) showLog();
            return;
        }
        default: return;
    }
}

// A log already held is shown at once, and one still on its way is left alone, so clicking away
// and back sends no second request.
void HideMapView::askOrShowLog() {
    if (logs_.contains(mapIdx_)) return showLog();
    if (std::ranges::find(askedLogs_, mapIdx_) != askedLogs_.end()) return;
    const Json map = selected();
    if (map.absent()) return;
    // Replies are matched by order alone, so each entry pushed here must go with exactly one
    // request.
    askedLogs_.push_back(mapIdx_);
    JsonMsg_postToGameServer(kModule, FUN_QUERY_DROPLOG, Json::object({{"idx", map["idx"]}}));
}

void HideMapView::drawMap() {
    const Json map = selected();
    if (map.absent()) return;
    drawTabs();
    const int idx = map["idx"].asInt();
    if (auto* background = tryFind<Sprite>("Image_bg")) {
        // The pictures follow the record's own idx, not the position of its tab.
        background->setPicture(fmt::format("image/textures/secret/ui_secret_bg_0{}.png", idx));
        background->useNaturalSize();
    }
    if (auto* title = tryFind<Sprite>("Image_name")) {
        title->setPicture(fmt::format("ui_secret_word_0{}.png", idx));
        title->useNaturalSize();
    }
    // The change list is read by the same position as the configuration, so both must keep the
    // same order.
    const Json change = changes_["datalist"][mapIdx_ - 1];
    // Both gates must hold. At level 45, a map that needs level 50 goes to the locked page even
    // when its status is 1.
    const bool open =
        change["status"].asInt() == 1 && map["needlv"].asInt() <= MainPlayerModel::getInstance().getLevel();
    find("node_unlock").setVisible(open);
    find("node_lock").setVisible(!open);
    if (open) {
        drawUnlocked(map);
    } else {
        drawLocked(map);
    }
}

void HideMapView::drawTabs() {
    auto& tabs = find<ListView>("ListView_TabCell");
    // The tabs are cloned on the first draw only; later calls just switch their looks below.
    if (tabs.getItemCount() == 0) {
        int position = 0;
        for (const Json map : maps()) {
            const int at = ++position;
            Node& tab = tabs.pushBackItem(tabTemplate_->clone());
            tab.setName(fmt::format("tab_{}", at));
            tab.setTag(map["idx"].asInt());
            for (const char* look : {"seled", "unsel"})
                tab.find<Label>(fmt::format("{}/title", look)).setString(map["name"].asText());
            tab.onClick("sound/113.mp3", guarded([this, at] {
                            // A click on the chosen tab changes nothing, so the page and its rich
                            // text are not rebuilt.
                            if (at == mapIdx_) return;
                            mapIdx_ = at;
                            drawMap();
                            askOrShowLog();
                        }));
        }
        tabs.refreshView();
    }
    int position = 0;
    // Items come in the order in which they were pushed, so counting them gives the same positions
    // as the click handlers hold.
    for (const Ref<Node>& tab : tabs.getItems()) {
        ++position;
        tab->find("seled").setVisible(position == mapIdx_);
        tab->find("unsel").setVisible(position != mapIdx_);
    }
}

// Kept apart from drawUnlocked so that bag events can refresh the figures without rebuilding the
// rules text.
void HideMapView::showTickets(const Json& map) {
    Node& page = find("node_unlock");
    const int ticket = map["needitemid"].asInt();
    const int held = owned(ticket);
    const int needed = map["neednum"].asInt();
    auto& cost = page.find<Label>("lab_cost");
    cost.setString(fmt::format("x{}", needed));
    // The cost turns green only when the tickets held cover it, the count below as soon as there
    // is one. With 3 needed and 1 held, x3 is red and the 1 is green.
    cost.setColor(countColor(held >= needed));
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(ticket);
    Label_setColorString(page.find<Label>("lab_myCnt"),
                         {{"(", GameColorDefine::Color_6},
                          {item ? item->getName() : "", EquipColor(item ? item->getQuality() : 0)},
                          {"剩余数量：", GameColorDefine::Color_6},
                          {std::to_string(held), countColor(held > 0)},
                          {")", GameColorDefine::Color_6}});
}

void HideMapView::drawUnlocked(const Json& map) {
    Node& page = find("node_unlock");
    auto& place = page.find<Label>("lab_desc");
    // The label from the layout serves only as a placeholder: it is emptied, and lends its width,
    // position and parent to the rich text.
    place.setString("");
    // This runs on every redraw of an open map, so the former rich text is found by name and
    // removed, or the texts would pile up.
    if (Node* old = place.getParent()->getChildByName("rich_desc")) old->removeFromParent();
    const Ref<HTMLLabel> rules =
        HTMLLabel::create(map["ruledesp"].asText(), {place.getContentSize().width, 0}, kTextSize);
    rules->setName("rich_desc");
    rules->setAnchorPoint({0, 1});
    rules->setPosition(place.getPosition());
    place.getParent()->addChild(rules);

    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(map["needitemid"].asInt());
    // The picture number is padded to four digits, so 57 gives itm0057.png.
    page.find<Sprite>("img_icon").setPicture(item ? fmt::format("itm{:04}.png", item->getPicID()) : "");
    const double rate = map["droprate"].asReal();
    page.find("Image_Rate").setVisible(rate > 0);
    if (rate > 0) page.find<AtlasLabel>("AtlasLabel_Rate").setString(numberToText(rate));
    showTickets(map);
}

void HideMapView::drawLocked(const Json& map) {
    Node& page = find("node_lock");
    const int ticket = map["needitemid"].asInt();
    const int held = owned(ticket);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(ticket);
    page.find<Sprite>("img_icon").setPicture(item ? fmt::format("itm{:04}.png", item->getPicID()) : "");
    auto& count = page.find<Label>("lab_myCnt");
    count.setString(std::to_string(held));
    count.setColor(countColor(held > 0));
    const int needlv = map["needlv"].asInt();
    Label_setColorString(page.find<Label>("lab_limit"), {{"需要世界等级达到：", GameColorDefine::Color_6},
                                                         {std::to_string(needlv), TextColor::cl_green},
                                                         {"级才能开放", GameColorDefine::Color_6}});
    // A map can be locked by its status alone, with the level already met. Needing 40 at level 55
    // then gives 0 instead of -15, while needing 60 gives 5.
    const int shortfall = std::max(0, needlv - MainPlayerModel::getInstance().getLevel());
    Label_setColorString(page.find<Label>("lab_myLimit"), {{"您离开放等级还差", GameColorDefine::Color_6},
                                                           {std::to_string(shortfall), TextColor::cl_red},
                                                           {"级，再接再厉", GameColorDefine::Color_6}});
    std::vector<ColoredText> world{{map["name"].asText(), GameColorDefine::Color_6}};
    const Json change = changes_["datalist"][mapIdx_ - 1];
    // Until the changes have arrived the line carries just the map's name, with no claim about its
    // status. Status 1 on this page means that only the level still bars the way.
    if (change.present()) {
        if (change["status"].asInt() == 1) {
            world.push_back({"已开放！", TextColor::cl_green});
        } else {
            world.push_back({"暂未开放！", TextColor::cl_red});
            world.push_back({"(敬请期待)", GameColorDefine::Color_6});
        }
    }
    Label_setColorString(page.find<Label>("lab_worldLimit"), world);
}

void HideMapView::showLog() {
    Node& record = find("Panel_Record");
    // Each map's list is built once, when its log is first shown. With no log held yet, only the
    // visibility of the other lists is settled.
    if (!logLists_.contains(mapIdx_) && logs_.contains(mapIdx_)) {
        const Size pane = record.getContentSize();
        // The inset is taken off on both sides, so a pane of 300 by 200 leaves 276 by 184. The
        // lower bound keeps a very small pane from giving a negative size.
        const Size room{std::max(0.f, pane.width - 2 * kLogInsetX),
                        std::max(0.f, pane.height - 2 * kLogInsetY)};
        auto& list = record.add<ListView>(room, ScrollDirection::Vertical);
        list.setName(fmt::format("log_{}", mapIdx_));
        list.setAnchorPoint({0, 0});
        list.setPosition({kLogInsetX, kLogInsetY});
        list.setBounceEnabled(false);
        list.setScrollBarEnabled(false);
        const Json lines = logs_[mapIdx_];
        const int count = lines.size();
        for (int i = count - 1; i >= std::max(0, count - kLogLines); --i) {
            const Ref<HTMLLabel> line = HTMLLabel::create(lines[i].asText(), {room.width, 0}, kTextSize);
            list.pushBackItem(line);
        }
        trimToWholeRows(list);
        // This is a plain pointer that owns nothing, so the list must stay in the record pane for
        // as long as the entry exists.
        logLists_[mapIdx_] = &list;
    }
    for (const auto& [position, list] : logLists_) {
        // Lists of other maps stay in the pane and are only hidden. The chosen one starts from the
        // top each time it is shown.
        list->setVisible(position == mapIdx_);
        if (position == mapIdx_) list->scrollToTop();
    }
}
