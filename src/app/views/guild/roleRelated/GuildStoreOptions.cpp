/*
 * Keeps the warehouse filters in Game_UserDefault, one key for each option.
 */
#include "app/views/guild/roleRelated/GuildStoreOptions.h"

#include "app/Game_UserDefault.h"

std::string guildStoreShowOptionKey(GuildStoreShowOption option) {
    return "GuildStoreShowOption" + std::to_string(static_cast<int>(option));
}

bool isGuildStoreShowOptionOn(GuildStoreShowOption option) {
    // With nothing stored, OwnJob reads 1 and Affordable 0; a stored number other than 1 counts as
    // off.
    const int fallback = option == GuildStoreShowOption::OwnJob ? 1 : 0;
    return Game_UserDefault::get(guildStoreShowOptionKey(option), fallback).asInt() == 1;
}

void setGuildStoreShowOption(GuildStoreShowOption option, bool on) {
    Game_UserDefault::set(guildStoreShowOptionKey(option), on ? 1 : 0);
}
