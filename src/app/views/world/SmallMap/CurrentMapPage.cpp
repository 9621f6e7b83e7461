/*
 * Builds the page for the map the player is on: a scrolling chart, a list of NPCs and exits to
 * walk to, and a panel of boss counts. The chart has to exist before names, icons and rows are
 * added, so onEnter runs its steps in that order. Rows and taps end in local messages that ask for
 * a walk, while boss places and counts arrive later as server replies and are drawn then. The
 * player's place is polled each frame.
 */
#include "app/views/world/SmallMap/CurrentMapPage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/world/SmallMap/MapChart.h"
#include "app/views/world/SmallMap/MapTables.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/WorldLocal.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_MAP_EXTEND_FUNCTION;
constexpr float kJumpNameRise = 20;
constexpr float kBossNameRise = 20;
constexpr const char* kJumpPicture = "ui_map_smallmap_jumpPoint.png";

void requestBossCounts() {
    JsonMsg_postToGameServer(kModule, MAP_EXTEND_FUNCID::FUNC_ID_SHOW_BOSSMON_NUM);
}

// Falls back to white when the table has no entry for the boss's colour number.
Color nameColorOf(const Json& boss) {
    return LocalDataManager::getInstance().lookupColorInfo(boss["namecolor"].asInt()).value_or(Color::White);
}

// Posts the cell as a click on the map; the page does no path finding of its own.
void walkTo(Cell cell) {
    const auto click = LM_MapClicked::create();
    click->setGridPos(cell);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_MAP_CLICKED, click);
}

// Unlike walkTo, this sends the NPC's name along with the cell, then a second message to restore
// the battle UI.
void walkToNpc(const std::string& name, Cell cell) {
    const auto npc = LM_FindPathToNpc::create();
    npc->setName(name);
    npc->setGridPosX(cell.x);
    npc->setGridPosY(cell.y);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_FIND_PATH_TO_NPC, npc);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RESTORE_BATTLE_UI);
}

}  // namespace

void CurrentMapPage::onEnter() {
    const MapModel& world = MapModel::getInstance();
    addLayout("csb/SmallMap/SmallMapLayer.csb");
    find<Label>("Text_MapName").setString(world.getMapDesc());
    addChart();
    addNpcs();
    addJumpPoints();
    // Run once here so that the position and area texts are right before the first frame step.
    followPlayer();
    everyFrame(guarded(&CurrentMapPage::followPlayer));

    // The layout's sample row serves as a template: it leaves the list, countRow_ keeps it alive,
    // and showBossCounts clones it for each boss. This has to happen before a reply is handled,
    // since that clears the list.
    countRow_ = find("panel_extInfos/cell");
    countRow_->removeFromParent();
    // A click asks for the counts again. The table decides only whether the button shows; the
    // request below goes out on every map.
    bindClick("btn_showExInfo", requestBossCounts)
        .setVisible(MapTables::getInstance().offersBossCounts(world.getMapUID()));
    requestBossCounts();

    onLocal<LM_PathListInfo>(LocalMsgID::LM_PATH_LIST_INFO, guarded([this](const LM_PathListInfo& path) {
                                 chart_->showPath(path.getPoints());
                             }));
    // SmallMapView::onOpen asks for the boss places, and this page only listens for them; the
    // counts it requests itself.
    onReply(kModule, MAP_EXTEND_FUNCID::FUNC_ID_SHOW_BOSSMON, &CurrentMapPage::showBosses);
    onReply(kModule, MAP_EXTEND_FUNCID::FUNC_ID_SHOW_BOSSMON_NUM, &CurrentMapPage::showBossCounts);
}

void CurrentMapPage::addChart() {
    ScrollView& scroll = find<ScrollView>("ScrollView_SmallMap");
    chart_ = scroll.add<MapChart>();
    const Size whole = chart_->getContentSize(), room = scroll.getContentSize();
    // The viewport is never larger than the chart: a chart of 300 by 900 in a room of 500 by 400
    // gives 300 by 400, which is then centred in the parent.
    const Size view{std::min(whole.width, room.width), std::min(whole.height, room.height)};
    scroll.setContentSize(view);
    scroll.centerInParent();
    scroll.setInnerContainerSize(whole);
    const Vec2 player = chart_->playerPoint();
    // Chart points count up from the bottom and the scroll offset counts down from the top, hence
    // the flipped y. With a chart 800 high, a view of 400 by 300 and the player at (600, 500), the
    // offset is (600, 300) - (200, 150) = (400, 150), which puts the player in the middle of the
    // view.
    scroll.scrollTo(Vec2{player.x, whole.height - player.y} - view.center());

    // The touch is not swallowed, so the scroll view can still use it for dragging.
    find("Node_TouchListener")
        .setTouchListener({.began = guarded([this](const Touch& touch) {
                               // The chart can reach beyond the viewport, so the test is against
                               // the scroll view's box and not the chart's own.
                               return find("ScrollView_SmallMap").getWorldBox().contains(touch.location);
                           }),
                           .ended = guarded(&CurrentMapPage::tapChart),
                           .swallow = false});
}

