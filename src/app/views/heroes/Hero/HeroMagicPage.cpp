/*
 * Builds the list of skill rows for one hero and keeps it in step with the hero manager's records.
 * updateHeroMagicInfo makes the rows when the hero differs from listedHero_, then feeds and
 * redraws each of them; the other updates touch only rows of the listed hero. rows_ runs parallel
 * to the list's items, so a clicked index leads straight to its row. A click replaces the open
 * upgrade panel, whose callback clears the row's selection when it goes.
 */
#include "app/views/heroes/Hero/HeroMagicPage.h"

#include "app/views/common/Placing.h"
#include "app/views/heroes/Hero/HeroMagicCell.h"
#include "app/views/heroes/Hero/HeroMagicUpgradeView.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/data/SkillInfo.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ListView.h"

void HeroMagicPage::onEnter() {
    addLayout("csb/Hero/HeroMagicInfo.csb");
    find<ListView>("ListView_Magic").onItemSelected(guarded([this](int index) {
        onHeroMagicListViewCellClicked(index);
    }));
}

// Taking the panel out also runs its close callback through onExit, which deselects the row it was
// opened from.
void HeroMagicPage::removeSkillDetailInfo() {
    find("Node_HeroMagicUpgrade").removeAllChildren();
    find("bgMagic").setVisible(false);
}

// Needs a hero manager, an ability record and a skill list for this hero; updateHeroMagicInfo
// checks all three before calling.
void HeroMagicPage::rebuild(int heroID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> ability = heroes->getHeroAbilityWithHeroID(heroID);
    const Ref<HeroMagicList> magics = heroes->getHeroMagicListWithHeroID(heroID);
    listedHero_ = heroID;
    ListView& list = find<ListView>("ListView_Magic");
    list.removeAllItems();
    rows_.clear();
    std::vector<LearnMagicInfo> entries;
    for (const HeroLearnMagic& entry : magics->getLearnMagicInfoVec())
        entries.push_back({true, entry.getMagicID(), entry.getLearnNeedItem()});
    // Adds the job's remaining skills as not open to study. With learn entries 5 and 7 and job
    // skills 5, 6 and 7, only 6 is added, so no skill is listed twice.
    for (const int id : LocalDataManager::getInstance().getAllHeroSkillIDVecWithJob(ability->getJob())) {
        if (std::ranges::none_of(entries, [id](const LearnMagicInfo& known) { return known.MagicID == id; }))
            entries.push_back({false, id, 0});
    }
    const Job career = MainPlayerModel::getInstance().getCareer();
    // Combo skills come first, in a pass of their own. The heading is made at the first skill that
    // fits, so a group without skills gets no heading.
    for (const bool comboPass : {true, false}) {
        bool headed = false;
        for (const LearnMagicInfo& entry : entries) {
            const Ref<SkillInfo> skill = LocalDataManager::getInstance().getSkillInfoWithJobAndMagicID(
                ability->getJob(), entry.MagicID);
            if (!skill) continue;
            const MagicTag tag = skill->getMagicTag();
            // The combo test compares the skill's master job with the player's career, not with
            // the hero's job. Skills with any other tag fit neither pass and are left out.
            const bool fits = comboPass ? tag == MagicTag::combo && skill->getMasterJob() == career
                                        : tag == MagicTag::normal || tag == MagicTag::hero;
            if (!fits) continue;
            if (!headed) {
                const Ref<Node> header = loadLayout("csb/Hero/HeroMagicInfoSplitCell.csb");
                header->find("img_title_1").setVisible(!comboPass);
                header->find("img_title_2").setVisible(comboPass);
                list.pushBackItem(header);
                // The null stands for the heading and keeps rows_ aligned with the list's indices;
                // without it each click below would open the wrong skill.
                rows_.push_back(nullptr);
                headed = true;
            }
            const auto row = make<HeroMagicCell>(skill, entry);
            list.pushBackItem(row);
            rows_.push_back(row);
        }
    }
    list.refreshView();
}

