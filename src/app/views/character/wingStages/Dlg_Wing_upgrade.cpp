/*
 * Draws the worn wing, asks the server to strengthen it and reacts to the answer. redraw() works
 * out the standing that showWing() and showNextStep() read, so it has to run before them. submit()
 * locks the buttons and keeps a snapshot of the wing, which onAnswer() needs once the wing itself
 * may have changed. Changes in materials or gold refresh the next step alone.
 */
#include "app/views/character/wingStages/Dlg_Wing_upgrade.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/views/character/roleInfo/RoleInfoView.h"
#include "app/views/character/wing/WingRanks.h"
#include "app/views/character/wingStages/Model_Wing_upgrade.h"
#include "app/views/character/wingStages/div_wing_upgrade.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/stage/HotPoints.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/text/Label.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Character.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Wing.h"

namespace {

// The underlying type is int, so converting a code without an enumerator is still valid; such a
// code is handled as a refusal for which no help is offered.
enum class Result { Strengthened = 1, Evolved = 2, LacksResources = 101, LacksIngots = 102, LacksGold = 103 };

constexpr int kFeather = 7320, kRareFeather = 7321;
constexpr int kPaddedDigits = 4;

std::array<int64_t, 2> materialCounts() {
    return {player_getResCount(kFeather), player_getResCount(kRareFeather)};
}

// Each attribute takes a line of its own, indented by two full-width spaces. Without attributes
// the heading comes back alone.
std::string effectText(std::string heading, const std::vector<AbilityLine>& attributes) {
    for (const AbilityLine& attribute : attributes)
        heading += fmt::format("\n\u3000\u3000{} {}", attribute.title, attribute.value);
    return heading;
}

void showPopup(const Ref<Node>& popup) {
    addAsDialog(RoleInfoView::getInstance(), popup);
}

void offerHelp(const SM_AckStrengthWing& answer) {
    std::vector<MessageHelper::MissingResource> missing;
    switch (Result{answer.getOperCode()}) {
        case Result::LacksResources:
            // Gold and item are checked separately, so the answer may lead to two entries, one or
            // none; with none, no dialog opens.
            if (answer.getNeedGoldNum() > 0)
                missing.push_back({CommonItemID::CI_ID_Gold, answer.getNeedGoldNum()});
            if (answer.getNeedItemNum() > 0)
                missing.push_back({answer.getNeedItemID(), answer.getNeedItemNum()});
            if (!missing.empty()) MessageHelper::buyLessResDialog(missing);
            break;
        case Result::LacksIngots:
            showLessResDialog(LessResErrorCode::Less_YuanBao, {}, /*closeOthers=*/false);
            break;
        case Result::LacksGold: showLessResDialog(LessResErrorCode::Less_Money); break;
        default: break;
    }
}

}  // namespace

void Dlg_Wing_upgrade::onEnter() {
    using enum ServerMsgID;
    onNet<SM_AckStrengthWing>(SM_ACK_STRENGTHWING, &Dlg_Wing_upgrade::onAnswer);
    onNet<SM_IntValueChanged>(SM_INTVALUE_CHANGED, &Dlg_Wing_upgrade::onValueChanged);
    for (const ServerMsgID id : {SM_BAGITEM_ADD, SM_BAGITEM_DEL, SM_ITEM_UPDATE, SM_ITEM_CHANGE})
        onNet(id, &Dlg_Wing_upgrade::onBagChanged);
    // The table can arrive after the first drawing, which then had no stages to work with, so a
    // stored reply draws everything again.
    onReply(ModuleID::MODULE_ID_WING, WING_STAGE_FUNCID::FUNC_STAGE_TABLE, guarded([this](const Json& rows) {
                if (Model_Wing_upgrade::storeTable(rows)) redraw();
            }));
    if (!Model_Wing_upgrade::hasTable()) Model_Wing_upgrade::postMsg_queryInfo();

    addLayout("csb/wing_dialog.csb");
    bindClick("btn_stages", [] { showPopup(make<div_wing_upgrade>(Model_Wing_upgrade::stages())); });
    bindClick("btn_strengthen", &Dlg_Wing_upgrade::submit);
    bindClick("btn_evolve", &Dlg_Wing_upgrade::submit);
    counter_ = find("myRes").add<Widget_ResPlusList>(std::vector{kFeather, kRareFeather});
    costs_ = WingRanks::addCosts(*this, "X ");
    // The baseline for onBagChanged(), which ignores bag messages that leave both counts as they
    // were.
    materialCounts_ = materialCounts();
    // Comes last because drawing uses the layout, counter_ and costs_ prepared above.
    redraw();
}

void Dlg_Wing_upgrade::redraw() {
    const Ref<ItemInfo> wing = wornWing();
    // Without a worn wing the standing is emptied, and showNextStep() stops after refreshing the
    // counter.
    standing_ =
        wing ? WingStanding::of(Model_Wing_upgrade::stages(), wing->getStrengthRealLv()) : WingStanding();
    if (wing) showWing(*wing);
    showNextStep();
}

