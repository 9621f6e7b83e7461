#pragma once

#include <string_view>

#include "base/Json.h"

class Node;

/// Figures and skill effects that an interface screen puts into one of its nodes, from the descriptors that
/// `GameController::addCreatureViewToUiSpace` and `addEffectToUiSpace` take.
namespace UiCreatures {

/// A child called `name` that draws each part of `spriteInfos` as the world draws its figures (a monster by
/// its identifier, a player's cloth by its look, a weapon by its picture) and plays the first asked action as
/// a motion: standing breathes, attacking and casting lunge. A part that has no picture is left out. False,
/// adding nothing, when the descriptor has no parts list.
bool addCreature(Node& node, const Json& descriptor, std::string_view name);
/// A child called `name` that plays the effect's animation record in a loop: on the spot, or flying from
/// `fromX`, `fromY` to `toX`, `toY` in `flyTime`. False, adding nothing, without an effect the theme knows.
bool addEffect(Node& node, const Json& descriptor, std::string_view name);

}  // namespace UiCreatures
