/*
 * Drives a floor page from request to picture. setViewFocus asks for the configuration, which goes
 * to the page's onConfig; takeFloors turns it into rows and a selected floor, and chooseFloor asks
 * BossFloors for that floor. Cached base information is shown at once, otherwise showFloor runs
 * when the reply for the selected floor comes. rows_, selectedID_ and shown_ are the state behind
 * the list, the cards and the prizes. changes_ is only read here, for the cards and the go button;
 * what to do with a change reply is left to the page's onChanges.
 */
#include "app/views/bosses/BossFloorPage.h"

#include <fmt/core.h>

#include "app/views/bosses/BossRows.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeStrip.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum UNDERGROUND_FUN_ID;
constexpr float kPrizeSide = 80, kPrizesWidest = 440;

}  // namespace

BossFloorPage::BossFloorPage(ModuleID module, FloorStore store, FloorPageLook look)
    : requests_(module, store), look_(look) {}

TableView& BossFloorPage::floors() const {
    return find<TableView>("list_floors");
}

Json BossFloorPage::floorRows(const Json& config) {
    return config["ListInfo"].isArray() ? config["ListInfo"] : Json::array();
}

// Gives an absent value when no row has the selected ID, as before the first configuration.
Json BossFloorPage::selectedRow() const {
    for (const Json row : rows_) {
        if (row["ID"].asInt() == selectedID_) return row;
    }
    return {};
}

void BossFloorPage::onEnter() {
    View::onEnter();
    addLayout(look_.layout);
    onReply(requests_.module(), &BossFloorPage::onRecv);
    find("btn_go").onClick({}, guarded([this] {
                               if (changes_.present()) requests_.go(selectedID_);
                           }));
    find("node_cards")
        .add<PrizeStrip>(PrizeStripOptions{.spacing = StripSpacing::WholeCells, .centresWhatFits = true})
        .setName("cards");
    cardTemplate_ = loadLayout("csb/allBoss/UndergroundBossCell");
    auto& table = floors();
    table.setCellTemplate(loadLayout(look_.floorCell));
    table.onFillCell(guarded([this](Node& cell, int index) { drawFloor(cell, index); }));
    table.onCellTouched(guarded(&BossFloorPage::touchFloor));
}

void BossFloorPage::onExit() {
    // buildCards dereferences the template, so cards can be made only between onEnter and this
    // point.
    cardTemplate_ = nullptr;
    View::onExit();
}

void BossFloorPage::setViewFocus(const PageFocus&) {
    // Makes the next configuration pick a floor and scroll afresh. A configuration that comes
    // without a new focus keeps the player's choice and the scroll position.
    needSetSelect_ = true;
    requests_.askConfig();
}

void BossFloorPage::onRecv(FuncID function, const Json& reply) {
    switch (function.as<UNDERGROUND_FUN_ID>()) {
        case FUNC_BASE_CONFIG: return onConfig(reply);
        case FUNC_SINGLE_BASE_INFO:
            // A late reply for another floor is kept, but the chosen floor's stays on show.
            requests_.keep(reply);
            if (reply["ID"].asInt() == selectedID_) showFloor(reply);
            return;
        case FUNC_SINGLE_CHG_INFO: return onChanges(reply);
        default: return;
    }
}

void BossFloorPage::takeFloors(const Json& config, int chosen, float offset) {
    rows_ = floorRows(config);
    if (needSetSelect_) {
        needSetSelect_ = false;
        // Set before the reload, because drawFloor compares each row with it to choose between the
        // two looks.
        selectedID_ = rows_[chosen]["ID"].asInt();
        auto& table = floors();
        table.reloadData(rows_.size());
        table.setInnerContainerPosition({0, offset});
    }
    chooseFloor();
}

void BossFloorPage::chooseFloor() {
    const Json cached = requests_.choose(selectedID_);
    if (cached.present()) showFloor(cached);
}

void BossFloorPage::showFloor(const Json& info) {
    // Stored first, since selectBoss looks up the prizes in shown_.
    shown_ = info;
    const Json bosses = info["BossList"];
    if (!bosses.empty()) selectBoss(bosses[0]["MonID"].asInt64());
    showFloorDetails(info);
}

void BossFloorPage::drawFloor(Node& cell, int index) const {
    const Json row = rows_[index];
    cell.setName(fmt::format("floor_{}", index + 1));
    const bool chosen = row["ID"].asInt() == selectedID_;
    cell.find("seled").setVisible(chosen);
    cell.find("unsel").setVisible(!chosen);
    for (const char* look : {"seled", "unsel"})
        cell.find<Label>(fmt::format("{}/title", look)).setString(row["ShowName"].asText());
    // Hidden before drawFloorState, so the page can still turn it on for this row, and a reused
    // cell does not keep the mark of another.
    cell.find("img_hasNew").setVisible(false);
    drawFloorState(cell, row);
}

void BossFloorPage::touchFloor(int index) {
    const Json row = rows_[index];
    // Touching the chosen floor again ends here and sends no request.
    if (row.absent() || row["ID"].asInt() == selectedID_) return;
    if (!look_.choosesPassedFloors && row["isLevelPass"].asBool()) return;
    Audio::getInstance().playEffect(Sound::Close);
    selectedID_ = row["ID"].asInt();
    // Has to follow the change of selectedID_, which drawFloor reads to move the highlight.
    floors().updateVisibleCells();
    chooseFloor();
}

void BossFloorPage::buildCards() {
    if (shown_.absent()) return;
    std::vector<Ref<Node>> cards = bossCards(*cardTemplate_, shown_["BossList"], changes_);
    // A card's tag serves as its monster ID, both for the click and for the mark in markCards.
    for (const Ref<Node>& card : cards)
        card->onClick({}, guarded([this, monster = card->getTag()] { selectBoss(monster); }));
    find<PrizeStrip>("cards").setCells(cards);
    // The cards are new while the selection is older, so the mark has to be set on them again.
    markCards();
}

// An ID that no shown boss has leaves the prize list as it was, and no card with another tag stays
// marked.
void BossFloorPage::selectBoss(int64_t monsterID) {
    selectedBoss_ = monsterID;
    for (const Json boss : shown_["BossList"]) {
        if (boss["MonID"].asInt64() == monsterID)
            fillPrizeRow(find<ListView>("list_prizes"), boss["PrizeList"], look_.prizes, kPrizeSide,
                         kPrizesWidest);
    }
    markCards();
}

void BossFloorPage::markCards() {
    for (const Ref<Node>& card : find<PrizeStrip>("cards").list().getItems())
        card->find("img_select").setVisible(card->getTag() == selectedBoss_);
}
