/*
 * Files the server's rune replies into maps by position and by book id, and gathers the shop's
 * rows in one list. The configuration brings both the unlock levels and the runes, and a later
 * reply about a single rune goes through the same filing step.
 */
#include "app/models/RuneCache.h"

#include "app/models/JsonMaps.h"
#include "protocol/functions/Forging.h"

using enum ModuleID;

void RuneCache::onCreate() {
    onReply(MODULE_ID_RUNE, RUNE_FUNC_ID::FUNC_ID_BASE_CONFIG, &RuneCache::updateConfig);
    onReply(MODULE_ID_RUNE, RUNE_FUNC_ID::FUNC_ID_SINGLE_RUNE_INFO, &RuneCache::fileRune);
    onReply(MODULE_ID_RUNE, RUNE_FUNC_ID::FUNC_ID_RUNE_BOOK,
            guarded([this](const Json& rows) { fileRows(runeBooKListTb_, rows, "RuneID"); }));
    onReply(MODULE_ID_RUNE_SHOP, RUNE_SHOP_FUNC_ID::FUNC_SHOW_RUNE_SHOP_LIST, &RuneCache::appendShopRows);
}

void RuneCache::updateConfig(const Json& config) {
    if (config.absent()) return;
    runeMaxLv_ = config["MaxLevel"].toInt();
    // The unlock levels must be filed before the runes, because fileRune reads each rune's
    // `NeedLv` from this map.
    fileRows(needLvTb_, config["RunePosInfo"], "pos", "needlv");
    for (const Json rune : config["RuneList"]) fileRune(rune);
}

void RuneCache::fileRune(const Json& reply) {
    Json rune = reply.clone();
    rune.set("NeedLv", needLvTb_[reply["Pos"].asInt()].asInt());
    fileUnder(runeListTb_, reply["Pos"], rune);
}

void RuneCache::appendShopRows(const Json& rows) {
    for (const Json row : rows) runeShopListTb_.push(row);
}
