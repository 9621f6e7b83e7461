/*
 * Draws the player's official position from two cached records: the ladder, and a state with the
 * current level, its bonus and the cost of the next upgrade. Opening draws what the cache holds
 * and asks for a fresh state; updateView then redraws strip, name, experience, attributes and
 * stages together. An upgrade takes a longer path: the button notes the old level and sets
 * isNeedAni, and the next state reply compares the levels, starts the animations and leaves the
 * full redraw to the light's callback.
 */
#include "app/views/growth/officer/OfficerView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/conf/Conf.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/growth/officer/OfficerLadder.h"
#include "app/views/growth/officer/OfficerPreView.h"
#include "app/views/growth/officer/OfficerTaskList.h"
#include "app/views/stage/UIRootView.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Growth.h"
#include "protocol/messages/Player.h"

namespace {

using enum OFFICER_FUNCID;
using namespace OfficerLadder;
constexpr ModuleID kModule = ModuleID::MODULE_ID_OFFICIAL_POSITION;
constexpr const char* kSound = "sound/113.mp3";
constexpr float kRowHeight = 18;
constexpr float kAttributeMargin = 14;
constexpr float kFireLift = 24;
/// Wings at the back, the halo in front, and the worn pieces over the body in the order they are put on.
constexpr FigureLayer kLayers[] = {{FigurePart::Wing, 0}, {FigurePart::Halo, 3},   {FigurePart::Body, 1},
                                   {FigurePart::Hair, 2}, {FigurePart::Weapon, 2}, {FigurePart::Face, 2},
                                   {FigurePart::Hat, 2}};

const BaseAndChange& officer() {
    return MainPlayerModelEx::getInstance().growth().getOfficerData();
}

bool holdsBoth() {
    return officer().baseInfo.present() && officer().changeInfo.present();
}

int currLevel() {
    return officer().changeInfo["currLevel"].asInt();
}

// Both nodes get an explicit order, so a later call with the two swapped fully undoes this one.
void bringForward(Node& front, Node& back) {
    front.setLocalZOrder(1);
    back.setLocalZOrder(0);
}

}  // namespace

OfficerView::OfficerView() : Window({.underGuide = UnderGuide::Close}) {}

void OfficerView::onOpen() {
    // One handler takes the module's replies and tells them apart by function id. It is registered
    // before the requests below are sent.
    onReply(kModule, guarded(&OfficerView::onRecvJsonMsg));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &OfficerView::intValueChanged);
    taskTemplate_ = loadLayout("csb/Officer/OfficerTaskCell.csb");
    slotTemplate_ = loadLayout("csb/Officer/OfficerTemplate.csb");

    addLayout("csb/Officer/OfficerView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(kSound, guarded(&View::close));
    find("btn_info").onClick(guarded(&OfficerView::onInfoBtnEvent));
    find("btn_help").onClick(guarded(&OfficerView::onHelpBtnEvent));
    find("btn_upgrade").onClick(guarded(&OfficerView::onUpgradeBtnEvent));

    Node& strip = find("panel_strip");
    const float width = slotTemplate_->getContentSize().width;
    // The slots must exist before updateView runs below, since updateStrip finds them by the names
    // given here, slot_1 to slot_7.
    for (int slot = 1; slot <= maxNum; ++slot) {
        const Ref<Node> clone = slotTemplate_->clone();
        clone->setName(fmt::format("slot_{}", slot));
        clone->setAnchorPoint({0, 0});
        clone->setPosition({static_cast<float>(slot - 1) * width, 0});
        strip.addChild(clone);
    }

    // The ladder is asked for when the cache lacks it, the state at each opening. A held state
    // without the ladder draws nothing yet, because updateView waits for both.
    if (officer().baseInfo.absent()) JsonMsg_postToGameServer(kModule, FUNC_SEND_BASE_CONFIG);
    if (officer().changeInfo.present()) updateView();
    JsonMsg_postToGameServer(kModule, FUNC_SEND_CHG_INFO);

    Node& taskArea = find("panel_task");
    Node& list = taskArea.add<OfficerTaskList>(taskTemplate_);
    list.setContentSize(taskArea.getContentSize());

    showplayerView();
}

void OfficerView::onClose() {
    slotTemplate_ = nullptr;
    taskTemplate_ = nullptr;
}

