/*
 * Describes animated figures and effects as JSON for the game controller, and runs the jumping
 * item icons with plain actions. A figure passes through validation, then a descriptor that lists
 * textures and the sprites that refer to them by key, and then the controller, which adds it as a
 * child under a given name. That name is the only handle kept: placing, replacing and removing all
 * look the child up again. Callers count actions from 1, while the tables and the descriptors
 * count them from 0. The class holds no state, so the node's children are all there is to
 * remember.
 */
#include "app/views/dungeons/GameSceneSpirteAniHelper.h"

#include <fmt/core.h>

#include "app/views/common/items/ItemPictures.h"
#include "core/GameController.h"
#include "core/LocalDataManager.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace {

using namespace act;

using Helper = GameSceneSpirteAniHelper;
constexpr float kWeaponHeight = 50;
// 0.8 times the speed scale of 1.5, so a jump lasts 1.2 seconds; the first delay comes out the
// same.
constexpr double kJumpSeconds = 0.8 * Helper::aniPlaySpeedScale;
constexpr double kFirstDelay = 0.8 * Helper::aniPlaySpeedScale;
constexpr double kJumpGap = 0;
constexpr float kJumpHeight = 60;
// The player stands on the left and the monster on the right, so these two directions turn them
// towards each other. Swapping the sides means swapping these too.
constexpr int kPlayerFacing = 2;
constexpr int kMonsterFacing = 6;
constexpr int kWeaponKind = 2;

Json textureEntry(std::string_view type, int id, int actionID, double interval, int frames, std::string key) {
    // The interval is stretched by the speed scale: 0.08 for the third player action becomes 0.12.
    // Frames and key are passed on unchanged, and the key must equal the one used in the sprite's
    // action entries.
    return Json::object({{"creatureType", std::string(type)},
                         {"creatureID", id},
                         {"creatureActionID", actionID},
                         {"delayUnits", interval * Helper::aniPlaySpeedScale},
                         {"frames", frames},
                         {"creatureTextureKey", std::move(key)}});
}

Json spriteEntry(std::string_view type, int id, Vec2 offset, int direction, Json actions) {
    return Json::object({{"nodeName", fmt::format("{}_{}", type, id)},
                         {"x", offset.x},
                         {"y", offset.y},
                         {"dir", direction},
                         {"actionInfos", std::move(actions)}});
}

// Accepts a non-empty list whose actions all lie in 1 to `known`. The descriptors index fixed
// arrays with action - 1 and don't check it themselves: with five known actions, 5 reads index 4,
// while 0 and 6 are refused here.
bool validActions(const std::vector<int>& actions, size_t known) {
    if (actions.empty()) return false;
    for (const int action : actions)
        if (action < 1 || static_cast<size_t>(action) > known) return false;
    return true;
}

// The fields shared by the career effects. Callers that need other values, such as a flight path
// or another height, set them on the result before adding it.
Json effect(int id, std::string_view type, int direction, double lead, double tail) {
    return Json::object({{"effectID", id},
                         {"skillType", std::string(type)},
                         {"direction", direction},
                         {"dur_prefixInLoop", lead},
                         {"dur_suffixInLoop", tail},
                         {"repeatCnt", 2},
                         {"sex", 1},
                         {"x", 0},
                         {"y", Helper::s_viewSpriteOffsetY_MapBodyEffectTarget},
                         {"speed", Helper::aniPlaySpeedScale}});
}

void addEffect(Node& node, std::string_view name, const Json& descriptor, Vec2 at) {
    // The controller reports only whether it took the effect, so the new child is fetched by name
    // to be moved into place.
    if (!GameController::addEffectToUiSpace(node, descriptor.dump(), name)) return;
    if (Node* added = node.getChildByName(name)) added->setPosition(at);
}

