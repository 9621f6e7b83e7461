/*
 * Puts looks made of picture numbers into a figure and compares the layers that come out, written
 * as one string by a shared helper. Server messages pushed beforehand supply the fashions and the
 * super weapon that a look may draw on. Later tests hold the figure in the world against the one
 * in a window, and read looks out of a text record. The last test checks the picture names chosen
 * for creatures, with no figure involved.
 */
#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "core/world/CreaturePicture.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

using Figure = InGame;
using enum FigurePart;

/// The figure's layers from the bottom up, as "name:picture@z".
std::string layersOf(const RoleFigure& figure) {
    std::string layers;
    // Children are read in drawing order: by z first, so a layer listed last but with the lowest z
    // comes first in the string.
    for (const Ref<Node>& layer : figure.getChildren()) {
        // A layer that is no Sprite has no picture name to give and is written as "effect"; the
        // halo and the super weapon are told apart from pictures by this.
        const auto* sprite = dynamic_cast<const Sprite*>(layer.get());
        layers += (layers.empty() ? "" : " ") + layer->getName() + ":" +
                  (sprite ? sprite->getPictureName() : std::string("effect")) + "@" +
                  std::to_string(layer->getLocalZOrder());
    }
    return layers;
}

TEST_F(Figure, EachLayerThatCannotBeMadeDropsOnlyItself) {
    const auto figure = make<RoleFigure>();
    // No halo of material 99 and no hat picture 4711: the rest stands, in the doll's order and z-orders. The
    // weapons are others' looks, so that the player's own super weapon stays out.
    constexpr WeaponLook kOther = WeaponLook::Other;
    figure->showLook({.sex = Sex::FEMALE,
                      .hair = 2,
                      .weapon = 3301,
                      .weaponLook = kOther,
                      .wing = 374,
                      .halo = 99,
                      .hat = 4711});
    EXPECT_EQ(layersOf(*figure),
              "wing:equip374.png@0 body:equip9000.png@1 weapon:equip3301.png@2 hair:hair2.png@2");

    // The same figure is used again, so this also shows that a new look replaces the old one:
    // wing, weapon and hair of the first look must be gone.
    figure->showLook({.sex = Sex::MALE, .dress = 3402, .weaponLook = kOther, .halo = 2, .face = 8903});
    EXPECT_EQ(layersOf(*figure), "body:equip3402.png@1 face:equip8903.png@3 halo:effect@3");
}

TEST_F(Figure, TheCallerChoosesTheLayersAndTheirOrder) {
    const auto figure = make<RoleFigure>();
    const FigureLook look{.sex = Sex::MALE,
                          .hair = 1,
                          .weapon = 3301,
                          .weaponLook = WeaponLook::Other,
                          .wing = 374,
                          .extra1 = 8903,
                          .extra2 = 8902};
    figure->showLook(look, kAvatarLayers);
    // With every layer at z 0 the z-order decides nothing, so the expected order is that of the
    // layer list passed in.
    EXPECT_EQ(layersOf(*figure),
              "wing:equip374.png@0 body:equip8000.png@0 hair:hair1.png@0 weapon:equip3301.png@0 "
              "extra2:equip8902.png@0 extra1:equip8903.png@0");
    // Listed as body, hair, weapon but drawn as weapon 1, body 5, hair 9. The look still has a
    // wing and extras, which stay out because the list does not name them.
    const FigureLayer hairOnTop[] = {{Body, 5}, {Hair, 9}, {Weapon, 1}};
    figure->showLook(look, hairOnTop);
    EXPECT_EQ(layersOf(*figure), "weapon:equip3301.png@1 body:equip8000.png@5 hair:hair1.png@9");
}

