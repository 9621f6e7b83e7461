/*
 * Finds and makes the pictures of items, skills and weapons. Names are built from ids, and some
 * functions first ask the theme whether the picture exists, answering null or leaving the sprite's
 * picture alone if not. Weapons prefer a looping animation and fall back to a still icon.
 */
#include "app/views/common/Pictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/Effects.h"
#include "engine/theme/Theme.h"

namespace {

constexpr int kStarsPerCycle = 10;
constexpr int kMostStarsInFirstCycle = 5;
constexpr float kStarOverlap = 4;
constexpr float kStarRowTrim = 2;
constexpr int kStarZ = 4;

// The icon serves both when the id is 0 and when the animation's file is missing; without a
// picture for it either, the result is null. Icon number 7 gives "equip0007.png".
Ref<Node> weaponLook(int superWeaponId, int iconNumber) {
    if (superWeaponId != 0) {
        const std::string file = fmt::format("spine/RazOdUv/{}.json", superWeaponId);
        if (Ref<Node> animation = createTimeline_repeatePlay(file, "effect1")) return animation;
    }
    return game_getSprite(fmt::format("equip{:04}.png", iconNumber));
}

}  // namespace

Ref<Sprite> game_getSprite(std::string_view name) {
    return Theme::getInstance().hasPicture(name) ? make<Sprite>(name) : nullptr;
}

// An unknown name keeps the former picture and the visibility, whereas `showPictureIfKnown` hides
// the sprite.
void setPictureIfKnown(Sprite& sprite, std::string_view name) {
    if (Theme::getInstance().hasPicture(name)) sprite.setPicture(name);
}

void showPictureIfKnown(Sprite& sprite, std::string_view name) {
    const bool known = Theme::getInstance().hasPicture(name);
    sprite.setVisible(known);
    if (known) sprite.setPicture(name);
}

// Counts above ten start a second cycle: 3 shows 3 stars, 8 and 10 show 5, 13 shows 3 and 25 shows
// 10. Zero or less shows none. Stars are added at each call, and earlier ones stay.
void game_setItemStars(int count, Node& parent, Vec2 center) {
    // Bounded, since the count comes from a server.
    const int stars = count > kStarsPerCycle ? std::min(count - kStarsPerCycle, kStarsPerCycle)
                                             : std::min(count, kMostStarsInFirstCycle);
    for (int i = 0; i < stars; ++i) {
        Sprite& star = parent.addChild(make<Sprite>("ui_common_star_mini.png"), kStarZ);
        const float pitch = star.getContentSize().width - kStarOverlap;
        // Centres the row. Three stars 20 wide have a pitch of 16 and stand at -15, 1 and 17 from
        // the centre. Dividing by 2.0 keeps the half steps that an even count needs.
        star.setPosition(center + Vec2((i - (stars - 1) / 2.0) * pitch + kStarRowTrim / 2, 0));
    }
}

std::string getSkillIconTextureName(int skillId, bool alternative) {
    return fmt::format("skillIcon_{}{}.png", skillId, alternative ? "_" : "");
}

void setSkillIconTexture(Sprite& node, int skillId, bool alternative) {
    // Id 0 means no skill: the node is hidden and keeps its last picture until a real id shows it
    // again.
    node.setVisible(skillId != 0);
    if (skillId != 0) node.setPicture(getSkillIconTextureName(skillId, alternative));
}

Ref<Image> createSkillIconNode(int skillId, bool alternative) {
    return skillId == 0 ? nullptr : make<Image>(getSkillIconTextureName(skillId, alternative));
}

Ref<Node> getOtherPlayerWeaponAnimation(int iconId) {
    return weaponLook(iconId, iconId);
}

Ref<Node> getWeaponAnimation(int iconNumber, bool ofOtherPlayer) {
    const auto& model = MainPlayerModelEx::getInstance().weaponSoul();
    // The animation follows the id held by the model, so `iconNumber` matters only for the
    // fallback icon.
    return weaponLook(ofOtherPlayer ? model.getOtherSuperWeaponIconID() : model.getSuperWeaponIconID(),
                      iconNumber);
}