void addCareerEffects(Node& node, int career, Vec2 player, Vec2 monster) {
    // Careers other than 1 to 3 get no effect.
    switch (career) {
        case 1: return addEffect(node, "lightning_1_2", effect(1, "body", 2, 0, 0), player);
        case 2:
            addEffect(node, "lightning_1_1", effect(20, "body", 1, 0.4, 0), monster);
            return addEffect(node, "lightning_1_2", effect(19, "body", 1, 0.2, 0.36), player);
        case 3: {
            Json boom = effect(43, "body", 1, 0, 0);
            boom.set("dur_prefix", 0.7);
            addEffect(node, "tboomEffect_2_1", boom, monster);
            Json fire = effect(42, "fly", 1, 0.2, 0.3);
            // A flying effect needs both ends of its path as well as the position of its own node.
            // The height set here replaces the one for body effects, 30 instead of 0.
            fire.set("flyTime", 0.3);
            fire.set("y", Helper::s_viewSpriteOffsetY_MapFlyEffectTarget);
            fire.set("fromX", player.x);
            fire.set("fromY", player.y);
            fire.set("toX", monster.x);
            fire.set("toY", monster.y);
            return addEffect(node, "SoulFireEffect_2_2", fire, player);
        }
        default: return;
    }
}

}  // namespace

// Builds the player from up to three sprites, pushed in the order cloth, weapon, hair; a look of 0
// or less is left out. The actions must already be within 1 to 5, which addPlayerAni checks before
// calling this.
Json GameSceneSpirteAniHelper::playerDescriptor(int cloth, int weapon, int hair, int direction,
                                                const std::vector<int>& actions) {
    Json textures = Json::array();
    Json sprites = Json::array();
    auto addPart = [&](std::string_view type, int id, Vec2 offset) {
        Json entries = Json::array();
        for (const int action : actions) {
            // One texture for each action, keyed by type, look and zero-based action. Cloth 1 with
            // action 3 gives "cloth_1_2" with 7 frames, and the sprite entry below repeats that
            // key to find it.
            const std::string key = fmt::format("{}_{}_{}", type, id, action - 1);
            textures.push(textureEntry(type, id, action - 1, g_playerAnimationInterval[action - 1],
                                       g_playerAnimationFrameNum[action - 1], key));
            entries.push(
                Json::object({{"nBegin", 0},
                              {"nEnd", -1},
                              {"creatureTextureKey", key},
                              {"fDurTimeForLastFrame", g_playerAnimationLastFrameInterval[action - 1]}}));
        }
        sprites.push(spriteEntry(type, id, offset, direction, std::move(entries)));
    };
    if (cloth > 0) addPart("cloth", cloth, {0, 0});
    if (weapon > 0) {
        // The weapon sits 50 above the origin, shifted by the offsets of its feature record;
        // without a record it keeps the plain 50.
        const Ref<PlayerFeatureInfo> feature =
            LocalDataManager::getInstance().getPlayerFeatureInfo(weapon, kWeaponKind);
        const Vec2 offset = feature ? Vec2{static_cast<float>(feature->getOffX()),
                                           kWeaponHeight + static_cast<float>(feature->getOffY())}
                                    : Vec2{0, kWeaponHeight};
        addPart("weapon", weapon, offset);
    }
    // Hair differs from the other parts: all actions share a single texture, timed by the first
    // action, and each entry names its action in nAction instead. Reading front() is why an empty
    // list is ruled out here.
    if (hair > 0 && !actions.empty()) {
        const std::string key = fmt::format("hair_{}", hair);
        const int first = actions.front() - 1;
        textures.push(textureEntry("hair", hair, 1, g_playerAnimationInterval[first],
                                   g_playerAnimationFrameNum[first], key));
        Json entries = Json::array();
        for (const int action : actions)
            entries.push(
                Json::object({{"nBegin", 0},
                              {"nEnd", -1},
                              {"creatureTextureKey", key},
                              {"fDurTimeForLastFrame", g_playerAnimationLastFrameInterval[action - 1]},
                              {"nAction", action - 1}}));
        sprites.push(spriteEntry("hair", hair, {0, 0}, direction, std::move(entries)));
    }
    return Json::object({{"creatureTextureInfos", textures}, {"spriteInfos", sprites}});
}