void Dlg_Wing_upgrade::showWing(const ItemInfo& wing) const {
    find<Label>("lab_wingName").setString(wing.getName());
    find<Label>("lab_wingName").setTextColor(EquipColor(wing.getQuality()));
    // This label shows getStrengthLv(), whereas the place among the stages comes from
    // getStrengthRealLv().
    find<Label>("lab_level").setString(fmt::format("{}级", wing.getStrengthLv()));
    WingRanks::showPicture(find("panel_wing"), wing.getIconID());
    find<Label>("lab_curEffect").setString(effectText("当前效果:", wingAttributes(wing, false)));
    find<Label>("lab_nextEffect").setString(effectText("下级效果:", wingAttributes(wing, true)));
    find("mark_stageTop").setVisible(standing_.atTop);
    // Hidden only at the top of the last stage. At the top of an earlier one they stay, because
    // the evolution is still ahead.
    for (const char* name : {"img_updir", "lab_nextEffect"})
        find(name).setVisible(!standing_.isFullyEvolved());
}

void Dlg_Wing_upgrade::showNextStep() const {
    // Done before the early return, so the material counts stay current even without a wing or a
    // matching stage.
    counter_->updateCount();
    const Ref<ItemInfo> wing = wornWing();
    if (!wing || !standing_.current) return;
    // A stage from level 11 to 20 has 20 - 11 + 1 = 10 levels, and both texts below show 10, not
    // 20.
    const int64_t levels = standing_.current->levelCount();
    find<Label>("lab_hint").setString(fmt::format("翅膀升至{}级可进化为更高形态", levels));
    find<Label>("lab_caption").setString(fmt::format("升级{}级可进化为：", levels));
    find("panel_next").setVisible(standing_.next.has_value());
    find("panel_noNext").setVisible(!standing_.next);
    if (standing_.next) standing_.next->showOn(find("panel_next"), kPaddedDigits);

    find("mark_fullyEvolved").setVisible(standing_.isFullyEvolved());
    find("panel_bottom").setVisible(!standing_.isFullyEvolved());
    // Lifts the lock that submit() sets; the redraw after an answer is what leads here.
    find("panel_buttons").setEnabled(true);
    // One of the two buttons is visible at a time. Both call submit(), and the request is the same
    // for either step.
    find("btn_evolve").setVisible(standing_.atTop);
    find("btn_strengthen").setVisible(!standing_.atTop);
    const int64_t gold = wing->getStrengthNeedGold();
    // Bound gold is named by its negated ID, as in Model_Wing_upgrade::hasNew(). A price of 500
    // passes that ID with 500, while a price of 0 passes 0 for both.
    costs_[0]->setCost(gold > 0 ? -CommonItemID::CI_ID_BindGold : 0, gold);
    costs_[1]->setCost(wing->getStrengthNeedItemID(), wing->getStrengthNeedItemNum());
}

void Dlg_Wing_upgrade::submit() {
    const Ref<ItemInfo> wing = wornWing();
    if (!wing) return;
    // Keeps a second click from sending another request before the next step is drawn again.
    find("panel_buttons").setEnabled(false);
    // Must be taken before sending, since the popup compares the forms from before the change and
    // the worn wing may have its new level when the answer is handled.
    submitInfo_ = {standing_, wingAttributes(*wing, false), wingAttributes(*wing, true)};
    const auto request = CM_ReqStrengthWing::create();
    request->setEquipRecogId(wing->getRecogID());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_STRENGTHWING, request);
}

void Dlg_Wing_upgrade::onAnswer(const SM_AckStrengthWing& answer) {
    const Result result{answer.getOperCode()};
    if (result == Result::Strengthened || result == Result::Evolved) {
        // On success the redraw is left to the effect's callback. The callback holds its own copy
        // of the snapshot, so a later submit() that replaces submitInfo_ can't change what this
        // popup compares.
        playEffectOnce(find("img_updir"), "csb/Animation/yingxiongshenji/yingxiongshenji_baodian.csb",
                       guarded([this, submitted = submitInfo_] {
                           // Judged by the snapshot, not by the answer's code. With stages 1-10
                           // and 11-20, a wing submitted at level 10 opens the popup, and one
                           // submitted at level 9 doesn't.
                           if (submitted.isEvolution()) showPopup(make<Div_Wing_upgradeMaxLevel>(submitted));
                           redraw();
                       }));
    } else {
        // A refusal has no effect to wait for, so the buttons are released at once, before help is
        // offered.
        redraw();
        offerHelp(answer);
    }
    HotPoints::getInstance().doAction_autoChangeModule(PanelID::WingPanel);
}

void Dlg_Wing_upgrade::onBagChanged() {
    // Counting, unlike looking the item up, also notices the last piece leaving the bag.
    if (materialCounts() == materialCounts_) return;
    materialCounts_ = materialCounts();
    // The standing depends on the wing and the stage table, not on materials, so standing_ can be
    // reused without a full redraw.
    showNextStep();
    HotPoints::getInstance().forceUpdateAllHotPoint();
}

void Dlg_Wing_upgrade::onValueChanged(const SM_IntValueChanged& message) {
    const IntValueType type = message.getType();
    // Messages about other objects, or about the player's other values, are dropped; those that
    // pass concern what the costs are paid with.
    if (message.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        (type == IntValueType::INTVALUE_GOLD || type == IntValueType::INTVALUE_BINDGOLD))
        showNextStep();
}
