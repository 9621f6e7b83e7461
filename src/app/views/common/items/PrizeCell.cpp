/*
 * Reads prizes from JSON records or prize texts and builds the cell that shows one. The list
 * readers drop items that the static data lacks, while `from` and `parseText` keep them, so the
 * cell's constructor handles an unknown item as well. `showIn` and `fill` both clear their target
 * and then construct cells, the first fitting the size to a slot and the second leaving the
 * placing to the row's layout.
 */
#include "app/views/common/items/PrizeCell.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Format.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/LocalDataManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace {

constexpr float kNameHeight = 24;
/// However small the cell, its count reads at this size at least.
constexpr float kLeastCountSize = 10;

// The second key is read only when the record lacks the first, so a record with both follows the
// first.
Json either(const Json& record, std::string_view key, std::string_view otherKey) {
    return record[record.has(key) ? key : otherKey];
}

}  // namespace

// `quality` is not read here and stays unset, which leaves the cell with the item's own quality
// unless a caller fills it in. `effect` stays optional because a missing effect and an effect of 0
// lead to different glows.
Prize Prize::from(const Json& record) {
    Prize prize{.id = either(record, "id", "itemid").asInt(),
                .num = either(record, "num", "count").asInt64(1),
                .bind = record["bind"].asBool(),
                .effect = record["effect"].toInt(),
                .stars = record["starnum"].asInt(),
                .strengthLv = record["strengthlv"].asInt()};
    for (const Json& attribute : record["RndAtrribList"]) {
        if (const auto value = attribute.toInt()) prize.rareAttrs.push_back(*value);
    }
    return prize;
}

std::vector<Prize> Prize::listFrom(const Json& records) {
    std::vector<Prize> prizes;
    for (const Json& record : records) {
        const Prize prize = from(record);
        if (LocalDataManager::getInstance().lookupItemInfo(prize.id)) prizes.push_back(prize);
    }
    return prizes;
}

// For example, "5:2:1|7:x|9:3" gives two of item 5, bound, and three of item 9, unbound; "7:x" is
// dropped because its count is no number.
std::vector<Prize> Prize::parseText(std::string_view text) {
    std::vector<Prize> prizes;
    for (const std::vector<std::string>& fields : stringSplitTo2D(text, "|", ":")) {
        if (fields.size() < 2) continue;
        const std::optional<int> id = Json(fields[0]).toInt();
        const std::optional<int64_t> num = Json(fields[1]).toInt64();
        if (!id || !num) continue;
        // Only the number 1 binds. A flag that is missing, unreadable or any other number leaves
        // the prize unbound without dropping it.
        const std::optional<int> bind = fields.size() > 2 ? Json(fields[2]).toInt() : std::optional<int>(0);
        prizes.push_back({.id = *id, .num = *num, .bind = bind.value_or(0) == 1});
    }
    return prizes;
}

std::vector<Prize> Prize::listFromText(std::string_view text) {
    std::vector<Prize> prizes = parseText(text);
    std::erase_if(
        prizes, [](const Prize& prize) { return !LocalDataManager::getInstance().lookupItemInfo(prize.id); });
    return prizes;
}

PrizeCell::PrizeCell(const Prize& prize, PrizeLook look) : prize_(prize) {
    // A named cell keeps its full side for the frame and grows by the name's height: a side of 80
    // makes a box of 80 by 104, with the frame's lower edge at 24.
    const Vec2 corner{0, look.named ? kNameHeight : 0};
    Node::setContentSize({look.side, look.side + corner.y});
    setAnchorPoint(Anchor::Center);
    setName("prize");
    setTag(prize.id);

    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize.id);
    // This early return also leaves out the click handler, so an empty frame opens no tooltip.
    if (!item) {
        const Size frame{look.side, look.side};
        add<Image>("cell/empty", frame).setPosition(corner + frame.center());
        return;
    }
    auto& cell = add<ItemBriefInfoView>(
        ItemBriefInfo{.style = look.named ? ItemCellStyle::Named : ItemCellStyle::Reward,
                      .iconID = item->getPicID(),
                      .qualityLv = prize.quality.value_or(item->getQuality()),
                      .count = prize.num,
                      .isBind = prize.bind,
                      .name = item->getName(),
                      .starNum = prize.stars,
                      .itemRace = item->getRace(),
                      .strengthlv = std::max(prize.strengthLv, InitSpecialItemStrengthLv),
                      .equipRank = item->getEquipRank(),
                      .rareAttrInfos = prize.rareAttrs});
    cell.setPosition(corner);
    // The width alone sets the scale, so a cell 100 wide is scaled to 0.8 for a side of 80.
    cell.setScale(look.side / cell.getContentSize().width);
    if (auto* count = cell.tryFind<Label>("Text_ItemCnt")) {
        // The cell's scale shrinks its label too, so sizes are compared as they show and divided
        // by the scale when set. At a scale of 0.5, a font of 16 shows at 8, is raised to 10, and
        // is therefore set to 20.
        const float shown = look.countSize > 0 ? look.countSize : count->getFontSize() * cell.getScaleX();
        count->setFontSize(std::max(shown, kLeastCountSize) / cell.getScaleX());
    }
    std::optional<int> effect = prize.effect;
    // Set to 0 rather than cleared, since without an effect the quality's glow would take over.
    if (effect && *effect <= look.effectThreshold) effect = 0;
    cell.updateItemEffectExtend(effect, look.glows ? prize.quality.value_or(item->getQuality()) : 0);
    // The handler holds copies of the two values it needs and so doesn't depend on the cell or on
    // the caller's prize.
    onClick(unowned([id = prize.id, compare = look.compare] {
        ServerItemInfoView::showServerItemInfoView(id, compare);
    }));
}

PrizeCell& PrizeCell::showIn(Node& slot, const Prize& prize, PrizeLook look) {
    const Size room = slot.getContentSize();
    // The name's height is taken off first, since `side` measures only the frame. A slot of 60 by
    // 100 with a name leaves 60 by 76, so the side is at most 60.
    const float side = std::min(room.width, room.height - (look.named ? kNameHeight : 0));
    // A slot without usable room keeps the look's own side, and a large slot never enlarges the
    // cell.
    if (side > 0) look.side = std::min(look.side, side);
    slot.removeAllChildren();
    auto& cell = slot.add<PrizeCell>(prize, look);
    cell.centerInParent();
    return cell;
}

void PrizeCell::fill(Node& row, std::span<const Prize> prizes, PrizeLook look) {
    row.removeAllChildren();
    for (const Prize& prize : prizes) row.add<PrizeCell>(prize, look);
    row.arrange();
}
