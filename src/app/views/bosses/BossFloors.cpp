/*
 * Decides between cached and fresh floor information, and works out which floor suits a level.
 * choose reads the store to pick the request it posts; keep fills the store when base information
 * arrives, so the next choice of that floor asks just for changes. markBrackets and bracketOffset
 * stand apart from the requests and turn level brackets into a row index and a scroll position.
 */
#include "app/views/bosses/BossFloors.h"

#include <algorithm>

#include "app/models/CrossServerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "core/Requests.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum UNDERGROUND_FUN_ID;
constexpr float kPitch = 48;

}  // namespace

const FloorStore kCrossServerFloors{
    .get = [](ModuleID module,
              int id) { return MainPlayerModelEx::getInstance().crossServer().getCrossBaseInfo(module, id); },
    .set =
        [](ModuleID module, int id, const Json& info) {
            MainPlayerModelEx::getInstance().crossServer().setCrossBaseInfo(module, id, info);
        }};

void BossFloors::askConfig() const {
    JsonMsg_postToGameServer(module_, FUNC_BASE_CONFIG);
}

Json BossFloors::choose(int floorID) const {
    const Json info = store_.get(module_, floorID);
    JsonMsg_postToGameServer(module_, info.present() ? FUNC_SINGLE_CHG_INFO : FUNC_SINGLE_BASE_INFO,
                             Json::object({{"ID", floorID}}));
    return info;
}

void BossFloors::keep(const Json& info) const {
    // Information without a readable ID cannot be filed and is dropped.
    if (const auto id = info["ID"].toInt()) store_.set(module_, *id, info);
}

void BossFloors::go(int floorID) const {
    JsonMsg_postToGameServer(module_, FUN_GO, Json::object({{"ID", floorID}}));
}

int markBrackets(const Json& rows, int level, const BracketRule& rule) {
    int chosen = -1;
    int index = 0;
    for (Json row : rows) {
        // Both ends count: with brackets 1-40 and 40-60, level 40 lies in both, the later row is
        // chosen and neither is passed; at 41 the first is passed.
        const bool holds = row["NeedLv"].asInt() <= level && level <= row["NeedMaxLv"].asInt();
        if (holds) chosen = index;
        if (holds && rule.marksCanEnter) row.set("canEnter", true);
        row.set("isLevelPass", row["NeedMaxLv"].asInt() < level);
        ++index;
    }
    return chosen;
}

float bracketOffset(const Json& rows, int level, const BracketRule& rule) {
    const int count = rows.size();
    const float top = rule.visibleHeight - kPitch * static_cast<float>(count);
    if (count <= rule.alwaysTop) return top;
    int reached = 0;
    // The count equals the position of the last floor reached as long as the rows rise by NeedLv.
    for (const Json row : rows) reached += row["NeedLv"].asInt() <= level ? 1 : 0;
    // With 20 rows, 10 of them reached, and a height of 425, this is 425 - 48 * 13 = -199: 7 rows
    // lie above the view and the 10th is third. With 1 reached, -631 is raised to the top's -535;
    // with all 20, 281 is lowered to 0.
    const float start = rule.visibleHeight - kPitch * static_cast<float>(count + 3 - reached);
    return std::min(std::max(start, top), 0.f);
}
