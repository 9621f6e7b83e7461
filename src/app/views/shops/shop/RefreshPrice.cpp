/*
 * Walks the list once, keeping the latest usable entry as the fallback until an affordable one
 * ends the search.
 */
#include "app/views/shops/shop/RefreshPrice.h"

#include "app/models/Resources.h"

Json refreshPriceOf(const Json& entries) {
    Json last;
    for (const Json entry : entries) {
        if (entry["id"].asInt() == 0) continue;
        if (entry["num"].asInt64() <= player_getResCount(entry["id"].asInt())) return entry;
        last = entry;
    }
    return last;
}
