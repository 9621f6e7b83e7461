/*
 * Supplies slot names from a fixed array and the texts of levelled suits from the merged tables. A
 * suit's table is keyed by the top level of each tier, so tierOf has to find the tier before
 * bonusTexts can reach the lines for a job.
 */
#include "app/conf/conf_suitDesc.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/conf/Conf.h"
#include "base/Math.h"

namespace {

constexpr int kLitColor = 32, kUnlitColor = 33;

Json tiersOf(LevelledSuit suit) {
    return conf()[suit == LevelledSuit::Zodiac ? "ZodiacSuitDesc" : "SpecialItemSuitDesc"];
}

}  // namespace

const char* conf_equipPos(EquipPos slot) {
    static constexpr const char* kNames[] = {"子鼠", "丑牛", "寅虎", "卯兔", "辰龙", "巳蛇", "午马", "未羊",
                                             "申猴", "酉鸡", "戌狗", "亥猪", "斗笠", "面巾", "勋章"};
    // Counted from the first zodiac slot, so kNames has to keep the order of the slots; one
    // outside the array gives an empty text.
    const int index = toInt(slot) - toInt(SuitPos_Zodiac.first);
    return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "";
}

std::optional<SuitTier> conf_suitDesc::tierOf(LevelledSuit suit, int level) {
    int floor = 0;
    // Relies on the tops coming in rising order. With tops 10 and 20, level 10 gives {0, 10},
    // level 11 gives {10, 20} and level 21 gives nothing.
    for (const auto& [key, jobs] : tiersOf(suit).members()) {
        const int top = Json(key).asInt();
        if (level <= top) return SuitTier{floor, top};
        floor = top;
    }
    return std::nullopt;
}

std::vector<std::string> conf_suitDesc::bonusTexts(LevelledSuit suit, SuitTier tier, Job job, int worn) {
    std::vector<std::string> texts;
    for (const auto& [key, lines] : tiersOf(suit)[tier.top][toInt(job)].members()) {
        const int needed = Json(key).asInt();
        const std::string numeral = Integer_convertCN(needed);
        std::string text = fmt::format("<font color=\"7\">{}件激活属性：</font>", skipString(numeral, "一"));
        for (const Json& line : lines) {
            // Lines not yet earned are listed too, in the unlit colour: with 4 pieces worn, a
            // bonus that needs 4 is lit and one that needs 6 is not.
            text += fmt::format("</br><font color=\"{}\">{}</font>", worn >= needed ? kLitColor : kUnlitColor,
                                line.asText());
        }
        texts.push_back(std::move(text));
    }
    return texts;
}
