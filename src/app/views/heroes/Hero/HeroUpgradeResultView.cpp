/*
 * Draws two panels from either of two server answers, a level-up message or an advance reply. The
 * factories turn both kinds into a pair of Side values, so a single drawing method serves them
 * all. onEnter fills the panels and sets up the ways to close, and onExit reports to the guide
 * whichever of them was used. A Side with hero ID 0 stands for missing data and leaves its panel
 * as the layout has it.
 */
#include "app/views/heroes/Hero/HeroUpgradeResultView.h"
#include "app/views/common/Pictures.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/heroes/Hero/AbilityRows.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/UiEnums.h"

namespace {

constexpr const char* kRecruitGuide = "guide_heroRecruit";
constexpr double kGuideStay = 2;

// A missing record becomes a default Side, whose hero ID of 0 makes initPanelWithHeroAbility skip
// the panel.
HeroUpgradeResultView::Side levelSide(const Ref<SM_HeroAbility>& ability) {
    if (!ability) return {};
    return {ability->getHeroID(), fmt::format("{}级", ability->getLevel()), ability->getAbilities(),
            ability->getJob()};
}

// `rank` and `list` are the names of the reply's fields, so the same code reads the current and
// the next rank. A rank of 3 becomes "3阶".
HeroUpgradeResultView::Side rankSide(const Json& result, const char* rank, const char* list, Job job) {
    HeroUpgradeResultView::Side side{
        result["HeroID"].asInt(), fmt::format("{}阶", result[rank].asInt()), {}, job};
    for (const Json& entry : result[list])
        side.abilities.add(static_cast<AllTAbility>(entry["id"].asInt()), entry["value"].asInt());
    return side;
}

}  // namespace

Ref<HeroUpgradeResultView> HeroUpgradeResultView::ofUpgrade(const SM_HeroAckUpgrade& result) {
    return make<HeroUpgradeResultView>("英雄升级", levelSide(result.getBeforeAbility()),
                                       levelSide(result.getAfterAbility()));
}

Ref<HeroUpgradeResultView> HeroUpgradeResultView::ofAdvance(const Json& result) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroAbility> ability =
        heroes ? heroes->getHeroAbilityWithHeroID(result["HeroID"].asInt()) : nullptr;
    // The job comes from the player's own record of the hero and serves both sides. Without that
    // record it is JOB_NONE, which still goes to jobAttack when the panels are drawn.
    const Job job = ability ? ability->getJob() : Job::JOB_NONE;
    return make<HeroUpgradeResultView>("英雄进阶", rankSide(result, "CurRankLv", "CurLvAbility", job),
                                       rankSide(result, "NextRankLv", "NextLvAbility", job));
}

HeroUpgradeResultView::HeroUpgradeResultView(std::string title, Side before, Side after)
    : title_(std::move(title)), before_(std::move(before)), after_(std::move(after)) {}

// Asked afresh on entering and on leaving, so the two answers can differ if the guide moves on
// while the view is open.
bool HeroUpgradeResultView::underRecruitGuide() {
    return View_Guide::isGuide() && View_Guide::canOpenGamePanel({kRecruitGuide});
}

void HeroUpgradeResultView::onEnter() {
    addLayout("csb/Hero/HeroUpgrade.csb");
    AudioManager::getInstance().playSoundEffect("sound/CS5.mp3");
    find<Label>("Text_Title").setString(title_);
    find("Panel_bg").onClick(guarded([this] { close(); }));
    initPanelWithHeroAbility(find("Panel_Left"), before_);
    initPanelWithHeroAbility(find("Panel_Right"), after_);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded([this] { close(); }));
    // The timer comes on top of the touch and the notice, so the player can still close the view
    // earlier.
    if (underRecruitGuide()) after(kGuideStay, guarded([this] { close(); }));
}

// Posting here and not in the close callbacks lets touch, notice and timer share one report to the
// guide.
void HeroUpgradeResultView::onExit() {
    if (underRecruitGuide()) View_Guide::postGuideEvent(kRecruitGuide, "endHeroUpgradeView");
}

void HeroUpgradeResultView::initPanelWithHeroAbility(Node& panel, const Side& side) const {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card =
        heroes && side.heroID != 0 ? heroes->getHeroCardInfoWithHeroID(side.heroID) : nullptr;
    // Without a card nothing is written, not even the level and abilities that `side` may hold.
    if (!card) return;
    using enum AllTAbility;
    const Abilities& values = side.abilities;
    Label& name = panel.find<Label>("Text_HeroName");
    name.setString(card->getHeroName());
    // Quality counts from 1 and the colours from 0, so quality 1 takes EquipColor(0).
    name.setTextColor(EquipColor(card->getQuality() - 1));
    setPictureIfKnown(panel.find<Sprite>("Sprite_HeroAvatar"),
                      fmt::format("image/textures/Hero/HeroAvatar/hero_{}.png", side.heroID));
    panel.find<Label>("Text_Level").setString(side.grade);
    panel.find<Label>("Text_MaxHP").setString(std::to_string(values.value(ABILITY_MAXHP)));
    panel.find<Label>("Text_AC").setString(
        fmt::format("{}-{}", values.value(ABILITY_AC), values.value(ABILITY_MAXAC)));
    panel.find<Label>("Text_MAC")
        .setString(fmt::format("{}-{}", values.value(ABILITY_MAC), values.value(ABILITY_MAXMAC)));
    // The job picks the caption and the two abilities of the attack row; the other rows are the
    // same for every job.
    const JobAttack attack = AbilityRows::jobAttack(side.job);
    panel.find<Label>("Text_AttackName").setString(attack.caption);
    panel.find<Label>("Text_Attack")
        .setString(fmt::format("{}-{}", values.value(attack.low), values.value(attack.high)));
}