void CurrentMapPage::addNpcs() {
    for (const Ref<Actor>& npc : MapModel::getInstance().getNpcList()) {
        const std::string& name = npc->names.name;
        const Cell cell = npc->getGridPos();
        chart_->addName(name, cell, 0, TextColor::cl_green);
        // The callback holds copies of the name and cell, so it depends on neither the actor nor
        // this page.
        addRow(name, "map/npc", unowned([name, cell] { walkToNpc(name, cell); }));
    }
}

void CurrentMapPage::addJumpPoints() {
    const int mapUID = MapModel::getInstance().getMapUID();
    for (const JumpPoint& point : LocalDataManager::getInstance().getMapJumpPointInfo(mapUID)) {
        const Cell cell = cellOf(point);
        // An exit that is not to be shown still gets its name on the chart, in another colour, but
        // neither an icon nor a row in the list.
        const bool shown = point.getIsShowInSmallMap();
        chart_->addName(point.getDesc(), cell, kJumpNameRise,
                        shown ? Color::White : TextColor::cl_smallMap_jump);
        if (!shown) continue;
        chart_->addIcon(kJumpPicture, cell);
        addRow(point.getDesc(), kJumpPicture, unowned([cell] { walkTo(cell); }));
    }
}

void CurrentMapPage::addRow(const std::string& title, std::string_view icon, Callback<> walk) {
    Node& row =
        find<ListView>("ListView_NpcList").pushBackItem(loadLayout("csb/SmallMap/SmallMapListCell.csb"));
    row.find<Sprite>("icon").setPicture(icon);
    Button& button = row.find<Button>("CheckBox_BG");
    button.setTitleText(title);
    button.onClick(Sound::Click, std::move(walk));
}

void CurrentMapPage::followPlayer() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    chart_->followPlayer();
    const Node& status = find("status");
    status.find<Label>("Text_GridPos")
        .setString(fmt::format("{}:{}", player.getGridPos().x, player.getGridPos().y));
    // Both texts follow the same flag, so exactly one of them is visible.
    status.find("Text_SafeArea").setVisible(player.getIsInSafeArea());
    status.find("Text_PKArea").setVisible(!player.getIsInSafeArea());
}

void CurrentMapPage::tapChart(const Touch& touch) const {
    // A touch that ends away from its start was a drag of the chart, not a tap.
    if (touch.location != touch.start || !isShown()) return;
    // The touch goes from screen to chart points and from there to a cell; a tap on a cell that
    // cannot be passed does nothing.
    const Cell cell = MapChart::cellAt(chart_->convertToNodeSpace(touch.location));
    if (MapModel::getInstance().getIsMapPointCanPass(cell.x, cell.y)) walkTo(cell);
}

void CurrentMapPage::showBosses(const Json& bosses) {
    for (const Json& boss : bosses) {
        const Cell cell{boss["posx"].asInt(), boss["posy"].asInt()};
        chart_->addIcon("ui_map_smallmap_monster.png", cell);
        chart_->addName(boss["name"].asText(), cell, kBossNameRise, nameColorOf(boss));
    }
}

void CurrentMapPage::showBossCounts(const Json& counts) {
    ListView& list = find<ListView>("panel_extInfos");
    // Each reply replaces the whole list, so an empty reply leaves it empty.
    list.removeAllItems();
    for (const Json& boss : counts) {
        const Node& row = list.pushBackItem(countRow_->clone());
        Label& name = row.find<Label>("lab_monsterName");
        name.setString(boss["name"].asText());
        name.setTextColor(nameColorOf(boss));
        row.find<Label>("lab_monsterCnt").setString(fmt::format("({})", boss["num"].asInt()));
    }
}
