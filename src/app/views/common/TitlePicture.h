#pragma once

#include <fmt/core.h>

#include <string>

/// The banner that bears a title's name.
inline std::string titlePicture(int titleID) {
    return fmt::format("image/textures/character/ui_character_title_3_{}.png", titleID);
}
