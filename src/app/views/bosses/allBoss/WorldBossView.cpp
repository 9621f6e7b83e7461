/*
 * Shows the bosses of one BossType straight from the player model, which list() and changeOf()
 * read anew at each call. setViewFocus asks the server for data, and onRecv takes a reply only as
 * the sign to redraw from the model, without reading its body. A row's ID leads to its change
 * record, and selected_ ties the table to the content beside it. A timer of one second counts the
 * records down and rewrites the status labels; it stops when the page exits.
 */
#include "app/views/bosses/allBoss/WorldBossView.h"

#include <fmt/core.h>

#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleFigure.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Activities.h"

namespace {

using enum MODULE_ACTIVITY_BOSSTIMER_FUNCTION;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_BOSSTIMER;
constexpr float kPrizeSide = 80, kPrizesWidest = 440;

/// A human-form boss is drawn as another player would be, with the weapon of its own look.
constexpr FigureLayer kBossLayers[] = {
    {FigurePart::Wing}, {FigurePart::Body}, {FigurePart::Hair}, {FigurePart::Weapon}};

}  // namespace

Json WorldBossView::list() const {
    return MainPlayerModelEx::getInstance().bosses().getBossBaseInfoByType(type_);
}

Json WorldBossView::changeOf(const Json& row) const {
    return MainPlayerModelEx::getInstance().bosses().getBossChangeInfoByTypeAndId(type_, row["ID"].asInt());
}

// Only the human type has looks. A FinalBossID of 0 or less means that no boss is up, so the
// result is absent, as it is when the look table has no entry for the monster.
Json WorldBossView::lookOf(const Json& row) const {
    const int64_t monster = changeOf(row)["FinalBossID"].asInt64();
    if (type_ != BossType::BossType_Human || monster <= 0) return {};
    for (const Json entry : looks_) {
        if (entry["MonsterID"].asInt64() == monster) return entry;
    }
    return {};
}

// The look's name wins, so a human row is named after the boss that is up; otherwise the row's own
// ShowName serves.
std::string WorldBossView::nameOf(const Json& row) const {
    const Json look = lookOf(row);
    return look.present() ? look["MonsterName"].asText() : row["ShowName"].asText();
}

TableView& WorldBossView::table() const {
    return find<TableView>("list_rows");
}

void WorldBossView::onEnter() {
    View::onEnter();
    onReply(kModule, &WorldBossView::onRecv);
    looks_ = FileUtils::getInstance().readJson("data/config/BossAppear.json");
    addLayout("csb/allBoss/WorldBoss");
    // These parts stay hidden while no row is chosen. buildRows brings back the button,
    // drawContent the others.
    for (const char* part : {"btn_go", "lab_name", "lab_level", "img_boss", "node_figure"})
        find(part).setVisible(false);
    auto& figure = find("node_figure").add<RoleFigure>();
    // drawFigure finds the figure again by this name.
    figure.setName("figure");
    figure.setPosition({find("node_figure").getContentSize().width / 2, 0});
    auto& rows = table();
    rows.setCellTemplate(loadLayout("csb/allBoss/BossTabCell"));
    rows.onFillCell(guarded([this](Node& cell, int index) { drawRow(cell, index); }));
    rows.onCellTouched(guarded(&WorldBossView::touchRow));
    find("btn_go").onClick(
        Sound::Close, guarded([this] {
            // The list may hold no chosen row at the moment of the press. The frame closes last,
            // once the ID has been read and sent.
            if (selected().absent()) return;
            JsonMsg_postToGameServer(kModule, ENTER_ACTIVITY, Json::object({{"ID", selected()["ID"]}}));
            if (AllBossView* frame = AllBossView::getInstance()) frame->close();
        }));
}

void WorldBossView::onExit() {
    tick_.cancel();
    View::onExit();
}

// A list already in the model is drawn at once and not asked for again. The change records are
// asked for on each focus, since they go out of date.
void WorldBossView::setViewFocus(const PageFocus&) {
    if (list().present()) {
        buildRows();
    } else {
        JsonMsg_postToGameServer(
            kModule, type_ == BossType::BossType_Human ? HUMAN_WORLDBOSS_LIST : COMMON_WORLDBOSS_LIST);
    }
    // buildRows has set selected_ to 0 if it found rows, so this draws a cached page without
    // waiting for a reply.
    if (selected_ >= 0) {
        drawContent();
        restartTick();
    }
    JsonMsg_postToGameServer(
        kModule, type_ == BossType::BossType_Human ? HUMAN_WORLDBOSS_CHGINFO : COMMON_WORLDBOSS_CHGINFO);
}

void WorldBossView::onRecv(FuncID function, const Json&) {
    const AllBossView* frame = AllBossView::getInstance();
    // The common and the human page listen to the same module, so only the one in front redraws.
    // The other draws from the model when it gets the focus.
    if (!frame || !frame->isCurrentBossView(type_)) return;
    switch (function.as<MODULE_ACTIVITY_BOSSTIMER_FUNCTION>()) {
        // A list reply builds the rows alone; the content and the timer follow with the change
        // reply.
        case COMMON_WORLDBOSS_LIST:
        case HUMAN_WORLDBOSS_LIST: return buildRows();
        case COMMON_WORLDBOSS_CHGINFO:
        case HUMAN_WORLDBOSS_CHGINFO:
            table().reloadData();
            if (selected_ >= 0) drawContent();
            return restartTick();
        default: return;
    }
}

