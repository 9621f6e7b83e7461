/*
 * Shows the prizes of one world boss and counts down to its return. Base info, cached in requests_
 * or fresh from a reply, goes to showPrizes. Change info is kept in changes_, which step() works
 * through on a timer and once on arrival, so the label does not wait for the next tick.
 */
#include "app/views/bosses/crossService/CrossIndex.h"

#include "app/ConstColors.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/common/items/PrizeCell.h"
#include "engine/text/Label.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum UNDERGROUND_FUN_ID;
constexpr int kColumns = 4;
constexpr float kColumnStep = 100, kRowStep = 100;
constexpr float kPrizeSide = 88;

}  // namespace

CrossIndex::CrossIndex() : requests_(ModuleID::MODULE_ID_JUMPAREA_WORLD_BOSS, kCrossServerFloors) {}

void CrossIndex::onEnter() {
    View::onEnter();
    onReply(requests_.module(), &CrossIndex::onRecv);
    addLayout("csb/crossService/CrossIndex");
    find<Label>("lab_time").setString("");
    find("btn_go").onClick({}, guarded([this] { requests_.go(kFloor); }));
    every(1, guarded([this](double) { step(); }));
}

void CrossIndex::setViewFocus(const PageFocus&) {
    const Json cached = requests_.choose(kFloor);
    // Without cached info the area stays as it is until the FUNC_SINGLE_BASE_INFO reply brings the
    // prizes.
    if (cached.present()) showPrizes(cached);
}

void CrossIndex::onRecv(FuncID function, const Json& reply) {
    switch (function.as<UNDERGROUND_FUN_ID>()) {
        case FUNC_SINGLE_BASE_INFO: requests_.keep(reply); return showPrizes(reply);
        case FUNC_SINGLE_CHG_INFO: changes_ = reply; return step();
        default: return;
    }
}

void CrossIndex::showPrizes(const Json& info) {
    // Only the first boss's prizes are drawn below, so a reply without bosses leaves the present
    // ones standing.
    if (info["BossList"].empty()) return;
    Node& area = find("node_prizes");
    area.removeAllChildren();
    int index = 0;
    const float top = area.getContentSize().height - kRowStep / 2;
    for (const Prize& prize : bossPrizes(info["BossList"][0]["PrizeList"])) {
        auto& cell = area.add<PrizeCell>(prize, PrizeLook{.side = kPrizeSide, .compare = false});
        // Index 5 falls in row 1, column 1: x is 100 * 1.5 = 150, and y is one row step below top.
        const int row = index / kColumns, column = index % kColumns;
        cell.setPosition(
            {kColumnStep * (static_cast<float>(column) + 0.5f), top - kRowStep * static_cast<float>(row)});
        ++index;
    }
}

void CrossIndex::step() {
    auto& label = find<Label>("lab_time");
    for (Json entry : changes_) {
        // One is taken off before the label is set, so a LeftTime of 10 shows as 9 on arrival;
        // below zero the label is given 0.
        const int64_t left = entry["LeftTime"].asInt64() - 1;
        entry.set("LeftTime", left);
        showRefreshStatus(label, left > 0 ? left : 0);
    }
}
