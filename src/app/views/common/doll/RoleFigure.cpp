/*
 * Turns a FigureLook into a stack of sprites and animations. The factories fill a look with
 * numbers from the worn pieces, the wardrobe or a hero's record, and showLook then asks makePart
 * for each listed layer and adds whatever is not null. Null is the common sign for "nothing to
 * draw", so one absent part never stops the others.
 */
#include "app/views/common/doll/RoleFigure.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "core/MainPlayerModel.h"

namespace {

using enum EquipPos;
using enum FigurePart;

// Indexed by the value of FigurePart, so both must keep the same order: Halo has the value 4 and
// finds "halo" here.
constexpr const char* kPartNames[] = {"wing", "body", "hair",   "weapon", "halo",
                                      "face", "hat",  "extra1", "extra2"};

/// The pictures of worn pieces have four digits.
Ref<Node> equipFrame(int iconID) {
    // Number 57 gives "equip0057.png", and 0 or less gives no picture.
    return iconID > 0 ? game_getSprite(fmt::format("equip{:04}.png", iconID)) : nullptr;
}

/// Wings and the extras of a record are named by the plain number.
Ref<Node> plainFrame(int iconID) {
    // Number 57 gives "equip57.png", without padding.
    return iconID > 0 ? game_getSprite(fmt::format("equip{}.png", iconID)) : nullptr;
}

// Tries the fashion, then the dress, then the bare body. A fashion without a usable picture falls
// through to the dress, unless fashionOnly ends the search.
Ref<Node> bodyOf(const FigureLook& look) {
    if (look.fashion != 0) {
        const Json fashion =
            MainPlayerModelEx::getInstance().growth().getFashionWearInfoWithIDOrWearType(look.fashion);
        if (Ref<Node> body = equipFrame(fashion["AvataIcon"].asInt())) return body;
        if (look.fashionOnly) return nullptr;
    }
    // A dress whose picture is missing is left out, as any piece is: only a figure that wears none is bare.
    if (look.dress != 0) return equipFrame(look.dress);
    if (!look.bareWithoutDress) return nullptr;
    // Any sex other than MALE, NONE included, gets the second picture.
    return game_getSprite(look.sex == Sex::MALE ? "equip8000.png" : "equip9000.png");
}

// Other and Piece drop a number of 0 here, whereas Own and Observed pass it on to
// getWeaponAnimation.
Ref<Node> weaponOf(const FigureLook& look) {
    switch (look.weaponLook) {
        case WeaponLook::Own: return getWeaponAnimation(look.weapon);
        case WeaponLook::Observed: return getWeaponAnimation(look.weapon, true);
        case WeaponLook::Other: return look.weapon > 0 ? getOtherPlayerWeaponAnimation(look.weapon) : nullptr;
        case WeaponLook::Piece: return plainFrame(look.weapon);
    }
    return nullptr;
}

// An empty position gives 0, which the look reads as "no such part".
int iconOf(const EquipList& worn, EquipPos position) {
    const auto piece = worn.getItemInfoWithPos(position);
    return piece ? piece->getIconID() : 0;
}

}  // namespace

// Starts from sex, hair and fashion, which are not read from the equipment list, and lets wearing
// add the rest. weaponLook keeps its default, Own.
FigureLook FigureLook::ofMainPlayer() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const Json wardrobe = MainPlayerModelEx::getInstance().growth().getMySelfWardrobeInfo();
    const FigureLook look{
        .sex = player.getSex(), .hair = player.getHairID(), .fashion = wardrobe["DressWearingID"].asInt()};
    return look.wearing(player.getEquipList());
}

FigureLook FigureLook::ofHero(bool male, int dress, int weapon, int wing, bool plainWithoutClothes) {
    constexpr int kMaleClothes = 8000, kFemaleClothes = 9000;
    FigureLook look;
    look.sex = male ? Sex::MALE : Sex::FEMALE;
    look.hair = male ? 1 : 2;
    // A given dress is kept. With dress 0, a male hero gets 8000 when plainWithoutClothes is true,
    // and otherwise stays at 0, for which bodyOf then draws no body.
    look.dress = dress != 0 || !plainWithoutClothes ? dress : (male ? kMaleClothes : kFemaleClothes);
    look.bareWithoutDress = plainWithoutClothes;
    look.weapon = weapon;
    look.weaponLook = WeaponLook::Piece;
    look.wing = wing;
    return look;
}

// Works on a copy and overwrites all six equipment parts, so an empty position clears what the
// look had there. Sex, hair, fashion and the extras stay, and applying the same list twice changes
// nothing.
FigureLook FigureLook::wearing(const EquipList& worn) const {
    FigureLook look = *this;
    look.dress = iconOf(worn, EQUIPPOS_DRESS);
    look.weapon = iconOf(worn, EQUIPPOS_WEAPON);
    look.wing = iconOf(worn, EQUIPPOS_WING);
    look.face = iconOf(worn, EQUIPPOS_FACE);
    look.hat = iconOf(worn, EQUIPPOS_HAT);
    const auto halo = worn.getItemInfoWithPos(EQUIPPOS_GUANGHUAN);
    // The halo is chosen by material, not by icon: material 3 plays the animation whose name ends
    // in "GH_3".
    look.halo = halo ? halo->getMaterial() : 0;
    return look;
}

Ref<Node> RoleFigure::makePart(FigurePart part, const FigureLook& look) {
    switch (part) {
        case Wing: return plainFrame(look.wing);
        case Body: return bodyOf(look);
        case Hair: return look.hair > 0 ? game_getSprite(fmt::format("hair{}.png", look.hair)) : nullptr;
        case Weapon: return weaponOf(look);
        case Halo:
            return look.halo > 0 ? createTimeline_repeatePlay(
                                       fmt::format("Animation/guanghuan/image_ui_Animation_GH_{}", look.halo))
                                 : nullptr;
        case Face: return equipFrame(look.face);
        case Hat: return equipFrame(look.hat);
        case Extra1: return plainFrame(look.extra1);
        case Extra2: return plainFrame(look.extra2);
    }
    return nullptr;
}

// Rebuilds the figure from nothing, so nodes found by part name earlier are no longer its children
// after a call.
void RoleFigure::showLook(const FigureLook& look, std::span<const FigureLayer> layers) {
    removeAllChildren();
    for (const FigureLayer& layer : layers) {
        if (Ref<Node> picture = makePart(layer.part, look)) {
            addChild(picture, layer.z).setName(kPartNames[static_cast<int>(layer.part)]);
        }
    }
}