void HeroMagicPage::updateHeroMagicInfo(int heroID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    ListView& list = find<ListView>("ListView_Magic");
    list.setVisible(heroID != 0);
    if (heroID == 0 || !heroes) return;
    const Ref<HeroAbility> ability = heroes->getHeroAbilityWithHeroID(heroID);
    const Ref<HeroMagicList> magics = heroes->getHeroMagicListWithHeroID(heroID);
    // Until both records are there the list stays as it is, and listedHero_ does not move, so a
    // later call can still build the rows.
    if (!ability || !magics) return;
    // The learn entries stay as they were until another hero is listed.
    if (listedHero_ != heroID) rebuild(heroID);
    for (const Ref<HeroMagicCell>& row : rows_) {
        if (!row) continue;
        // Both records go in before the drawing calls, which read them. A skill missing from the
        // hero's list is drawn as not learnt.
        row->setServerMagicInfo(magics->getMagicInfoWithID(row->getClientMagicInfo()->getMagicID()));
        row->setHeroAbility(ability);
        row->updateDisplay();
        row->showRedPoint();
    }
}

void HeroMagicPage::setHeroAbility(int heroID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> ability = heroes ? heroes->getHeroAbilityWithHeroID(heroID) : nullptr;
    // Rows of another hero must not receive this ability: their requests take the hero's ID from
    // it.
    if (!ability || heroID != listedHero_) return;
    for (const Ref<HeroMagicCell>& row : rows_) {
        if (row) row->setHeroAbility(ability);
    }
    if (const Ref<HeroMagicUpgradeView> open = upgrade_.lock()) open->setHeroAbility(ability);
}

// Redraws only the row of the changed skill, but refreshes the dot of each row, since the dots
// depend on bag counts that several skills may share.
void HeroMagicPage::onHeroMagicStatusChanged(int heroID, int magicID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroMagicList> magics = heroes ? heroes->getHeroMagicListWithHeroID(heroID) : nullptr;
    if (!magics || heroID != listedHero_) return;
    for (const Ref<HeroMagicCell>& row : rows_) {
        if (!row) continue;
        if (row->getClientMagicInfo()->getMagicID() == magicID) {
            row->setServerMagicInfo(magics->getMagicInfoWithID(magicID));
            row->updateDisplay();
        }
        row->showRedPoint();
    }
}

// No hero, or a running guide, keeps the dot off without asking HeroRedDots.
bool HeroMagicPage::hasRedDot(int heroID) const {
    return heroID != 0 && !View_Guide::isGuide() &&
           (HeroRedDots::canRaiseSkill(heroID) || HeroRedDots::checkCanStudySkill(heroID));
}

void HeroMagicPage::onHeroMagicListViewCellClicked(int index) {
    // Headings are list items too, so a touch on one arrives here and stops at its null entry.
    if (index < 0 || index >= static_cast<int>(rows_.size()) || !rows_[index]) return;
    const Ref<HeroMagicCell> row = rows_[index];
    // The old panel goes before the new row is marked: its callback deselects its row, and when
    // the same row is touched twice the reverse order would leave it unmarked.
    removeSkillDetailInfo();
    row->setIsSelected(true);
    const bool combo = row->getClientMagicInfo()->getMagicTag() == MagicTag::combo;
    const auto panel = make<HeroMagicUpgradeView>(
        combo ? HeroMagicUpgradeView::combo() : HeroMagicUpgradeView::normal(), row->getClientMagicInfo(),
        row->getServerMagicInfo(), row->getIsMagicLearned() ? row->getHeroAbility() : nullptr,
        guarded([this, cell = Weak<HeroMagicCell>(*row)] {
            // The callback holds the row weakly, because a rebuild can drop the rows while the
            // panel is still open.
            if (const Ref<HeroMagicCell> was = cell.lock()) was->setIsSelected(false);
            if (isRunning()) find("bgMagic").setVisible(false);
        }));
    find("Node_HeroMagicUpgrade").addChild(panel);
    upgrade_ = *panel;
    find("bgMagic").setVisible(true);
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
}