Json GameSceneSpirteAniHelper::monsterDescriptor(int monster, int direction,
                                                 const std::vector<int>& actions) {
    Json textures = Json::array();
    Json sprites = Json::array();
    // A monster of 0 or less yields a descriptor with two empty lists. Unlike the player's, the
    // entries carry no hold on the last frame.
    if (monster > 0) {
        Json entries = Json::array();
        for (const int action : actions) {
            const std::string key = fmt::format("monster_{}_{}", monster, action - 1);
            textures.push(textureEntry("monster", monster, action - 1, g_monsterAnimationInterval[action - 1],
                                       g_monsterAnimationFrameNum[action - 1], key));
            entries.push(Json::object({{"nBegin", 0}, {"nEnd", -1}, {"creatureTextureKey", key}}));
        }
        sprites.push(spriteEntry("monster", monster, {0, 0}, direction, std::move(entries)));
    }
    return Json::object({{"creatureTextureInfos", textures}, {"spriteInfos", sprites}});
}

bool GameSceneSpirteAniHelper::addPlayerAni(Node* node, std::string_view name, std::optional<int> cloth,
                                            int weapon, int hair, int direction,
                                            const std::vector<int>& actions) {
    // Checked before the descriptor is built, because building it indexes the action tables. A
    // missing cloth is refused, but a cloth of 0 passes and merely leaves that sprite out.
    if (!node || name.empty() || !cloth || !validActions(actions, g_playerAnimationName.size())) return false;
    return GameController::addCreatureViewToUiSpace(
        *node, playerDescriptor(*cloth, weapon, hair, direction, actions).dump(), name);
}

bool GameSceneSpirteAniHelper::addMonsterAni(Node* node, std::string_view name, std::optional<int> monster,
                                             int direction, const std::vector<int>& actions) {
    // The bound comes from the monster's own table, so action 5, valid for a player, is refused
    // here.
    if (!node || name.empty() || !monster || !validActions(actions, g_monsterAnimationName.size()))
        return false;
    return GameController::addCreatureViewToUiSpace(
        *node, monsterDescriptor(*monster, direction, actions).dump(), name);
}

void GameSceneSpirteAniHelper::addAutoFightPlayerMonsterAni(Node& node, std::string_view monsterName,
                                                            int monster, std::string_view playerName,
                                                            int career, int cloth, int weapon, int hair,
                                                            Sex sex, Vec2 centre) {
    const bool warrior = career == 1;
    // The whole distance between the two, split evenly about the centre. With centre.x at 300 a
    // warrior stands at 210 and the monster at 390; for the other careers it is 160 and 440.
    const float distance = warrior ? 180 : 280;
    // Action 3 is "attack1" and 4 is "magic1" in the player's table.
    const int action = warrior ? 3 : 4;
    const Vec2 monsterAt{centre.x + distance / 2, centre.y};
    const Vec2 playerAt{centre.x - distance / 2, centre.y};
    if (addMonsterAni(&node, monsterName, monster, kMonsterFacing, {1}))
        if (Node* added = node.getChildByName(monsterName)) added->setPosition(monsterAt);
    // Must come before addPlayerAni, which would take 0 as a figure without a body. Any sex but
    // MALE gets the female look.
    if (cloth == 0) cloth = sex == Sex::MALE ? s_playerNakedMaleClothID : s_playerNakedFemaleClothID;
    if (addPlayerAni(&node, playerName, cloth, weapon, hair, kPlayerFacing, {action}))
        if (Node* added = node.getChildByName(playerName)) added->setPosition(playerAt);
    // Placed by the computed points and not by the figures, so the effects don't depend on either
    // figure having been added.
    addCareerEffects(node, career, playerAt, monsterAt);
}

