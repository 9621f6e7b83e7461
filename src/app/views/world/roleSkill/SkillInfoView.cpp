/*
 * Builds the tabbed frame, one row per listed skill and a detail view beside them, and joins them
 * by row position: a click on a row hands its skill to the detail. Server messages and the
 * detail's auto-use switch all lead to refresh, which redraws the rows, the detail and the tab's
 * red point from current data. The second tab's view is made when it is chosen and dropped when it
 * is left.
 */
#include "app/views/world/roleSkill/SkillInfoView.h"

#include <algorithm>

#include "app/conf/conf_meridian.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/SkillListCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/world/roleSkill/SkillDetail.h"
#include "app/views/world/roleSkill/SkillRow.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "app/views/world/roleSkill/SkillSetView.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/ListView.h"
#include "protocol/ModuleSwitchID.h"

namespace {

constexpr int kSkillTab = 1;

}  // namespace

// Static, so it can be asked with no panel open. It goes through the career's normal and meridian
// skills and stops at the first that can be raised.
bool SkillInfoView::showRedPoint() {
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::SKILL)) return false;
    const auto skills =
        LocalDataManager::getInstance().getSkillInfoVecWithJob(MainPlayerModel::getInstance().getCareer());
    return std::ranges::any_of(skills, [](const Ref<SkillInfo>& skill) {
        if (skill->getMagicTag() != MagicTag::normal && skill->getMagicTag() != MagicTag::meridian)
            return false;
        const std::optional<LearntSkill> learnt = LearntSkill::of(skill->getMagicID());
        return learnt && learnt->isRaisable();
    });
}

void SkillInfoView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    frame_ = make<Widget_CommonTabViewBackground>(true, false, Size{864, 509});
    frame_->setTitle("roleSkill/title");
    frame_->setCloseGuideTag("guide_skill", "btn_close_roleInfo");
    frame_->reloadTabInfo({{.title = "技  能", .titleImage = "ui_skill_paging_jineng"},
                           {.title = "配  置", .titleImage = "ui_skill_paging_peizhi"}});
    frame_->setSwitchTabContentHandler(guarded(&SkillInfoView::showTab));
    skillPage_ = frame_->content().addLayout("roleSkill/skillInfoView");
    addChild(frame_);

    // The detail has to exist before the first row is chosen below, because onClick_listItem
    // passes it the skill.
    detail_ = skillPage_->find("detail").add<SkillDetail>(guarded(&SkillInfoView::refresh));
    loadLeftSkillList();
    // With no rows nothing is chosen, and the detail stays hidden.
    if (!rows_.empty()) onClick_listItem(0);
    refresh();

    for (const ServerMsgID id : kBagMessages) onNet(id, &SkillInfoView::refresh);
    onNet(NetMsgID::SM_MAGICADD, &SkillInfoView::refresh);
    // An answer to a raise can change red points outside this panel too, so they are all updated
    // after the redraw.
    onNet(NetMsgID::SM_ACK_ADDSKILLEXP, guarded([this] {
              refresh();
              HotPoints::getInstance().forceUpdateAllHotPoint();
          }));
}

void SkillInfoView::showTab(int index) {
    skillPage_->setVisible(index == kSkillTab);
    // The exchange empties setView_ first and keeps the old view alive until it has left its
    // parent.
    if (setView_) std::exchange(setView_, nullptr)->removeFromParent();
    if (index != kSkillTab) setView_ = frame_->content().add<SkillSetView>();
}

void SkillInfoView::loadLeftSkillList() {
    ListView& list = skillPage_->find<ListView>("list");
    // The Ref keeps the header alive while it is out of the list.
    const Ref<Node> meridianHeader = list.find("img_title_meridian");
    meridianHeader->removeFromParent();

    const CareerSkills& skills = MainPlayerModelEx::getInstance().skills().getPlayerAllSkillListWithJob(
        MainPlayerModel::getInstance().getCareer());
    for (const int magicID : skills.normal) createSingleSKillItem(magicID, 0);
    for (const auto& [magicID, openLv] : skills.meridian) {
        // A skill that needs more acupoints than kAcupointCount is left out unless it is already
        // learnt.
        if (openLv > kAcupointCount && !LearntSkill::of(magicID)) continue;
        // The header goes back in just ahead of the first meridian row, so a list without such
        // rows has no header.
        if (!meridianHeader->getParent()) list.pushBackItem(meridianHeader);
        createSingleSKillItem(magicID, openLv);
    }
    // Headers and rows differ in height, so the list ends above the row its foot would cut.
    keepToWholeRows(list);
}

void SkillInfoView::createSingleSKillItem(int magicID, int openLv) {
    const Ref<SkillInfo> skill = careerSkill(magicID);
    if (!skill) return;
    SkillRow& row = skillPage_->find<ListView>("list").pushBackItem(make<SkillRow>(skill, openLv));
    // The position is taken before the row joins rows_, so it is the row's own index: the third
    // row gets 2. Skills without a record return earlier and leave no gap in the numbering.
    row.onClick(guarded([this, position = rows_.size()] { onClick_listItem(position); }));
    rows_.emplace_back(row);
}

void SkillInfoView::onClick_listItem(size_t position) {
    for (const Ref<SkillRow>& row : rows_) row->setSelected(row == rows_[position]);
    detail_->showWhichSkillInfo(rows_[position]->skill());
}

// Needs frame_, detail_ and the rows in place, so onOpen calls it after building them.
void SkillInfoView::refresh() {
    for (const Ref<SkillRow>& row : rows_) row->refresh();
    detail_->refresh();
    frame_->getTab(kSkillTab)->setRedPointVisible(showRedPoint());
}
