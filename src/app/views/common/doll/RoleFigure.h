#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "protocol/PlayerEnums.h"

class EquipList;

/// The parts of a figure, each drawn as a layer of its own.
enum class FigurePart { Wing, Body, Hair, Weapon, Halo, Face, Hat, Extra1, Extra2 };

/// Whose super weapon a weapon look may stand for.
enum class WeaponLook {
    /// The player's own.
    Own,
    /// That of the player being looked at.
    Observed,
    /// The look's own number names the super weapon, as in another player's record.
    Other,
    /// No one's: the number is only the weapon's own picture, as a hero's record gives it.
    Piece,
};

/// A figure as numbers: picture numbers of the parts, 0 for none.
struct FigureLook {
    /// The player's own, with the fashion dress of the wardrobe and what is worn.
    static FigureLook ofMainPlayer();

    /// This look with the parts that `worn` holds; their icon numbers, and the halo's material.
    FigureLook wearing(const EquipList& worn) const;
    /// A hero's, from its picture numbers: the hair of its sex, and without clothes the plain ones of its
    /// sex, or none where `plainWithoutClothes` is false.
    static FigureLook ofHero(bool male, int dress, int weapon, int wing, bool plainWithoutClothes = true);

    Sex sex = Sex::NONE;
    int hair = 0;
    /// 0 draws the bare body of the sex, unless `bareWithoutDress` is false; a dress without a picture
    /// draws no body.
    int dress = 0;
    bool bareWithoutDress = true;
    int weapon = 0;
    WeaponLook weaponLook = WeaponLook::Own;
    /// A wing, or the back look of a record.
    int wing = 0;
    /// The halo's material.
    int halo = 0;
    int face = 0;
    int hat = 0;
    int extra1 = 0;
    int extra2 = 0;
    /// A fashion dress, worn or tried on, whose picture covers the dress.
    int fashion = 0;
    /// The fashion alone makes the body: one without a record or picture leaves the figure without one.
    bool fashionOnly = false;

    bool operator==(const FigureLook&) const = default;
};

/// One layer: a part and its z-order. Equal z-orders draw in the order of the list.
struct FigureLayer {
    FigurePart part;
    int z = 0;
};

/// The paper doll of a window: wing, body, weapon, hair, face, halo, hat.
inline constexpr FigureLayer kDollLayers[] = {
    {FigurePart::Wing, 0}, {FigurePart::Body, 1}, {FigurePart::Weapon, 2}, {FigurePart::Hair, 2},
    {FigurePart::Face, 3}, {FigurePart::Halo, 3}, {FigurePart::Hat, 4}};
/// A record's avatar: back, body, hair, weapon, then the two extras with the first on top.
inline constexpr FigureLayer kAvatarLayers[] = {{FigurePart::Wing},   {FigurePart::Body},
                                                {FigurePart::Hair},   {FigurePart::Weapon},
                                                {FigurePart::Extra2}, {FigurePart::Extra1}};
/// A hero: wing, body, weapon, hair.
inline constexpr FigureLayer kHeroLayers[] = {
    {FigurePart::Wing}, {FigurePart::Body}, {FigurePart::Weapon}, {FigurePart::Hair}};

/// A character drawn from a `FigureLook`: layers about this node's origin, each named after its part
/// ("wing", "body", "hair", "weapon", "halo", "face", "hat", "extra1", "extra2"). A part that is 0, or whose
/// picture does not exist, is left out alone; a part that the layers do not name is not drawn.
class RoleFigure : public Node {
public:
    void showLook(const FigureLook& look, std::span<const FigureLayer> layers = kDollLayers);
    void show(const EquipList& worn, const FigureLook& look) { showLook(look.wearing(worn)); }

    /// The picture of a part, or null.
    static Ref<Node> makePart(FigurePart part, const FigureLook& look);
};