// An empty list changes nothing. Otherwise the choice goes back to the first row, and it must do
// so before the reload, because drawRow compares each index with selected_ to pick the background.
void WorldBossView::buildRows() {
    const Json rows = list();
    if (rows.empty()) return;
    selected_ = 0;
    cellCount_ = rows.size();
    find("btn_go").setVisible(true);
    table().reloadData(cellCount_);
}

void WorldBossView::drawRow(Node& cell, int index) const {
    const Json row = list()[index];
    cell.setName(fmt::format("row_{}", index + 1));
    cell.find<Image>("img_bg").setPicture(index == selected_ ? "ui_common_button_14_3.png"
                                                             : "ui_common_button_14_1.png");
    cell.find<Label>("lab_name").setString(nameOf(row));
    cell.find<Label>("lab_level").setString(fmt::format("{}级", row["NeedLv"].asInt()));
    cell.find<Label>("lab_place").setString(row["MapDesc"].asText());
    drawStatus(cell, changeOf(row));
}

void WorldBossView::drawStatus(Node& cell, const Json& record) {
    auto& status = cell.find<Label>("lab_status");
    const Json left = record["LeftTime"];
    if (left.present()) {
        showRefreshStatus(status, left.asInt64());
    } else {
        // Without a LeftTime the text is cleared, so that a cell used before does not show the
        // status of another row.
        status.setString("");
    }
}

void WorldBossView::touchRow(int index) {
    const Json touched = list()[index];
    // A touch on the row already chosen is dropped, without sound or redraw.
    if (touched.absent() || selected().absent() || touched["ID"] == selected()["ID"]) return;
    Audio::getInstance().playEffect(Sound::Close);
    selected_ = index;
    // The old and the new row both change their background, so the cells in sight are filled
    // again.
    table().updateVisibleCells();
    drawContent();
}

void WorldBossView::drawContent() {
    const Json row = selected();
    if (row.absent()) return;
    auto& name = find<Label>("lab_name");
    name.setVisible(true);
    name.setString(nameOf(row));
    auto& level = find<Label>("lab_level");
    level.setVisible(true);
    level.setString(fmt::format("{}级", row["NeedLv"].asInt()));

    auto& picture = find<Sprite>("img_boss");
    const std::string file = bossPicture(row["BossPic"], "image/textures/campaignBOSS/");
    // A human type, an empty file name or a picture the theme lacks hides the sprite, and
    // setPicture is then not called.
    picture.setVisible(type_ == BossType::BossType_Monster && !file.empty() &&
                       Theme::getInstance().hasPicture(file));
    if (picture.isVisible()) picture.setPicture(file);
    find("node_figure").setVisible(type_ == BossType::BossType_Human && row.has("ID"));
    if (type_ == BossType::BossType_Human) drawFigure(row);

    fillPrizeRow(find<ListView>("list_prizes"), row["PrizeList"], {.side = 68}, kPrizeSide, kPrizesWidest);
}

void WorldBossView::drawFigure(const Json& row) {
    Node& area = find("node_figure");
    area.find("img_placeholder").setVisible(changeOf(row)["FinalBossID"].asInt64() <= 0);
    auto& figure = area.find<RoleFigure>("figure");
    // The old parts go before the look is searched, so that a row without a look does not keep the
    // figure of the row chosen before.
    figure.removeAllChildren();
    const Json look = lookOf(row);
    if (look.absent()) return;
    // A look without a Gender counts as 1, male; each other number gives the female figure.
    figure.showLook({.sex = look["Gender"].asInt(1) == 1 ? Sex::MALE : Sex::FEMALE,
                     .hair = look["Hair"].asInt(),
                     .dress = look["clothPIC"].asInt(),
                     .weapon = look["weaponPIC"].asInt(),
                     .weaponLook = WeaponLook::Other,
                     .wing = look["Wing"].asInt()},
                    kBossLayers);
}

// Cancels first, so that repeated replies never leave two timers counting the same records. The
// tick made at once fills in the statuses without a second's wait.
void WorldBossView::restartTick() {
    tick_.cancel();
    tick(1);
    tick_ = every(1, guarded(&WorldBossView::tick));
}

void WorldBossView::tick(double elapsed) {
    // Every record counts down, so a row scrolled out of sight shows the right time when it comes back; of
    // the rows in sight only the status changes.
    const TableView& rows = table();
    int index = 0;
    for (const Json row : list()) {
        const Json record = changeOf(row);
        // The index moves on for each row, also where cellAtIndex gives no cell. The status is
        // drawn before the record is counted down: a record with 10 seconds left shows 10 now and
        // 9 at the next tick.
        if (Node* cell = rows.cellAtIndex(index++)) drawStatus(*cell, record);
        countDownRecord(record, elapsed);
    }
}
