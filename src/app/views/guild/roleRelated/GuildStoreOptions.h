#pragma once

#include <string>

/// The warehouse filters, which the character keeps; the world store shows the same two, so a choice made in
/// one holds in the other.
enum class GuildStoreShowOption {
    /// Only what the player's warehouse score covers; off at first.
    Affordable = 1,
    /// Only what the player's job may use; on at first.
    OwnJob = 2,
};

/// The key that the choice is kept under: "GuildStoreShowOption" and its number.
std::string guildStoreShowOptionKey(GuildStoreShowOption option);
bool isGuildStoreShowOptionOn(GuildStoreShowOption option);
void setGuildStoreShowOption(GuildStoreShowOption option, bool on);
