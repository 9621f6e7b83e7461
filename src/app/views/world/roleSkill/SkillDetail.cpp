/*
 * Draws one skill from its static record and, if it is learnt, from a fresh LearntSkill taken at
 * each refresh. The two raise buttons send the same request with different counts, and the
 * server's answer comes back to addSkillExp, which explains a refusal. The owner picks the skill
 * through showWhichSkillInfo and calls refresh when the bag or the skills change, since this view
 * redraws nothing on the answer itself.
 */
#include "app/views/world/roleSkill/SkillDetail.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Widget_Switch.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "core/LocalDataManager.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"

namespace {

/// The server's quick help knows where to find this item.
constexpr int kSkillPageItem = 242;

Color redUnless(bool enough) {
    return enough ? GameColorDefine::White : GameColorDefine::Red;
}

}  // namespace

void SkillDetail::onEnter() {
    addLayout("roleSkill/skillDetail");
    autoSwitch_ = find("autoSwitch").add<Widget_Switch>();
    autoSwitch_->centerInParent();
    // The listener reads skill_ at the moment of the flip, so one listener serves whichever skill
    // is chosen. The setting is stored before autoUseChanged_ runs, because the redraw that
    // follows reads it back.
    autoSwitch_->addSwitchListener(guarded([this](bool on) {
        LocalSettingMgr::getInstance().setIsMagicAutoUse(skill_->getMagicID(), on);
        autoUseChanged_();
    }));
    View_Guide::registerGuideWidget_click(bindClick("btn_xiulian", &SkillDetail::upgrade), "guide_skill",
                                          "SkillInfoView_btn_xiulian");
    // Advancing sends a count of 1, where upgrade sends the number of items still needed.
    bindClick("btn_jinjie", guarded([this] { sendMsgToServer(1); }));
    onNet<SM_AckAddSkillExp>(NetMsgID::SM_ACK_ADDSKILLEXP, &SkillDetail::addSkillExp);
    refresh();
}

void SkillDetail::showWhichSkillInfo(Ref<SkillInfo> skill) {
    skill_ = std::move(skill);
    refresh();
}

// With no skill chosen the view hides itself and stops here, as everything below dereferences
// skill_.
void SkillDetail::refresh() {
    setVisible(bool(skill_));
    if (!skill_) return;
    setSkillIconTexture(find<Sprite>("img_skill"), skill_->getMagicIconID());
    for (const char* name : {"lab_name", "current/name", "next/name"})
        find<Label>(name).setString(skill_->getName());

    // Empty for a skill not learnt yet, which hides both the auto-use switch and the raise
    // buttons.
    const std::optional<LearntSkill> learnt = LearntSkill::of(skill_->getMagicID());
    find("node_auto").setVisible(learnt && skill_->getIsCanAuto());
    autoSwitch_->setOn(LocalSettingMgr::getInstance().getIsMagicAutoUse(skill_->getMagicID()));
    find("node_upgrade").setVisible(learnt.has_value());

    // At the top level the caption says so and the level line goes; otherwise both show only for a
    // required level above 0.
    const bool atMax = learnt && learnt->isAtMax();
    // A skill not learnt yet asks for the level that the skill table gives; without one the line goes.
    const int needLevel = learnt ? learnt->info->getNextNeedLevel() : skill_->getNeedLevel();
    Label& caption = find<Label>("lab_caption");
    caption.setString(atMax ? "已至最高等级" : "需求角色等级:    ");
    caption.setVisible(atMax || needLevel > 0);
    Label& need = find<Label>("lab_need");
    need.setVisible(!atMax && needLevel > 0);
    need.setString(fmt::format("{} 级", needLevel));
    need.setTextColor(redUnless(MainPlayerModel::getInstance().getLevel() >= needLevel));

    // A skill not learnt counts as level 0, so the columns show 0 and 1. A learnt skill at level 2
    // shows 2 and 3, and one at its top level shows that level in both columns.
    const int level = learnt ? learnt->info->getLevel() : 0;
    showLevels(level, atMax ? level : level + 1);
    if (learnt) showRaising(*learnt);
}

