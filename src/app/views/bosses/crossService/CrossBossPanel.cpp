/*
 * Adds to BossFloorPage what the cross-server boss maps show differently: the entry conditions,
 * the rule button and the number of bosses left on each floor. onConfig keeps the config for the
 * rule button and passes the floors on to the base class, which got kLook for the layouts and
 * prize cells. Condition markup goes through showCondition, which puts a rich label in place of a
 * plain one.
 */
#include "app/views/bosses/crossService/CrossBossPanel.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "core/HTMLLabel.h"
#include "engine/text/Label.h"

namespace {

constexpr float kRowPitch = 48, kListHeight = 425;

const FloorPageLook kLook{.layout = "csb/crossService/CrossBossPanel",
                          .floorCell = "csb/crossService/CrossBossTabCell",
                          .prizes = {.side = 72, .compare = false}};

/// A condition in markup where the layout's text stands, in its font size and colour; in a line, the line
/// places it.
void showCondition(Label& place, const Json& markup, bool inLine = false) {
    Node& parent = *place.getParent();
    // The earlier rich label is found by its derived name, such as lab_level_rich for lab_level,
    // and removed first, so repeated drawing does not stack texts.
    if (Node* old = parent.getChildByName(place.getName() + "_rich")) old->removeFromParent();
    place.setVisible(markup.absent());
    if (markup.absent()) return;
    const Ref<HTMLLabel> rich =
        HTMLLabel::createWithC4B(markup.asText(), {}, place.getFontSize(), place.getColor());
    rich->setName(place.getName() + "_rich");
    parent.addChild(rich);
    // In a line the parent's arrange() sets the place, so the anchor and position below are copied
    // only for a label that stands free.
    if (inLine) return parent.arrange();
    rich->setAnchorPoint(place.getAnchorPoint());
    rich->setPosition(place.getPosition());
}

}  // namespace

CrossBossPanel::CrossBossPanel(ModuleID module) : BossFloorPage(module, kCrossServerFloors, kLook) {}

void CrossBossPanel::onEnter() {
    BossFloorPage::onEnter();
    find<Label>("lab_condition").setString("");
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 // Until a config has come there are no rules to show, and a press
                                 // does nothing.
                                 if (config_.present())
                                     RuleInfoView::showRuleInfoView(config_["RuleInfo"].asText(),
                                                                    CrossFrameView::getInstance());
                             }));
}

void CrossBossPanel::onConfig(const Json& config) {
    config_ = config;
    const std::string condition = config["CheckConditionStr"].asText();
    find<Label>("lab_title").setString(condition);
    find<Label>("lab_condition").setString(condition + "：");
    const auto count = static_cast<float>(floorRows(config).size());
    // The last argument is what the rows leave of the list's height: 5 floors give 425 - 240 =
    // 185, and from 9 floors on it is negative.
    takeFloors(config, 0, kListHeight - kRowPitch * count);
}

void CrossBossPanel::showFloorDetails(const Json&) {
    // The condition comes from the selected floor's row and not from the details passed in.
    showCondition(find<Label>("lab_conditionDesc"), selectedRow()["ConditionDesc"], true);
}

void CrossBossPanel::onChanges(const Json& changes) {
    if (shown_.absent()) return;
    changes_ = changes;
    buildCards();
    // The drops are filled again too, for the boss chosen before.
    selectBoss(selectedBoss_);
}

void CrossBossPanel::drawFloorState(Node& cell, const Json& row) const {
    auto& count = cell.find<Label>("lab_count");
    const int64_t alive = row["LeftBossNum"].asInt64();
    count.setString(fmt::format("剩余{}", alive));
    count.setColor(alive > 0 ? TextColor::cl_green : TextColor::cl_red);
    showCondition(cell.find<Label>("lab_level"), row["ConditionDesc"]);
    // showCondition makes the plain label visible when a row has no condition; hiding it
    // afterwards keeps the layout's own text out of the cell.
    cell.find("lab_level").setVisible(false);
}
