#include "app/views/bosses/crossService/CrossBossPanel.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/CrossServerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeStrip.h"
#include "core/HTMLLabel.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum UNDERGROUND_FUN_ID;
constexpr float kRowPitch = 48, kListHeight = 425, kPrizeSide = 80, kPrizesWidest = 440;

const FloorStore kStore{
    .get = [](ModuleID module,
              int id) { return MainPlayerModelEx::getInstance().crossServer().getCrossBaseInfo(module, id); },
    .set =
        [](ModuleID module, int id, const Json& info) {
            MainPlayerModelEx::getInstance().crossServer().setCrossBaseInfo(module, id, info);
        }};

/// A condition in markup where the layout's text stands, in its font size and colour; in a line, the line
/// places it.
void showCondition(Label& place, const Json& markup, bool inLine = false) {
    Node& parent = *place.getParent();
    if (Node* old = parent.getChildByName(place.getName() + "_rich")) old->removeFromParent();
    place.setVisible(markup.absent());
    if (markup.absent()) return;
    const Ref<HTMLLabel> rich =
        HTMLLabel::createWithC4B(markup.asText(), {}, place.getFontSize(), place.getColor());
    rich->setName(place.getName() + "_rich");
    parent.addChild(rich);
    if (inLine) return parent.arrange();
    rich->setAnchorPoint(place.getAnchorPoint());
    rich->setPosition(place.getPosition());
}

}  // namespace

CrossBossPanel::CrossBossPanel(ModuleID module) : requests_(module, kStore) {}

TableView& CrossBossPanel::floors() const {
    return find<TableView>("list_floors");
}

Json CrossBossPanel::selectedRow() const {
    for (const Json row : rows_) {
        if (row["ID"].asInt() == selectedID_) return row;
    }
    return {};
}

void CrossBossPanel::onEnter() {
    View::onEnter();
    addLayout("csb/crossService/CrossBossPanel");
    onReply(requests_.module(), &CrossBossPanel::onRecv);
    find<Label>("lab_condition").setString("");
    find("btn_go").onClick({}, guarded([this] {
                               if (changes_.present()) requests_.go(selectedID_);
                           }));
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 if (config_.present())
                                     RuleInfoView::showRuleInfoView(config_["RuleInfo"].asText(),
                                                                    CrossFrameView::getInstance());
                             }));
    find("node_cards").add<PrizeStrip>().setName("cards");
    cardTemplate_ = loadLayout("csb/allBoss/UndergroundBossCell");
    auto& table = floors();
    table.setCellTemplate(loadLayout("csb/crossService/CrossBossTabCell"));
    table.onFillCell(guarded([this](Node& cell, int index) { drawFloor(cell, index); }));
    table.onCellTouched(guarded(&CrossBossPanel::touchFloor));
}

void CrossBossPanel::onExit() {
    cardTemplate_ = nullptr;
    View::onExit();
}

void CrossBossPanel::setViewFocus(const PageFocus&) {
    needSetSelect_ = true;
    requests_.askConfig();
}

void CrossBossPanel::onRecv(FuncID function, const Json& reply) {
    switch (function.as<UNDERGROUND_FUN_ID>()) {
        case FUNC_BASE_CONFIG: return onConfig(reply);
        case FUNC_SINGLE_BASE_INFO:
            // A late reply for another floor is kept, but the chosen floor's stays on show.
            requests_.keep(reply);
            if (reply["ID"].asInt() == selectedID_) showFloor(reply);
            return;
        case FUNC_SINGLE_CHG_INFO:
            if (shown_.absent()) return;
            changes_ = reply;
            return buildCards();
        default: return;
    }
}

void CrossBossPanel::onConfig(const Json& config) {
    config_ = config;
    rows_ = config["ListInfo"].isArray() ? config["ListInfo"] : Json::array();
    if (needSetSelect_) {
        needSetSelect_ = false;
        selectedID_ = rows_[0]["ID"].asInt();
        auto& table = floors();
        table.reloadData(rows_.size());
        table.setInnerContainerPosition({0, kListHeight - kRowPitch * static_cast<float>(rows_.size())});
    }
    const std::string condition = config["CheckConditionStr"].asText();
    find<Label>("lab_title").setString(condition);
    find<Label>("lab_condition").setString(condition + "：");
    chooseFloor();
}

void CrossBossPanel::chooseFloor() {
    const Json cached = requests_.choose(selectedID_);
    if (cached.present()) showFloor(cached);
}

void CrossBossPanel::showFloor(const Json& info) {
    shown_ = info;
    const Json bosses = info["BossList"];
    if (!bosses.empty()) selectBoss(bosses[0]["MonID"].asInt64());
    showCondition(find<Label>("lab_conditionDesc"), selectedRow()["ConditionDesc"], true);
}

void CrossBossPanel::drawFloor(Node& cell, int index) const {
    const Json row = rows_[index];
    cell.setName(fmt::format("floor_{}", index + 1));
    const bool chosen = row["ID"].asInt() == selectedID_;
    cell.find("seled").setVisible(chosen);
    cell.find("unsel").setVisible(!chosen);
    for (const char* look : {"seled", "unsel"})
        cell.find<Label>(fmt::format("{}/title", look)).setString(row["ShowName"].asText());
    auto& count = cell.find<Label>("lab_count");
    const int64_t alive = row["LeftBossNum"].asInt64();
    count.setString(fmt::format("剩余{}", alive));
    count.setColor(alive > 0 ? TextColor::cl_green : TextColor::cl_red);
    cell.find("img_hasNew").setVisible(false);
    showCondition(cell.find<Label>("lab_level"), row["ConditionDesc"]);
    cell.find("lab_level").setVisible(false);
}

void CrossBossPanel::touchFloor(int index) {
    const Json row = rows_[index];
    if (row.absent() || row["ID"].asInt() == selectedID_) return;
    Audio::getInstance().playEffect(Sound::Close);
    selectedID_ = row["ID"].asInt();
    floors().updateVisibleCells();
    chooseFloor();
}

void CrossBossPanel::buildCards() {
    std::vector<Ref<Node>> cards = bossCards(*cardTemplate_, shown_["BossList"], changes_);
    for (const Ref<Node>& card : cards)
        card->onClick({}, guarded([this, monster = card->getTag()] { selectBoss(monster); }));
    find<PrizeStrip>("cards").setCells(cards);
    selectBoss(selectedBoss_);
}

void CrossBossPanel::selectBoss(int64_t monsterID) {
    selectedBoss_ = monsterID;
    for (const Json boss : shown_["BossList"]) {
        if (boss["MonID"].asInt64() == monsterID)
            fillPrizeRow(find<ListView>("list_prizes"), boss["PrizeList"], {.side = 72, .compare = false},
                         kPrizeSide, kPrizesWidest);
    }
    for (const Ref<Node>& card : find<PrizeStrip>("cards").list().getItems())
        card->find("img_select").setVisible(card->getTag() == selectedBoss_);
}