void SkillDetail::showLevels(int current, int next) {
    // Both columns hold children of the same names, so each label is looked up inside its own
    // column.
    for (const auto& [column, level] : {std::pair("current", current), std::pair("next", next)}) {
        find(column).find<Label>("level").setString(fmt::format("{}级", level));
        find(column).find<RichText>("des").setString(skill_->getDes(level));
    }
}

// Exactly one of the two buttons is visible, and at the top level it stays in sight, disabled,
// with a title that says so.
void SkillDetail::showRaising(const LearntSkill& learnt) {
    const bool advances = learnt.isAdvanceMode();
    find("btn_xiulian").setVisible(!advances);
    find("btn_jinjie").setVisible(advances);
    Button& button = find<Button>(advances ? "btn_jinjie" : "btn_xiulian");
    button.setEnabled(!learnt.isAtMax());
    button.setTitleText(learnt.isAtMax() ? "已满级" : advances ? "进  阶" : "升  级");
    showCost(learnt);
}

void SkillDetail::showCost(const LearntSkill& learnt) {
    const auto item = LocalDataManager::getInstance().lookupItemInfo(learnt.info->getAddExpItemID());
    // No cost is shown at the top level, or when the skill's experience item has no record.
    const bool costs = item && !learnt.isAtMax();
    find("cost_upgrade").setVisible(costs && !learnt.isAdvanceMode());
    find("cost_advance").setVisible(costs && learnt.isAdvanceMode());
    if (!costs) return;
    for (const char* icon : {"img_need", "img_stock", "img_item"}) {
        find<Sprite>(icon).setPicture(itemPicture(item->getPicID()));
    }
    find<Label>("lab_needCount").setString(fmt::format("x{}", learnt.need));
    find<Label>("lab_needCount").setTextColor(redUnless(learnt.stock >= learnt.need));
    find<Label>("lab_stock").setString(fmt::format("x{}", learnt.stock));

    // The factor is the number of items for one point of experience, while need covers all the
    // points missing. With 60 points missing and a factor of 2, need is 120: a stock of 50 turns
    // lab_needCount red but leaves lab_item white.
    const int factor = learnt.info->getAddExpItemNum();
    find<Label>("lab_item").setString(fmt::format("{} X {}/{}", item->getName(), learnt.stock, factor));
    find<Label>("lab_item").setTextColor(redUnless(learnt.stock >= factor));
}

// Reads the skill afresh, so the count sent matches the bag at the time of the click. A stock
// equal to the need goes through; one item less opens the dialog and sends nothing.
void SkillDetail::upgrade() {
    const std::optional<LearntSkill> learnt = LearntSkill::of(skill_->getMagicID());
    if (!learnt) return;
    if (learnt->need > learnt->stock) return showLessResDialog(learnt->info->getAddExpItemID());
    // Blocks a second click while the request is under way; addSkillExp lifts this on any answer,
    // accepted or refused.
    find("btn_xiulian").setTouchEnabled(false);
    sendMsgToServer(learnt->need);
}

void SkillDetail::sendMsgToServer(int64_t count) const {
    const auto request = CM_ReqAddSkillExp::create();
    request->setSkillID(skill_->getMagicID());
    request->setParam(static_cast<int>(count));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_ADDSKILLEXP, request);
}

void SkillDetail::addSkillExp(const SM_AckAddSkillExp& answer) {
    find("btn_xiulian").setTouchEnabled(true);
    // A parameter of 0 marks a refusal. The skill comes from the answer and not from skill_, since
    // the player may have chosen another row in the meantime.
    const std::optional<LearntSkill> refused =
        answer.getParam() == 0 ? LearntSkill::of(answer.getSkillID()) : std::nullopt;
    if (!refused) return;
    // There is no return here, so a player short of both level and items is told of both.
    if (!refused->isLevelMet()) showTip("角色等级小于技能升级所需等级");
    if (refused->stock >= refused->need) return;
    // This one item gets the dialog; a shortage of any other gets a plain tip.
    if (refused->info->getAddExpItemID() == kSkillPageItem) {
        showLessResDialog(kSkillPageItem);
    } else {
        showTip("所需材料不足!");
    }
}
