/*
 * Rebuilds the area's cells from scratch and computes each centre from the number of items: a
 * single row is centred as a block, two rows use a fixed grid of four columns.
 */
#include "app/views/recharge/gift/GiftRows.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/views/common/Effects.h"
#include "app/views/common/items/PrizeCell.h"

namespace {

constexpr float kSide = 80;
constexpr size_t kRowLength = 4, kRows = 2;

}  // namespace

void fillGiftRows(Node& area, const Json& gifts, float rowGap) {
    area.removeAllChildren();
    const size_t count = std::min(static_cast<size_t>(gifts.size()), kRowLength * kRows);
    const Size room = area.getContentSize();
    for (size_t i = 0; i < count; ++i) {
        const Json gift = gifts[static_cast<int>(i)];
        auto& cell = area.add<PrizeCell>(Prize::from(gift), PrizeLook{.side = kSide});
        cell.setName(fmt::format("gift_{}", i + 1));
        float x = 0, y = room.height / 2;
        if (count <= kRowLength) {
            // Three cells with a gap of 35 are 310 wide; in an area of 500 their centres fall at
            // 135, 250 and 365.
            const float width = static_cast<float>(count) * kSide + static_cast<float>(count - 1) * rowGap;
            x = (room.width - width) / 2 + kSide / 2 + static_cast<float>(i) * (kSide + rowGap);
        } else {
            // The gap plays no part here. In an area of 500 the columns are 125 wide, so the fifth
            // item stands at x 62.5 in the lower row, under the first.
            const float pitch = room.width / static_cast<float>(kRowLength);
            x = pitch * (static_cast<float>(i % kRowLength) + 0.5F);
            y = i < kRowLength ? room.height * 0.75F : room.height * 0.25F;
        }
        cell.setPosition({x, y});
        if (gift["hot"] == 1) {
            if (const Ref<Node> shine =
                    createTimeline_repeatePlay("csb/Animation/daojuliuguang/daojuliuguang")) {
                shine->setPosition(cell.getContentSize().center());
                cell.addChild(shine);
            }
        }
    }
}