TEST_F(Figure, AFashionCoversTheDressUnlessItHasNoPicture) {
    const auto figure = make<RoleFigure>();
    // Must come before the looks are shown, since a look carries just the fashion's id and the
    // picture number is found through this message.
    push("MODULE_ID_FASHION_WEARING FUNC_SEND_ALL_FASHION_WEARING_INFO",
         R"([{"FashionWearingID": 7, "AvataIcon": 3803}, {"FashionWearingID": 8, "AvataIcon": 4711}])");
    const FigureLayer body[] = {{Body}};
    // Fashion 7 leads to picture 3803 and covers the dress. Fashion 8 leads to 4711, which has no
    // picture, and 9 is not in the message, so both fall back to dress 3402.
    for (const auto& [fashion, picture] :
         {std::pair{7, "equip3803.png"}, {8, "equip3402.png"}, {9, "equip3402.png"}}) {
        figure->showLook({.sex = Sex::MALE, .dress = 3402, .fashion = fashion}, body);
        EXPECT_EQ(layersOf(*figure), std::string("body:") + picture + "@0") << fashion;
    }
}

TEST_F(Figure, OnlyAFigureThatWearsNoDressIsBare) {
    const auto figure = make<RoleFigure>();
    const FigureLayer body[] = {{Body}};
    // 4711 has no picture: its body is left out, as any piece without one is, and is not the bare body.
    for (const auto& [sex, dress, layers] : {std::tuple{Sex::MALE, 0, "body:equip8000.png@0"},
                                             {Sex::FEMALE, 0, "body:equip9000.png@0"},
                                             {Sex::MALE, 3402, "body:equip3402.png@0"},
                                             {Sex::MALE, 4711, ""},
                                             {Sex::FEMALE, 4711, ""}}) {
        // Dress 0 means no dress and gives the bare body of the sex, 8000 or 9000. A dress number
        // without a picture gives an empty string instead, with no fallback.
        figure->showLook({.sex = sex, .dress = dress}, body);
        EXPECT_EQ(layersOf(*figure), layers) << dress;
    }
    // The first argument picks the sex and with it the hair: true gives hair1.png, false
    // hair2.png.
    figure->showLook(FigureLook::ofHero(true, 4711, 0, 0), kHeroLayers);
    EXPECT_EQ(layersOf(*figure), "hair:hair1.png@0") << "a hero's clothes without a picture";
    // The reveals and the offer draw a hero's clothes as they stand, none for 0.
    figure->showLook(FigureLook::ofHero(false, 0, 0, 0, false), kHeroLayers);
    // The last argument, false, keeps clothes of 0 from turning into the bare body; with it left
    // out, the same hero is drawn with equip9000.png.
    EXPECT_EQ(layersOf(*figure), "hair:hair2.png@0");
}

TEST_F(Figure, AHeroHoldsItsOwnWeaponAndNeverThePlayersSuperWeapon) {
    // The super weapon has to be known before the heroes are drawn, or its absence from them would
    // prove nothing.
    push("MODULE_ID_WEAPON_SUPER_POWER FUNC_ID_SEND_CURR_INFO", R"({"AvatarIcon": 3})");
    const auto figure = make<RoleFigure>();
    // A hero with weapon 0 gets no weapon layer at all, even while the player has a super weapon.
    figure->showLook(FigureLook::ofHero(false, 0, 0, 0), kHeroLayers);
    EXPECT_EQ(layersOf(*figure), "body:equip9000.png@0 hair:hair2.png@0");
    figure->showLook(FigureLook::ofHero(true, 3402, 3301, 0), kHeroLayers);
    EXPECT_EQ(layersOf(*figure), "body:equip3402.png@0 weapon:equip3301.png@0 hair:hair1.png@0");
    // The player's own figure does take it.
    figure->showLook({.sex = Sex::MALE, .weapon = 3301});
    // The look leaves weaponLook at its default, and the weapon turns from equip3301.png into an
    // effect.
    EXPECT_NE(layersOf(*figure).find("weapon:effect"), std::string::npos);
}

