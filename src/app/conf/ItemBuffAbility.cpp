/*
 * Finds how a special item effect is shown by its buff ID and fills the effect's text template
 * with its numbers. Some values are stored with a base of 100, which is taken off only for the
 * text.
 */
#include "app/conf/ItemBuffAbility.h"

#include <algorithm>

#include "app/Format.h"

namespace {

constexpr ItemBuffAbility kAbilities[] = {
    {230, "攻击时{rate}%的几率提升神圣一击伤害{value}%，持续{dur}秒(触发几率可叠加,效果取最高值)", 31, true},
    {231, "攻击时{rate}%的几率提升暴击值{value}点，持续{dur}秒(触发几率可叠加,效果取最高值)", 32},
    {232, "被攻击时{rate}%的几率回复护盾值{value}%，持续{dur}秒(触发几率可叠加,效果取最高值)", 34},
    {233, "被攻击时{rate}%的几率提升韧性值{value}点，持续{dur}秒(触发几率可叠加,效果取最高值)", 35},
    {234, "对怪攻击增加{value}点", 36},
    {235, "对怪攻击时{rate}%的几率直接削减当前怪物血量{value}%，持续{dur}秒(触发几率可叠加,效果取最高值)",
     37},
    {236, "被怪攻击时{rate}%的几率反射所受怪物伤害，持续{dur}秒(触发几率可叠加,效果取最高值)", 38},
    {237, "攻击时{rate}%的几率提升攻击上限{value}%，持续{dur}秒(触发几率可叠加,效果取最高值)", 30, true},
    {238, "被攻击时{rate}%的几率提升防御上限{value}%，持续{dur}秒(触发几率可叠加,效果取最高值)", 33, true},
};

Json withoutBase(const Json& percent) {
    return percent.asReal() - 100;
}

}  // namespace

const ItemBuffAbility* ItemBuffAbility::find(int buffId) {
    // With no matching row the search returns the end of the table, which becomes null for the
    // caller.
    const auto* found = std::ranges::find(kAbilities, buffId, &ItemBuffAbility::id);
    return found == std::end(kAbilities) ? nullptr : found;
}

std::string ItemBuffAbility::describe(const BuffValues& values) const {
    const Json record = Json::object(
        {{"rate", values.rate}, {"value", values.value}, {"dur", values.dur}, {"param", values.param}});
    // With includesBase a value of 130 appears as 30, while rate and dur go in unchanged. Without
    // it the converter list is empty.
    return formatByKV(fmt, record,
                      includesBase ? ValueConverters{{"value", withoutBase}} : ValueConverters{});
}

std::string ItemBuffAbility::iconName() const {
    return "buf_" + std::to_string(iconIdx) + ".png";
}