void OfficerView::onRecvJsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    // A ladder that comes after the state draws it, as the state would.
    if (function == FUNC_SEND_BASE_CONFIG) return updateView();
    // The drawing reads the state from the cache rather than from the reply, so an empty cache
    // ends the matter here.
    if (function != FUNC_SEND_CHG_INFO || officer().changeInfo.absent()) return;
    if (!isNeedAni) return updateView();
    // Cleared before the levels are compared, so one tap animates one reply at most, and a refused
    // upgrade does not leave the flag set for a later one.
    isNeedAni = false;
    // A refused upgrade leaves the level where it was, and plays nothing.
    if (currLevel() <= oldLv) return updateView();
    const Json& ladder = officer().baseInfo["InfoList"];
    // The promotion plays when the upgrade crosses into a higher position. With records at minLv 1
    // and 6 numbered 1 and 2, going from level 5 to 6 plays it, while 6 to 7 stays within the
    // second record and lights a stage alone.
    if (positionNumber(ladder, currLevel()) > positionNumber(ladder, oldLv)) showPromotion();
    showSuccessAni();
}

void OfficerView::intValueChanged(const SM_IntValueChanged& change) {
    // The message names the object it concerns; changes of other objects and of other values are
    // passed over.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_OFFICIAL_POSITION_EXP) return;
    // Without a state the cost of the next upgrade is unknown, so the dot is hidden instead of
    // being compared with nothing.
    if (officer().changeInfo.absent()) return find("btn_upgrade/img_hasNew_1").setVisible(false);
    updateExperience();
}

void OfficerView::updateView() {
    if (!holdsBoth()) return;
    const Json& state = officer().changeInfo;
    const Json position = currentPosition(officer().baseInfo["InfoList"], currLevel());
    // When no span holds the level, the record is empty and its number reads 0: the strip then
    // shows its first page with no slot selected.
    updateStrip(position["positionLv"].asInt());

    find("panel_name").setVisible(currLevel() > 0);
    if (position.present())
        setPictureIfKnown(find<Sprite>("img_name"),
                          fmt::format("ui_officer_name_{}.png", position["positionLv"].asInt()));
    updateExperience();
    updateAttributes(state["plusAbility"]);
    updateStages(stageOf(currLevel()));
}

void OfficerView::updateStrip(int position) {
    const Json& ladder = officer().baseInfo["InfoList"];
    // Positions count from 1 and the ladder from 0. Position 8 starts the page at 7, so the slots
    // show ladder[6] to ladder[12], and slots past the ladder's end are hidden.
    const int start = stripStart(position);
    for (int slot = 1; slot <= maxNum; ++slot) {
        const int number = start + slot - 1;
        Node& node = find(fmt::format("panel_strip/slot_{}", slot));
        const Json record = ladder[number - 1];
        node.setVisible(record.present());
        if (record.absent()) continue;
        auto& selected = node.find<Sprite>("seled");
        auto& plain = node.find<Sprite>("unsel");
        const bool current = position != 0 && number == position;
        selected.setVisible(current);
        plain.setVisible(!current);
        // The selected picture is kept in front in both cases; visibility alone decides which of
        // the two is seen.
        bringForward(selected, plain);
        const std::string badge = fmt::format("ui_officer_grade_{}.png", record["positionLv"].asInt());
        setPictureIfKnown(selected, badge);
        setPictureIfKnown(plain, badge);
    }
}

// Runs as part of updateView and also alone when the experience changes, so label, colour and dot
// rest on the same two numbers. With 120 of 100 the label is green and the dot shows; with 80 of
// 100 it is red without a dot.
void OfficerView::updateExperience() {
    const int64_t experience = MainPlayerModel::getInstance().getPositionExp();
    const int64_t need = officer().changeInfo["upgradeNextNeedExp"].asInt64();
    auto& label = find<Label>("lab_exp");
    label.setString(fmt::format("{}/{}", experience, need));
    label.setTextColor(experience >= need ? TextColor::cl_green_1 : TextColor::cl_red);
    find("btn_upgrade/img_hasNew_1").setVisible(experience >= need);
}

void OfficerView::updateAttributes(const Json& plusAbility) {
    Node& panel = find("panel_attr");
    Node& background = find("img_attrBg");
    // The old rows go first, or a second draw would lay the new ones over them.
    panel.removeAllChildren();
    if (plusAbility.absent()) return background.setVisible(false);

    const Bonus bonus = bonusOf(plusAbility, MainPlayerModel::getInstance().getCareer());
    const float width = panel.getContentSize().width;
    // The height follows the entries, not the lines drawn: five entries take 5 * 18 = 90 and a
    // background of 104, even if one of them has no row in the table and leaves a gap at the
    // bottom.
    const float height = kRowHeight * static_cast<float>(bonus.entries);
    panel.setContentSize({width, height});
    background.setContentSize({background.getContentSize().width, height + kAttributeMargin});
    background.setVisible(bonus.entries > 0);
    int drawn = 0;
    for (const AbilityLine& line : bonus.lines) {
        const Ref<Node> row = loadLayout("csb/Officer/OfficerAttrRow.csb");
        row->setName(fmt::format("attr_{}", ++drawn));
        row->setContentSize({width, kRowHeight});
        row->setAnchorPoint({0, 0});
        // Rows hang from the top, with drawn already counted up: in a panel 90 high the first row
        // sits at 72 and the fifth at 0.
        row->setPosition({0, height - kRowHeight * static_cast<float>(drawn)});
        row->find<Label>("lab_name").setString(fmt::format("{}：", AllTAbilityName_simple(line.id)));
        row->find<Label>("lab_value").setString(line.value);
        panel.addChild(row);
    }
}

