/*
 * Lays prizes out from left to right and top to bottom, in a grid measured from the panel's size.
 */
#include "app/views/recharge/RechargeActivity/PrizeGrid.h"

#include <fmt/core.h>

#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"

namespace {

constexpr int kColumns = 3, kRows = 2;
constexpr float kTopGap = 5, kSide = 72;

}  // namespace

void fillPrizeGrid(Node& panel, const Json& prizes) {
    panel.removeAllChildren();
    const Size room = panel.getContentSize();
    const float width = room.width / kColumns, height = room.height / kRows;
    int i = 0;
    for (const Json& record : prizes) {
        const int col = i % kColumns, row = i / kColumns;
        // Counting before the check keeps an unknown prize's place empty and starts the names at
        // 1.
        ++i;
        const Prize prize = Prize::from(record);
        if (!LocalDataManager::getInstance().lookupItemInfo(prize.id)) continue;
        auto& cell = panel.add<PrizeCell>(prize, PrizeLook{.side = kSide, .named = true});
        cell.setName(fmt::format("prize_{}", i));
        const float cellHeight = cell.getContentSize().height;
        // In a 300 by 200 panel the fifth prize has column 1 and row 1: x is 150, and its top edge
        // is at 95.
        cell.setPosition({width * (static_cast<float>(col) + 0.5F),
                          room.height - height * static_cast<float>(row) - kTopGap - cellHeight / 2});
    }
}
