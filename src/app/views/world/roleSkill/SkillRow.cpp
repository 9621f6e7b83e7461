/*
 * Fills in the skill's fixed parts once in the constructor, and leaves the rest to refresh, which
 * shows either the learnt or the not-learnt panel. A learnt skill gets its level, marks and
 * auto-use label; one not learnt gets a hint, or a button to learn it once enough acupoints are
 * open.
 */
#include "app/views/world/roleSkill/SkillRow.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/Features.h"
#include "app/Format.h"
#include "app/conf/conf_meridian.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Pictures.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "core/LocalSettingMgr.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shell.h"

SkillRow::SkillRow(Ref<SkillInfo> skill, int openLv) : skill_(std::move(skill)), openLv_(openLv) {
    setContentSize(addLayout("roleSkill/skillItemView").getContentSize());
    doLayout();
    setName(fmt::format("skill_{}", skill_->getMagicID()));
    setSkillIconTexture(find<Sprite>("icon"), skill_->getMagicIconID());
    find<Label>("name").setString(skill_->getName());
    find<Label>("m_redPoint/word").setString(openLv_ > 0 ? "可修炼" : "可升级");
    // The handler copies the magic ID and does not touch the row, so it needs no guard on the
    // row's lifetime.
    find("btn_jh").onClick(Sound::Click, unowned([magicID = skill_->getMagicID()] {
                               JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI,
                                                        MODULE_UI_FUNCTION_ID::FUN_LEARN_JINGMAI_SKILL,
                                                        Json::object({{"magicid", magicID}}));
                           }));
    refresh();
}

void SkillRow::refresh() {
    const std::optional<LearntSkill> learnt = LearntSkill::of(skill_->getMagicID());
    find("panel_get").setVisible(learnt.has_value());
    find("panel_noget").setVisible(!learnt);
    find("icon").setGrey(!learnt);
    if (!learnt) return showNotLearnt();

    find<Label>("level").setString(fmt::format("{}级", learnt->info->getLevel()));
    find("img_jinjie").setVisible(learnt->isAdvanceReady());
    if (Model_ModuleSwitch::isOpen(Module_Switch_ID::SKILL)) {
        // A skill ready to advance has its own mark in img_jinjie, so the red point is kept for
        // ordinary raising and the two never ask for attention together.
        find("m_redPoint").setVisible(learnt->isRaisable() && !learnt->isAdvanceReady());
    }
    showAutoLabel();
}

void SkillRow::showNotLearnt() {
    RichText& hint = find<RichText>("hint");
    // A normal skill has no acupoints to count and just shows the text of its record.
    if (openLv_ == 0) return hint.setString(skill_->getNoDes());
    // The whole-number division turns acupoints into a layer: an openLv_ of three times
    // kAcupointsPerLayer names layer 3.
    hint.setString(fmt::format(
        "打通第{}重经脉<link data='Global.Goto~15' linkcolor='0xffffff00' text='修炼经脉'/>可激活",
        Integer_convertCN(openLv_ / kAcupointsPerLayer)));
    // Reaching the count exactly is enough. The hint and its text then give way to the learn
    // button, and come back if a later refresh finds fewer.
    const bool reached =
        Features::getInstance().progress("Meridian_Controller.getUpgradeLoadingData").current >= openLv_;
    hint.setVisible(!reached);
    find("Text_2").setVisible(!reached);
    find("btn_jh").setVisible(reached);
}

void SkillRow::showAutoLabel() {
    Label& label = find<Label>("auto");
    if (skill_->getIsCanAuto()) {
        const bool on = LocalSettingMgr::getInstance().getIsMagicAutoUse(skill_->getMagicID());
        label.setString(on ? "自动：开" : "自动：关");
        label.setTextColor(on ? GameColorDefine::Green : GameColorDefine::Red);
    } else {
        // Without automatic use the label tells of a passive skill, and is emptied for other kinds
        // so that no old text stays.
        label.setString(skill_->getMagicKind() == MagicKind::passive ? "被 动" : "");
    }
}
