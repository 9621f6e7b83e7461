/*
 * Lays one server reply out as a comparison of two hero states, reading `reply_` and asking the
 * server for nothing. onEnter loads the layout first, since all later steps look up their nodes by
 * name, then fills the two figures, the newly gained skills and the ability rows. setHeroAbility
 * is static and takes its panel and reply as arguments, so it can also fill a panel outside this
 * view.
 */
#include "app/views/heroes/Hero/HeroUpgradePreview.h"

#include <fmt/core.h>

#include <set>

#include "app/ConstColors.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/heroes/Hero/AbilityRows.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/data/SkillInfo.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

using enum AllTAbility;

// Rows 1 to 6 show plain values or ranges, and the rows with gains are numbered on from here. A
// change must go together with the `ranges` table and the node names in the layout.
constexpr int kRanges = 6;
constexpr int kSkillPlaces = 2;

// Both ends are looked up by `id`, so the order of the entries in the reply does not matter.
std::string range(const Json& list, AllTAbility low, AllTAbility high) {
    const Json lowEntry = list.findBy("id", toInt(low)), highEntry = list.findBy("id", toInt(high));
    return AbilityRows::range(lowEntry["value"].asInt(), highEntry["value"].asInt());
}

}  // namespace

void HeroUpgradePreview::setHeroAbility(Node& panel, const Json& reply, Job job) {
    const Json before = reply["info1"]["HeroAbility"], after = reply["info2"]["HeroAbility"];
    const JobAttack attack = AbilityRows::jobAttack(job);
    // For a job outside this span the caption stays as the layout has it, while row 4 still takes
    // its two abilities from jobAttack.
    if (job >= Job::JOB_WARRIOR && job <= Job::JOB_TAOIST)
        panel.find<Label>("Text_Label4").setString(attack.caption);
    // The position in the table is the row number: the third pair goes to Text_Value3. A pair with
    // equal ends marks a single number instead of a range.
    const std::pair<AllTAbility, AllTAbility> ranges[kRanges] = {{ABILITY_TOMONDC, ABILITY_MAX_TOMONDC},
                                                                 {ABILITY_TOMONAC, ABILITY_MAX_TOMONAC},
                                                                 {ABILITY_MAXHP, ABILITY_MAXHP},
                                                                 {attack.low, attack.high},
                                                                 {ABILITY_AC, ABILITY_MAXAC},
                                                                 {ABILITY_MAC, ABILITY_MAXMAC}};
    for (int row = 1; row <= kRanges; ++row) {
        const auto [low, high] = ranges[row - 1];
        panel.find<Label>(fmt::format("Text_Value{}", row))
            .setString(low == high ? std::to_string(AbilityRows::getAbilityValue(after, low))
                                   : range(after, low, high));
    }
    const AllTAbility gains[] = {ABILITY_HOLYDC, ABILITY_HOLYAC, ABILITY_INCREASEDAMAGE, ABILITY_REDUCEDAMAGE,
                                 ABILITY_CRITRATE};
    int row = kRanges;
    for (const AllTAbility id : gains) {
        // Raised before use, so the first gain goes to row 7 and the fifth to row 11.
        ++row;
        const int value = AbilityRows::getAbilityValue(after, id);
        // With 30 before and 45 after, ABILITY_HOLYDC shows 45 and +15. An equal or lower value
        // hides the image and empties the gain text, so a loss shows only in the value itself.
        const int gain = value - AbilityRows::getAbilityValue(before, id);
        const bool plain = id == ABILITY_HOLYDC;
        panel.find<Label>(fmt::format("Text_Value{}", row))
            .setString(plain ? std::to_string(value) : AbilityRows::hundredths(value));
        panel.find(fmt::format("img_gain{}", row)).setVisible(gain > 0);
        panel.find<Label>(fmt::format("Text_Gain{}", row))
            .setString(gain > 0 ? "+" + (plain ? std::to_string(gain) : AbilityRows::hundredths(gain)) : "");
    }
}