TEST_F(Figure, TheWorldDrawsThePlayerInTheLookOfTheWindows) {
    open(PanelID::MainPlayerInfoPanel);
    wait(1);
    // Expects the holder's first child to be the figure; the cast to a reference throws if it is
    // anything else.
    const auto dollOf = [this](const std::string& holder) {
        return layersOf(dynamic_cast<const RoleFigure&>(*find(holder).getChildren().front()));
    };
    const std::string doll = dollOf("node_roleCloth");
    // Guards the comparison that follows: two figures that both came out empty would be equal too.
    EXPECT_NE(doll.find("wing:"), std::string::npos) << doll;
    EXPECT_EQ(layersOf(find<RoleFigure>("GameView/mainPlayer/look")), doll);

    // A fashion put on shows in the world too.
    push("MODULE_ID_FASHION_WEARING FUNC_SEND_ALL_FASHION_WEARING_INFO",
         R"([{"FashionWearingID": 7, "AvataIcon": 3803}])");
    // Two messages are needed: the one above gives fashion 7 its picture, this one says that the
    // player wears it.
    push("MODULE_ID_FASHION_WEARING FUNC_SEND_MY_FASHION_WEARING_INFO", R"({"DressWearingID": 7})");
    wait(1);
    EXPECT_NE(layersOf(find<RoleFigure>("GameView/mainPlayer/look")).find("body:equip3803.png"),
              std::string::npos);
}

TEST(AvatarString, ReadsWhatTheRecordHasAndCountsTheRestAsNothing) {
    EXPECT_FALSE(AvatarString::parse(""));

    // The fields are name, sex, hair, weapon, dress, wing, extra1 and extra2, so the weapon 3301
    // comes before the dress 3402.
    const AvatarString full = *AvatarString::parse("墨尘|1|1|3301|3402|374|8903|8902");
    EXPECT_EQ(full.name, "墨尘");
    EXPECT_EQ(full.look.sex, Sex::MALE);
    EXPECT_EQ(std::tuple(full.look.hair, full.look.weapon, full.look.dress, full.look.wing, full.look.extra1,
                         full.look.extra2),
              std::tuple(1, 3301, 3402, 374, 8903, 8902));
    EXPECT_EQ(full.look.weaponLook, WeaponLook::Other);

    // A field counts as a whole or not at all: "2x" is not read as 2 nor "3.5" as 3, and a
    // negative or empty field gives 0 as well.
    const AvatarString odd = *AvatarString::parse("苏晚晴|2|2x|-3|3.5||");
    EXPECT_EQ(odd.name, "苏晚晴");
    EXPECT_EQ(odd.look.sex, Sex::FEMALE);
    EXPECT_EQ(std::tuple(odd.look.hair, odd.look.weapon, odd.look.dress, odd.look.wing, odd.look.extra1),
              std::tuple(0, 0, 0, 0, 0));

    const AvatarString bare = *AvatarString::parse("无名");
    EXPECT_EQ(bare.name, "无名");
    // A record that ends after the name has no sex to read and comes out female.
    EXPECT_EQ(bare.look.sex, Sex::FEMALE);
    EXPECT_EQ(bare.look.dress, 0);
}

TEST(CreaturePicture, ChoosesByKindClothCareerAndSex) {
    EXPECT_EQ(creaturePicture(UnitKind::Monster, 203, Job::JOB_WARRIOR, Sex::MALE), "world/monster_203");
    EXPECT_EQ(creaturePicture(UnitKind::Npc, 4, Job::JOB_WARRIOR, Sex::MALE), "world/npc_4");
    // For players and heroes with cloth 0, job and sex choose the number, and both kinds share the
    // "world/player_" names.
    EXPECT_EQ(creaturePicture(UnitKind::Player, 0, Job::JOB_WIZARD, Sex::FEMALE), "world/player_4");
    EXPECT_EQ(creaturePicture(UnitKind::Hero, 0, Job::JOB_TAOIST, Sex::MALE), "world/player_5");
    // Without a job or a sex there is still a picture to draw, number 1.
    EXPECT_EQ(creaturePicture(UnitKind::Player, 0, Job{}, Sex::NONE), "world/player_1");
}

}  // namespace
