/*
 * Checks the Json descriptors that GameSceneSpirteAniHelper builds for player and monster figures,
 * and the nodes it places in a scene. The first test reads descriptors alone and needs no stage.
 * The other two hang a fresh node under the running scene, let the helper fill it, and find the
 * results by node name, so the names the helper gives are part of what is held fixed here. Each
 * stage is taken off again at the end of its use.
 */
#include <memory>

#include "app/views/dungeons/GameSceneSpirteAniHelper.h"
#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"

namespace {

using Helper = GameSceneSpirteAniHelper;
using CreatureFigures = InGame;

TEST_F(CreatureFigures, APlayerDescribesEachLookItWearsAndAMonsterWithoutIdentifierNothing) {
    // The arguments surface in the names: 5 and 2 make cloth_5_2, 3201 makes weapon_3201 and 7
    // makes hair_7, while {3, 4} are the actions. Cloth and weapon take one texture per action and
    // the hair takes one in all, so 2 * 2 + 1 = 5 entries, with the hair at index 4.
    const Json player = Helper::playerDescriptor(5, 3201, 7, 2, {3, 4});
    const Json textures = player["creatureTextureInfos"];
    ASSERT_EQ(textures.size(), 5) << "two actions of cloth and weapon, and one for the hair";
    EXPECT_EQ(textures[0]["creatureTextureKey"].asText(), "cloth_5_2");
    EXPECT_DOUBLE_EQ(textures[0]["delayUnits"].asReal(), 0.08 * 1.5);
    EXPECT_EQ(textures[0]["frames"].asInt(), 7);
    EXPECT_EQ(textures[4]["creatureTextureKey"].asText(), "hair_7");
    EXPECT_EQ(textures[4]["creatureActionID"].asInt(), 1);
    EXPECT_EQ(textures[4]["frames"].asInt(), 7) << "the hair plays the first action's frames";
    const Json sprites = player["spriteInfos"];
    ASSERT_EQ(sprites.size(), 3);
    EXPECT_EQ(sprites[1]["nodeName"].asText(), "weapon_3201");
    EXPECT_EQ(sprites[1]["x"].asInt(), 26) << "the weapon look's offsets";
    EXPECT_EQ(sprites[1]["y"].asInt(), 50 - 24);
    EXPECT_DOUBLE_EQ(sprites[0]["actionInfos"][1]["fDurTimeForLastFrame"].asReal(), 0.3) << "magic holds";
    EXPECT_EQ(sprites[2]["actionInfos"][1]["nAction"].asInt(), 3);

    // Zero drops a part altogether, leaving the cloth alone. An unknown weapon number such as 999
    // still yields a part, at the plain height of 50, where weapon 3201 stood at 50 - 24 = 26.
    const Json bare = Helper::playerDescriptor(2, 0, 0, 2, {1});
    EXPECT_EQ(bare["spriteInfos"].size(), 1) << "no weapon or hair part";
    EXPECT_EQ(Helper::playerDescriptor(1, 999, 0, 2, {1})["spriteInfos"][1]["y"].asInt(), 50)
        << "a weapon without a record sits at the hand";

    EXPECT_EQ(Helper::monsterDescriptor(0, 6, {1})["spriteInfos"].size(), 0);
    const Json monster = Helper::monsterDescriptor(201, 6, {1});
    EXPECT_DOUBLE_EQ(monster["creatureTextureInfos"][0]["delayUnits"].asReal(), 0.3 * 1.5);
    // A monster's action entry leaves the hold time out instead of writing zero, so the test asks
    // for absence.
    EXPECT_TRUE(monster["spriteInfos"][0]["actionInfos"][0]["fDurTimeForLastFrame"].absent());

    EXPECT_FALSE(Helper::addPlayerAni(nullptr, "hero", 1, 0, 0, 2, {1}));
    EXPECT_FALSE(Helper::getGainItemAniNodeName("", 141));
    EXPECT_EQ(Helper::getGainItemAniNodeName("anchor", 141), "GainItemAni_anchor_141");
}

TEST_F(CreatureFigures, AWarriorSwingsFromCloseByAndACasterFromFurtherOff) {
    const struct {
        int career;
        Sex sex;
        float distance;
        const char* cloth;
        std::vector<const char*> effects;
    } cases[] = {{1, Sex::MALE, 180, "cloth_1", {"lightning_1_2"}},
                 {2, Sex::FEMALE, 280, "cloth_2", {"lightning_1_1", "lightning_1_2"}},
                 {3, Sex::MALE, 280, "cloth_1", {"tboomEffect_2_1", "SoulFireEffect_2_2"}}};
    for (const auto& c : cases) {
        const Ref<Node> stage = make<Node>();
        Director::getInstance().getRunningScene()->addChild(stage);
        Helper::addAutoFightPlayerMonsterAni(*stage, "monster", 201, "hero", c.career, 0, 0, 0, c.sex,
                                             {10, 20});
        // The distance is split evenly about the given point: for 180 around x = 10 the monster
        // stands at 100 and the hero at -80, both at y = 20.
        EXPECT_EQ(stage->find("monster").getPosition(), (Vec2{10 + c.distance / 2, 20})) << c.career;
        EXPECT_EQ(stage->find("hero").getPosition(), (Vec2{10 - c.distance / 2, 20})) << c.career;
        EXPECT_TRUE(stage->find("hero").tryFind(c.cloth)) << "a bare look by sex";
        for (const char* effect : c.effects) EXPECT_TRUE(stage->getChildByName(effect)) << effect;
        stage->removeFromParent();
    }
}

TEST_F(CreatureFigures, ItemsJumpInTurnAndTellTheirRound) {
    const Ref<Node> stage = make<Node>();
    Director::getInstance().getRunningScene()->addChild(stage);
    stage->add<Node>().setName("anchor");
    // The callback holds its own share of the pair. Its numbers are read without any wait, so it
    // has to run before addGainItemAni returns.
    const auto heard = std::make_shared<std::pair<double, double>>();
    Helper::addGainItemAni(stage.get(), "anchor", {141, 999999, 406}, {100, 0}, 0.72F,
                           unowned([heard](double round, double jump) {
                               *heard = {round, jump};
                           }));
    // Three entries of 1.2 seconds make a round of 3.6, so the unknown item is counted too.
    EXPECT_DOUBLE_EQ(heard->first, 3.6);
    EXPECT_DOUBLE_EQ(heard->second, 1.2);
    EXPECT_FALSE(stage->getChildByName("GainItemAni_anchor_999999"))
        << "an unknown item leaves its turn empty";
    Node& first = stage->find("GainItemAni_anchor_141");
    Node& third = stage->find("GainItemAni_anchor_406");
    // Both waits end 0.05 seconds past a start: 1.25 is just after 1.2, and 1.25 + 2.4 = 3.65 is
    // just after 3.6.
    wait(1.25);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(third.isVisible());
    wait(2.4);
    EXPECT_TRUE(third.isVisible()) << "the third starts at 3.6 seconds";
    EXPECT_FALSE(first.isVisible()) << "the first has landed and waits its turn";
    stage->removeFromParent();
}

}  // namespace
