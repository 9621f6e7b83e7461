#pragma once

#include "engine/widgets/Image.h"

/// Null when there is no picture of that name.
Ref<Sprite> game_getSprite(std::string_view name);

/// Keeps the former picture when there is none of that name.
void setPictureIfKnown(Sprite& sprite, std::string_view name);
/// Shows that picture, or hides the sprite when there is none of that name.
void showPictureIfKnown(Sprite& sprite, std::string_view name);

/// Adds a row of stars around `center`: five at most up to a count of ten, then those above ten.
void game_setItemStars(int count, Node& parent, Vec2 center);

std::string getSkillIconTextureName(int skillId, bool alternative = false);
/// Skill 0 hides the node.
void setSkillIconTexture(Sprite& node, int skillId, bool alternative = false);
/// Null for skill 0.
Ref<Image> createSkillIconNode(int skillId, bool alternative = false);

/// The looping animation of a super weapon, or else the picture of that icon; null when there is neither.
Ref<Node> getOtherPlayerWeaponAnimation(int iconId);
/// The same for the super weapon of the player, or of the player being looked at, with `iconNumber` as the
/// picture.
Ref<Node> getWeaponAnimation(int iconNumber, bool ofOtherPlayer = false);