void HeroUpgradePreview::onEnter() {
    addLayout("csb/Hero/HeroUpgradePreview.csb");
    for (const char* button : {"btn_close", "btn_ok"})
        find(button).onClick(guarded(&HeroUpgradePreview::onCloseBtnEvent));
    // Gender and job are read from `info1` alone and serve both sides.
    const bool male = reply_["info1"]["HeroGender"].asInt() == toInt(Sex::MALE);
    setHeroDisplay(find("Panel_Left"), reply_["info1"], male);
    setHeroDisplay(find("Panel_Right"), reply_["info2"], male);
    setHeroSkill();
    setHeroAbility(find("Panel_Ability"), reply_, static_cast<Job>(reply_["info1"]["HeroJob"].asInt()));
}

void HeroUpgradePreview::onCloseBtnEvent() {
    AudioManager::getInstance().playSoundEffect("sound/113.mp3");
    close();
}

void HeroUpgradePreview::setHeroDisplay(Node& panel, const Json& state, bool male) const {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    // Without a manager or a card only the name is blank; quality and figure come from `state` and
    // still appear.
    const Ref<HeroCardInfo> card =
        heroes ? heroes->getHeroCardInfoWithHeroID(state["HeroID"].asInt()) : nullptr;
    Label& name = panel.find<Label>("Text_Name");
    name.setString(card ? card->getHeroName() : "");
    if (state.has("HeroQualityLv")) {
        // Pictures count from 1 and colours from 0: quality 4 takes ui_hero_quality_4.png and
        // EquipColor(3). The clamp turns 0 into 1 and 9 into 6.
        const int quality = std::clamp(state["HeroQualityLv"].asInt(), 1, 6);
        panel.find<Sprite>("Sprite_Quality").setPicture(fmt::format("ui_hero_quality_{}.png", quality));
        name.setTextColor(EquipColor(quality - 1));
    }
    const FigureLook look = FigureLook::ofHero(
        male, state["HeroDressIcon"].asInt(), state["HeroWeaponIcon"].asInt(), state["HeroWingIcon"].asInt());
    panel.find("Node_Figure").add<RoleFigure>().showLook(look, kHeroLayers);
}

// A skill is new when its `idx` held none in `info1`, where a `magicid` of 0 or less means an
// empty slot. If `info1` has 12 at idx 1 and 0 at idx 2, and `info2` has 15 and 30 there, only 30
// is new: the change from 12 to 15 is not listed.
void HeroUpgradePreview::setHeroSkill() {
    std::set<int> filled;
    for (const Json& each : reply_["info1"]["HeroSkills"]) {
        if (each["magicid"].asInt() > 0) filled.insert(each["idx"].asInt());
    }
    std::vector<int> fresh;
    for (const Json& each : reply_["info2"]["HeroSkills"]) {
        if (each["magicid"].asInt() > 0 && !filled.contains(each["idx"].asInt()))
            fresh.push_back(each["magicid"].asInt());
    }
    const auto job = static_cast<Job>(reply_["info1"]["HeroJob"].asInt());
    find("Panel_Skills").setVisible(!fresh.empty());
    // Places fill in the order of the reply; a third new skill would get no place.
    for (int place = 1; place <= kSkillPlaces; ++place) {
        Node& shown = find(fmt::format("Panel_Skill{}", place));
        const bool has = place <= static_cast<int>(fresh.size());
        shown.setVisible(has);
        if (!has) continue;
        const Ref<SkillInfo> skill =
            LocalDataManager::getInstance().getSkillInfoWithJobAndMagicID(job, fresh[place - 1]);
        shown.find<Label>("Text_MagicName").setString(skill ? skill->getName() : "");
        // A skill without local data still takes its place, with an empty name and the icon left
        // as it was.
        if (skill) setSkillIconTexture(shown.find<Sprite>("Sprite_MagicIcon"), skill->getMagicIconID());
    }
}
