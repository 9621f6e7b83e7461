/*
 * Reads the prize text of a war's result and lays its prizes out around a place marked in the
 * layout. The text is kept from construction until `onShow`, which looks up the layout's nodes.
 */
#include "app/views/bosses/KuaFuZhan/WarResult.h"

#include <cmath>

#include "app/Format.h"
#include "engine/animation/Timeline.h"
#include "engine/widgets/Button.h"

namespace {

constexpr float kPrizePitch = 120;
constexpr float kPrizeSide = 80;

}  // namespace

std::vector<Prize> WarResult::parsePrizes(std::string_view text) {
    std::vector<Prize> prizes;
    for (const std::vector<std::string>& fields : stringSplitTo2D(text, "|", ":")) {
        if (fields.size() < 4) continue;
        const std::optional<int> id = Json(fields[0]).toInt();
        const std::optional<int64_t> count = Json(fields[1]).toInt64();
        const std::optional<int> bind = Json(fields[2]).toInt();
        const std::optional<int> quality = Json(fields[3]).toInt();
        // A malformed entry is dropped alone and the others stay: "101:5:1:3|7:2" gives one prize,
        // five bound pieces of item 101 in quality 3.
        if (!id || !count || !bind || !quality) continue;
        prizes.push_back({.id = *id, .num = *count, .bind = *bind == 1, .quality = *quality});
    }
    return prizes;
}

WarResult::WarResult(std::string layout, ResultLook look, const Json& result)
    : ResultDialog(std::move(layout), std::move(look)), prizes_(result["prizeinfo"].asText()) {}

void WarResult::onShow() {
    find("Panel_BG").timeline().play("open");
    find<Button>("Button_Exit").onClick(guarded(&WarResult::close));
    Node& place = find("Panel_Prize");
    place.setVisible(false);
    const std::vector<Prize> prizes = parsePrizes(prizes_);
    const auto count = static_cast<float>(prizes.size());
    // The row's middle falls on the place: around x 400, three prizes stand at 280, 400 and 520.
    // The cells join the place's parent, as the place itself is hidden.
    const float first = place.getPosition().x - (count - 1) * kPrizePitch / 2;
    for (size_t i = 0; i < prizes.size(); ++i) {
        auto& cell = place.getParent()->add<PrizeCell>(prizes[i], PrizeLook{.side = kPrizeSide});
        cell.setPosition({first + static_cast<float>(i) * kPrizePitch, place.getPosition().y});
    }
}
