#pragma once

#include <string>

class Sprite;

/// Shows `picture` on `sprite`. A pet that the theme has no picture for shows none, rather than the one that
/// a reused cell last had.
void showPetPicture(Sprite& sprite, const std::string& picture);
