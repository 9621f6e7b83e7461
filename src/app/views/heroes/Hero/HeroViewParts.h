#pragma once

#include <string>

#include "base/Ref.h"

class HeroManager;

/// What the files of the hero screen share: the guide's name, z-orders and small helpers.
namespace HeroViewParts {

inline constexpr const char* kRecruitGuide = "guide_heroRecruit";
/// The job and the guide flag of the screen's packed argument.
inline constexpr int kJobFactor = 65536;
/// The left column's entry of the handbook, after the three slots.
inline constexpr int kHandbookEntry = 4;
inline constexpr int kResultZ = 100;
inline constexpr int kSuccessZ = 200;
inline constexpr int kTopQuality = 6;
inline constexpr int kSlots = 3;
/// The mark of the chosen handbook or god-skills button, and how far left of the button it stands.
inline constexpr const char* kButtonMark = "csb/Animation/hero_selected/hero_selected_2";
inline constexpr float kButtonMarkGap = 20;

/// The player's hero manager; none outside the game.
Ref<HeroManager> heroes();
std::string slotName(int slot);
void requestAllRanks();

}  // namespace HeroViewParts