void GameSceneSpirteAniHelper::refreshMonsterAni(Node& node, std::string_view name, int monster) {
    std::optional<Vec2> place;
    if (Node* old = node.getChildByName(name)) {
        // Read before the removal, as the old figure may not outlive it. Removing it first also
        // leaves the name free, so the lookup further down finds the new figure.
        place = old->getPosition();
        old->removeFromParent();
    }
    // The old figure is gone by now even if the new one is refused. Where there was none, the new
    // figure stays wherever the controller put it.
    if (!addMonsterAni(&node, name, monster, kMonsterFacing, {1}) || !place) return;
    if (Node* added = node.getChildByName(name)) added->setPosition(*place);
}

// Anchor and item together form the name, so the same item can jump from two anchors in one node:
// "bag" and 101 give "GainItemAni_bag_101". addGainItemAni and removeGainItemAni both rely on this
// form.
std::optional<std::string> GameSceneSpirteAniHelper::getGainItemAniNodeName(std::string_view anchorName,
                                                                            std::optional<int> itemID) {
    if (anchorName.empty() || !itemID) return std::nullopt;
    return fmt::format("GainItemAni_{}_{}", anchorName, *itemID);
}

void GameSceneSpirteAniHelper::removeGainItemAni(Node& node, std::string_view anchorName, int itemID) {
    if (const auto name = getGainItemAniNodeName(anchorName, itemID))
        if (Node* icon = node.getChildByName(*name)) icon->removeFromParent();
}

// Gives each icon a time slot of one jump and repeats the whole round for ever. The icons run
// separate actions and stay in step because their rounds are equally long and their starts are
// staggered.
void GameSceneSpirteAniHelper::addGainItemAni(Node* node, std::string_view anchorName,
                                              const std::vector<int>& itemIDs, Vec2 target, float scale,
                                              Callback<void(double, double)> timing) {
    // Icons of an earlier call go first, so a repeated call doesn't stack them; this happens even
    // if the anchor turns out to be missing. Icons of items not in this list stay.
    if (node)
        for (const int itemID : itemIDs) removeGainItemAni(*node, anchorName, itemID);
    // How long an icon waits while the others jump. Three items give 2 * 1.2 = 2.4 seconds, which
    // with its own jump makes a round of 3.6; a single item waits 0.
    const double pause = static_cast<double>(itemIDs.size() - 1) * (kJumpSeconds + kJumpGap) + kJumpGap;
    Node* anchor = node ? node->getChildByName(anchorName) : nullptr;
    if (!anchor) return;
    // The anchor is a child of the same node the icons are added to, so its position can be used
    // for them directly.
    const Vec2 start = anchor->getPosition();
    if (timing) timing(kJumpSeconds + pause, kJumpSeconds);
    for (size_t i = 0; i < itemIDs.size(); ++i) {
        const int itemID = itemIDs[i];
        // An unknown item gets no icon but keeps its slot: the index still advances and the pause
        // already counts it, so the others stay in step.
        if (!LocalDataManager::getInstance().lookupItemInfo(itemID)) continue;
        const Ref<Sprite> icon = make<Sprite>(itemPictureOf(itemID));
        icon->setName(*getGainItemAniNodeName(anchorName, itemID));
        icon->setScale(scale);
        // Hidden until its first turn, or it would sit on the anchor during the starting delay.
        icon->setVisible(false);
        icon->setPosition(start);
        // The move of zero length puts the icon back at the start for each round, while it is
        // still hidden from the round before.
        std::vector<Ref<Action>> round{moveTo(0, start), show(), jumpTo(kJumpSeconds, target, kJumpHeight, 1),
                                       hide()};
        if (pause > 0) round.push_back(delay(pause));
        // The staggered delay stands outside the repeat, so it applies once: three icons start at
        // 1.2, 2.4 and 3.6 seconds, and the first jumps again at 4.8, just as the third lands.
        icon->runAction(sequence({delay(kFirstDelay + (kJumpSeconds + kJumpGap) * static_cast<double>(i)),
                                  repeatForever(sequence(round))}));
        node->addChild(icon);
    }
}
