/*
 * Picks a talker's picture by number and puts it into a dialogue, or clears it and hides the halo
 * with it.
 */
#include "app/views/world/roleTask/Portrait.h"

#include <fmt/core.h>

#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

void showPortrait(Node& dialogue, int portrait) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // The player's picture is named by sex and career, so 1 and 2 give 1_2.png; portrait 12 gives
    // 12.png.
    const std::string picture = portrait == 0 ? fmt::format("image/textures/NpcIcon/{}_{}.png",
                                                            toInt(player.getSex()), toInt(player.getCareer()))
                                              : fmt::format("image/textures/NpcIcon/{}.png", portrait);
    const bool exists = portrait >= 0 && Theme::getInstance().hasPicture(picture);
    dialogue.find("halo").setVisible(exists);
    dialogue.find<Sprite>("portrait").setPicture(exists ? picture : "");
}
