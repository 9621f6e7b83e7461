#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

class Node;
class StripedList;

inline constexpr Color kOnlineColor{68, 215, 57};
inline constexpr Color kOfflineColor{150, 140, 128};

/// The striped list of the friends window's tabs, over `holder`, whose rows hold a copy of `content`.
StripedList& relatedList(Node& holder, std::string_view content);
/// Opens the player menu with those actions beside a tapped name.
void openPlayerMenu(const std::string& name, const std::vector<std::string>& actions, const Rect& box);
/// The portrait of a job and sex, or empty when either is out of range.
std::string rolePortrait(int job, int sex);
