/*
 * Packs a list of switch ids into six 32-bit flag words and pushes them to the client.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "protocol/ModuleSwitchID.h"
#include "tests/harness/Player.h"

/// Has the server open only these module switches.
inline void openOnly(Player& player, std::initializer_list<Module_Switch_ID> open) {
    uint32_t words[6] = {};
    for (const Module_Switch_ID id : open) {
        // Ids start at 1 and must not exceed 192. Id 33 becomes bit 32, the lowest bit of
        // words[1], sent as SwitchFlag2.
        const int bit = static_cast<int>(id) - 1;
        words[bit / 32] |= 1u << bit % 32;
    }
    Json flags = Json::object();
    for (int word = 0; word < 6; ++word) flags.set("SwitchFlag" + std::to_string(word + 1), words[word]);
    player.push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO", flags);
}
