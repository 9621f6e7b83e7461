#include "app/views/bosses/allBoss/UndergroundBossView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeStrip.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum UNDERGROUND_FUN_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_UNDERGROUND_BOSS;
constexpr BracketRule kRule{.visibleHeight = 425, .alwaysTop = 9, .marksCanEnter = true};
constexpr float kPrizeSide = 80, kPrizesWidest = 440;

BossCache& cache() {
    return MainPlayerModelEx::getInstance().bosses();
}

const FloorStore kStore{
    .get = [](ModuleID, int floorID) { return cache().getUndergroundBaseInfo(floorID); },
    .set = [](ModuleID, int floorID, const Json& info) { cache().setUndergroundBaseInfo(floorID, info); }};

Color countColor(int64_t count) {
    return count > 0 ? TextColor::cl_green : TextColor::cl_red;
}

}  // namespace

UndergroundBossView::UndergroundBossView() : requests_(kModule, kStore) {}

TableView& UndergroundBossView::floors() const {
    return find<TableView>("list_floors");
}

Json UndergroundBossView::selectedRow() const {
    for (const Json row : rows_) {
        if (row["ID"].asInt() == selectedID_) return row;
    }
    return {};
}

void UndergroundBossView::onEnter() {
    View::onEnter();
    addLayout("csb/allBoss/UndergroundBoss");
    onReply(kModule, &UndergroundBossView::onRecv);
    find("lab_notReached").setVisible(false);
    find("btn_go").onClick({}, guarded([this] {
                               if (changes_.present()) requests_.go(selectedID_);
                           }));
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 // Over the whole frame, so that its main tabs lie under the dialog's shade
                                 // too.
                                 if (!ruleInfo_.empty())
                                     RuleInfoView::showRuleInfoView(ruleInfo_, AllBossView::getInstance());
                             }));
    find("node_cards").add<PrizeStrip>().setName("cards");
    cardTemplate_ = loadLayout("csb/allBoss/UndergroundBossCell");
    auto& table = floors();
    table.setCellTemplate(loadLayout("csb/allBoss/UndergroundBossTabCell"));
    table.onFillCell(guarded([this](Node& cell, int index) { drawFloor(cell, index); }));
    table.onCellTouched(guarded(&UndergroundBossView::touchFloor));
}

void UndergroundBossView::onExit() {
    cardTemplate_ = nullptr;
    View::onExit();
}

void UndergroundBossView::setViewFocus(const PageFocus&) {
    needSetSelect_ = true;
    requests_.askConfig();
}

void UndergroundBossView::onRecv(FuncID function, const Json& reply) {
    switch (function.as<UNDERGROUND_FUN_ID>()) {
        case FUNC_BASE_CONFIG: return onConfig(reply);
        case FUNC_SINGLE_BASE_INFO:
            // A late reply for another floor is kept, but the chosen floor's stays on show.
            requests_.keep(reply);
            if (reply["ID"].asInt() == selectedID_) showFloor(reply);
            return;
        case FUNC_SINGLE_CHG_INFO: changes_ = reply; return buildCards();
        default: return;
    }
}

void UndergroundBossView::onConfig(const Json& config) {
    ruleInfo_ = config["RuleInfo"].asText();
    rows_ = config["ListInfo"].isArray() ? config["ListInfo"] : Json::array();
    // Fresh rows come with every reply, so each is marked, also one that does not choose again.
    const int level = MainPlayerModel::getInstance().getLevel();
    const int inBracket = markBrackets(rows_, level, kRule);
    if (needSetSelect_) {
        needSetSelect_ = false;
        selectedID_ = rows_[inBracket >= 0 ? inBracket : 0]["ID"].asInt();
        auto& table = floors();
        table.reloadData(rows_.size());
        table.setInnerContainerPosition({0, bracketOffset(rows_, level, kRule)});
    }
    chooseFloor();
}

void UndergroundBossView::chooseFloor() {
    const Json cached = requests_.choose(selectedID_);
    if (cached.present()) showFloor(cached);
}

void UndergroundBossView::showFloor(const Json& info) {
    shown_ = info;
    auto& need = find<Label>("lab_needLv");
    need.setString(fmt::format("{}级", info["NeedLv"].asInt()));
    const bool canEnter = selectedRow()["canEnter"].asBool();
    find("btn_go").setVisible(canEnter);
    find("lab_notReached").setVisible(!canEnter);
    need.setColor(canEnter ? TextColor::cl_green : TextColor::cl_red);
    const Json bosses = info["BossList"];
    if (!bosses.empty()) selectBoss(bosses[0]["MonID"].asInt64());
}

void UndergroundBossView::drawFloor(Node& cell, int index) const {
    const Json row = rows_[index];
    cell.setName(fmt::format("floor_{}", index + 1));
    const bool chosen = row["ID"].asInt() == selectedID_;
    cell.find("seled").setVisible(chosen);
    cell.find("unsel").setVisible(!chosen);
    for (const char* look : {"seled", "unsel"})
        cell.find<Label>(fmt::format("{}/title", look)).setString(row["ShowName"].asText());
    auto& level = cell.find<Label>("lab_level");
    auto& count = cell.find<Label>("lab_count");
    cell.find("lab_passed").setVisible(false);
    cell.find("img_hasNew").setVisible(false);
    const bool canEnter = row["canEnter"].asBool();
    count.setVisible(canEnter);
    level.setVisible(!canEnter);
    if (canEnter) {
        const int64_t alive = row["LeftBossNum"].asInt64();
        count.setString(fmt::format("剩余{}", alive));
        count.setColor(countColor(alive));
    } else if (row["isLevelPass"].asBool()) {
        level.setVisible(false);
        cell.find("lab_passed").setVisible(true);
    } else {
        level.setString(fmt::format("{}级开启", row["NeedLv"].asInt()));
    }
}

void UndergroundBossView::touchFloor(int index) {
    const Json row = rows_[index];
    if (row.absent() || row["isLevelPass"].asBool() || row["ID"].asInt() == selectedID_) return;
    Audio::getInstance().playEffect(Sound::Close);
    selectedID_ = row["ID"].asInt();
    floors().updateVisibleCells();
    chooseFloor();
}

void UndergroundBossView::buildCards() {
    if (shown_.absent()) return;
    std::vector<Ref<Node>> cards = bossCards(*cardTemplate_, shown_["BossList"], changes_);
    for (const Ref<Node>& card : cards)
        card->onClick({}, guarded([this, monster = card->getTag()] { selectBoss(monster); }));
    find<PrizeStrip>("cards").setCells(cards);
    markCards();
}

void UndergroundBossView::selectBoss(int64_t monsterID) {
    selectedBoss_ = monsterID;
    for (const Json boss : shown_["BossList"]) {
        if (boss["MonID"].asInt64() != monsterID) continue;
        fillPrizeRow(find<ListView>("list_prizes"), boss["PrizeList"],
                     {.side = 72, .compare = false, .effectThreshold = 3}, kPrizeSide, kPrizesWidest);
    }
    markCards();
}

void UndergroundBossView::markCards() {
    for (const Ref<Node>& card : find<PrizeStrip>("cards").list().getItems())
        card->find("img_select").setVisible(card->getTag() == selectedBoss_);
}
