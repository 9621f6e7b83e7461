/*
 * Shows a picture on a sprite if the theme has it, and otherwise hides the sprite.
 */
#include "app/views/heroes/Pet/PetPicture.h"

#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

void showPetPicture(Sprite& sprite, const std::string& picture) {
    sprite.setVisible(Theme::getInstance().hasPicture(picture));
    if (sprite.isVisible()) sprite.setPicture(picture);
}
