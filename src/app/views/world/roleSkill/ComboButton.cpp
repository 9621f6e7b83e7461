/*
 * Drives the combo skill button, which is this node's parent, for the hero now called. Changes of
 * hero or skills lead to showSkill, which sets the visibility and icon and then applies the anger
 * state. Anger updates go straight to changeComboMagicState, which decides whether the button
 * takes clicks and may fire the skill by itself.
 */
#include "app/views/world/roleSkill/ComboButton.h"

#include <fmt/core.h>

#include <array>

#include "app/views/common/Pictures.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/RadialProgress.h"
#include "protocol/messages/Hero.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Skill.h"

namespace {

constexpr int kGrooveFrames = 15;
// Fifteen frames at this pace make a lap of about one second.
constexpr double kGrooveSeconds = 0.066;

}  // namespace

namespace {

struct CalledHeroSkills {
    Job job = Job::JOB_NONE;
    Ref<HeroMagicList> magics;
};

/// Nothing while no hero is called, or its records have not come.
std::optional<CalledHeroSkills> calledHeroSkills() {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    // A missing hero manager counts as no hero called.
    const int heroID = heroes ? heroes->getCurCalledHeroID() : 0;
    if (heroID == 0) return std::nullopt;
    const Ref<HeroAbility> ability = heroes->getHeroAbilityWithHeroID(heroID);
    Ref<HeroMagicList> magics = heroes->getHeroMagicListWithHeroID(heroID);
    if (!ability || !magics) return std::nullopt;
    return CalledHeroSkills{ability->getJob(), std::move(magics)};
}

bool isCombo(const Ref<SkillInfo>& skill) {
    return skill && skill->getMagicTag() == MagicTag::combo;
}

}  // namespace

void ComboButton::setHeroComboMagicAutoUse() {
    const std::optional<CalledHeroSkills> hero = calledHeroSkills();
    if (!hero) return;
    MainPlayerModel& player = MainPlayerModel::getInstance();
    for (const HeroLearnMagic& entry : hero->magics->getLearnMagicInfoVec()) {
        const Ref<SkillInfo> skill =
            LocalDataManager::getInstance().getSkillInfoWithJobAndMagicID(hero->job, entry.getMagicID());
        // The skill must be a combo and its master job must match the player's career;
        // calledHeroComboMagicID asks only for a combo.
        if (!isCombo(skill) || skill->getMasterJob() != player.getCareer()) continue;
        const Ref<MagicInfo> learnt = hero->magics->getMagicInfoWithID(entry.getMagicID());
        // The first match settles it: if it is not learnt or its switch is off, nothing is clicked
        // and no later entry is tried.
        if (learnt && learnt->getIsSwitchOpen()) player.clickComboSkillButton();
        return;
    }
}

int ComboButton::calledHeroComboMagicID() {
    const std::optional<CalledHeroSkills> hero = calledHeroSkills();
    if (!hero) return 0;
    int shown = 0;
    for (const HeroLearnMagic& entry : hero->magics->getLearnMagicInfoVec()) {
        const Ref<SkillInfo> skill =
            LocalDataManager::getInstance().getSkillInfoWithJobAndMagicID(hero->job, entry.getMagicID());
        // An entry counts only if the hero also has a record for it. The loop runs on, so the last
        // match is the one shown; 0 means none.
        if (isCombo(skill) && hero->magics->getMagicInfoWithID(entry.getMagicID()))
            shown = entry.getMagicID();
    }
    return shown;
}

void ComboButton::onEnter() {
    getParent()->onClick(guarded([this] {
        // The click handler stays in place throughout, and this flag alone decides whether a click
        // does anything.
        if (btnIsCanTouch_) MainPlayerModel::getInstance().clickComboSkillButton();
    }));
    onNet(NetMsgID::SM_HERO_MAGICADD, &ComboButton::heroMagicComboBtn);
    // The hero's skills come after the character, so the button is set up again when they do.
    onNet(NetMsgID::SM_HERO_MAGICLIST, &ComboButton::heroMagicComboBtn);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED,
                              guarded([this](const SM_IntValueChanged& change) {
                                  // The message carries other values too; only a change of the
                                  // selected hero matters here.
                                  if (change.getType() == IntValueType::INTVALUE_SELECTED_HEROID)
                                      heroMagicComboBtn();
                              }));
    // This notice brings the skill's id with it, so the hero's records are not searched.
    onLocal<LM_HeroComboMagic>(
        LocalMsgID::LM_HERO_COMBO_MAGIC_ID_CHANGED,
        guarded([this](const LM_HeroComboMagic& notice) { showSkill(notice.getMagicID()); }));
    onNet<SM_AngerUpdate>(NetMsgID::SM_ANGER_UPDATE, guarded([this](const SM_AngerUpdate& anger) {
                              changeComboMagicState(anger.getAngerStatus(), anger.getAngerValue());
                          }));
    heroMagicComboBtn();
}

void ComboButton::heroMagicComboBtn() {
    showSkill(calledHeroComboMagicID());
}

void ComboButton::showSkill(int magicID) {
    Node& button = *getParent();
    // Has to come before changeComboMagicState, which returns at once for a hidden button.
    button.setVisible(magicID != 0);
    setSkillIconTexture(button.find<Sprite>("icon"), magicID, true);
    // Provisional: for a visible button with a known anger status, the last call below replaces it
    // and allows touches only at full anger.
    btnIsCanTouch_ = magicID != 0;
    playLoadingAni(magicID != 0);
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Refreshed before the state is applied, as the percentage is worked out against it.
    maxAngerValue_ = player.getMaxAnger();
    changeComboMagicState(player.getAngerStatus(), player.getAnger());
}

void ComboButton::playLoadingAni(bool on) {
    // Cancelled first in either case, so repeated calls never leave two timers running.
    grooveTimer_.cancel();
    if (on) grooveTimer_ = every(kGrooveSeconds, guarded(&ComboButton::showNextGroove));
}

void ComboButton::showNextGroove() {
    static const std::array<std::string, kGrooveFrames> kPictures = [] {
        std::array<std::string, kGrooveFrames> names;
        for (int i = 0; i < kGrooveFrames; ++i) names[i] = fmt::format("ui_mainView_groove_{:02}.png", i + 1);
        return names;
    }();
    // Runs from 1 to 15 and round again: 14 gives 15, and 15 gives 1.
    groove_ = groove_ % kGrooveFrames + 1;
    Ref<Sprite> bar = grooveBar_.lock();
    // The sprite is looked up only when the weak reference is empty or its node has gone.
    if (!bar) grooveBar_ = bar = &getParent()->find<Sprite>("LoadingBar_1");
    bar->setPicture(kPictures[groove_ - 1]);
}

void ComboButton::changeComboMagicState(AngerStatus status, int anger) {
    Node& button = *getParent();
    // Ignores a hidden button and any status outside the range from normal to down, leaving
    // everything as it was.
    if (!button.isVisible() || status < AngerStatus::normal || status > AngerStatus::down) return;
    btnIsCanTouch_ = status == AngerStatus::up;
    button.find<RadialProgress>("LoadingBar_1").setPercent(percentOf(anger, maxAngerValue_));
    button.find("blaze").setVisible(status != AngerStatus::normal);
    // Checked on each update that arrives with the status up, not only on the change to it.
    if (status == AngerStatus::up) setHeroComboMagicAutoUse();
}
