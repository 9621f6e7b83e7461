#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "engine/Geometry.h"
#include "protocol/PlayerEnums.h"

class Node;

/// Animated game figures in an interface node: the player's (cloth, weapon and hair looks), a monster, the
/// skill effects of a career, and icons of gained items that jump from one point to another. The figures and
/// effects are described to the game controller, which draws them; the jumps are plain actions.
class GameSceneSpirteAniHelper {
public:
    /// Player actions 1 to 5: their names, seconds a frame, frames and the hold on the last frame.
    static constexpr std::array<const char*, 5> g_playerAnimationName{"stand", "run", "attack1", "magic1",
                                                                      "death"};
    static constexpr std::array<double, 5> g_playerAnimationInterval{0.2, 0.07, 0.08, 0.1, 0.14};
    static constexpr std::array<int, 5> g_playerAnimationFrameNum{6, 8, 7, 5, 6};
    static constexpr std::array<double, 5> g_playerAnimationLastFrameInterval{0, 0, 0, 0.3, 0};
    /// Monster actions 1 to 4.
    static constexpr std::array<const char*, 4> g_monsterAnimationName{"stand", "walk", "attack", "death"};
    static constexpr std::array<double, 4> g_monsterAnimationInterval{0.3, 0.1, 0.15, 0.14};
    static constexpr std::array<int, 4> g_monsterAnimationFrameNum{6, 6, 6, 6};
    static constexpr double aniPlaySpeedScale = 1.5;
    static constexpr int s_playerNakedMaleClothID = 1;
    static constexpr int s_playerNakedFemaleClothID = 2;
    static constexpr float s_viewSpriteOffsetY_MapBodyEffectTarget = 0;
    static constexpr float s_viewSpriteOffsetY_MapFlyEffectTarget = 30;

    /// The descriptors handed to the game controller.
    static Json playerDescriptor(int cloth, int weapon, int hair, int direction,
                                 const std::vector<int>& actions);
    static Json monsterDescriptor(int monster, int direction, const std::vector<int>& actions);

    /// False, drawing nothing, without a node, a name, a cloth look or an action.
    static bool addPlayerAni(Node* node, std::string_view name, std::optional<int> cloth, int weapon,
                             int hair, int direction, const std::vector<int>& actions);
    /// False, drawing nothing, without a node, a name, a monster or an action.
    static bool addMonsterAni(Node* node, std::string_view name, std::optional<int> monster, int direction,
                              const std::vector<int>& actions);
    /// A standing monster and the player striking it, facing each other about `centre`, with the career's
    /// skill effects: a warrior swings from close by, the others cast from further off.
    static void addAutoFightPlayerMonsterAni(Node& node, std::string_view monsterName, int monster,
                                             std::string_view playerName, int career, int cloth, int weapon,
                                             int hair, Sex sex, Vec2 centre);
    /// Replaces the monster figure of that name, where the old one stood.
    static void refreshMonsterAni(Node& node, std::string_view name, int monster);
    /// Icons of the items that jump in turn, for ever, from the anchor to the target. `timing` hears, before
    /// they start, the seconds of one round of all of them and of one jump.
    static void addGainItemAni(Node* node, std::string_view anchorName, const std::vector<int>& itemIDs,
                               Vec2 target, float scale = 1, Callback<void(double, double)> timing = {});
    static std::optional<std::string> getGainItemAniNodeName(std::string_view anchorName,
                                                             std::optional<int> itemID);
    static void removeGainItemAni(Node& node, std::string_view anchorName, int itemID);
};