// Lights the stages up to and including the given one. Stage 3 lights layout_1 to layout_3 and
// fills the bar to 50; stage 0 puts all five out.
void OfficerView::updateStages(int stage) {
    find<ProgressBar>("bar_stage").setPercent(stagePercent(stage));
    for (int number = 1; number <= kStages; ++number) {
        Node& panel = find(fmt::format("layout_{}", number));
        Node& lit = panel.find("seled");
        Node& unlit = panel.find("unsel");
        const bool on = number <= stage;
        lit.setVisible(on);
        unlit.setVisible(!on);
        on ? bringForward(lit, unlit) : bringForward(unlit, lit);
        // The fire is created the first time its stage is lit and afterwards shown or hidden, so
        // repeated redraws do not pile up effects. If it could not be created, the next redraw of
        // a lit stage tries again.
        Node* fire = panel.tryFind("ani_fire");
        if (!fire && on) {
            if (const Ref<Node> effect = createTimeline_repeatePlay(
                    "csb/Animation/Effect_GuanzhiHuoyan_UI/Effect_GuanzhiHuoyan_UI.csb")) {
                effect->setName("ani_fire");
                const Size size = panel.getContentSize();
                effect->setPosition({size.width / 2, size.height / 2 + kFireLift});
                fire = &panel.addChild(effect);
            }
        }
        if (fire) fire->setVisible(on);
    }
}

void OfficerView::showPromotion() {
    if (const Ref<Node> effect =
            createTimeline_autoRmoveSelf("csb/Animation/shengguanchenggong/qianghuachenggong_0.csb")) {
        effect->setName("ani_promotion");
        OpResultAni_AdjustPosition(*effect, this);
        addChild(effect);
    }
}

// Moves the bar at once but leaves the rest of the window to updateView, which the light receives
// as its callback. The exits that play no light call updateView themselves, as the new level would
// otherwise stay undrawn.
void OfficerView::showSuccessAni() {
    if (!holdsBoth()) return;
    const int stage = stageOf(currLevel());
    find<ProgressBar>("bar_stage").setPercent(stagePercent(stage));
    // Stage 0 has no panel to carry the light. Levels such as 6 and 12 come here and are redrawn
    // directly.
    if (stage == 0) return updateView();
    Node& panel = find(fmt::format("layout_{}", stage));
    // Only the drawing order changes here; which of the two is visible is settled later by
    // updateView.
    bringForward(panel.find("seled"), panel.find("unsel"));
    // A stage carries one light at a time.
    if (Node* earlier = panel.tryFind("ani_upgrade_success")) earlier->removeFromParent();
    const Ref<Node> light = createTimeline_autoRmoveSelf(
        "csb/Animation/Effect_GuanzhiDianliang_UI/Effect_GuanzhiDianliang_UI.csb",
        guarded(&OfficerView::updateView));
    if (!light) return updateView();
    light->setName("ani_upgrade_success");
    const Size size = panel.getContentSize();
    light->setPosition({size.width / 2, size.height / 2});
    panel.addChild(light);
}

void OfficerView::showplayerView() {
    find("node_doll").add<RoleFigure>().showLook(FigureLook::ofMainPlayer(), kLayers);
}

void OfficerView::onUpgradeBtnEvent() {
    AudioManager::getInstance().playSoundEffect(kSound);
    isNeedAni = true;
    // The level is noted before the request goes out, because by the time the reply is handled the
    // cache holds the new one.
    if (officer().changeInfo.present()) oldLv = currLevel();
    JsonMsg_postToGameServer(kModule, FUNC_DO_UPGRADE);
}

void OfficerView::onHelpBtnEvent() {
    AudioManager::getInstance().playSoundEffect(kSound);
    RuleInfoView::showRuleInfoView(helpText("TitleRules"), this);
}

void OfficerView::onInfoBtnEvent() {
    AudioManager::getInstance().playSoundEffect(kSound);
    // The preview reads the ladder from the cache itself, so nothing is handed over.
    UIRootView::addGeneralView(make<OfficerPreView>());
}
