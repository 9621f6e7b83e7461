/*
 * Looks a quality up in a fixed table, and formats the same colour as hexadecimal text.
 */
#include "app/ConstColors.h"

#include <fmt/core.h>

Color EquipColor(int quality) {
    static constexpr Color kQualities[] = {{255, 255, 255}, {51, 255, 18},  {15, 218, 255},
                                           {252, 37, 255},  {255, 208, 20}, {229, 13, 64}};
    return kQualities[quality >= 0 && quality < std::ssize(kQualities) ? quality : 0];
}

std::string EquipHexColor(int quality) {
    const Color color = EquipColor(quality);
    // Alpha goes first: quality 3 gives "0xFFFC25FF".
    return fmt::format("0x{:02X}{:02X}{:02X}{:02X}", color.a, color.r, color.g, color.b);
}
