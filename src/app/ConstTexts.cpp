/*
 * Turns enum values, levels and ability keys into the Chinese texts shown to the player. Ability
 * names come from one table, searched by enum value or by text key through a shared helper; the
 * other functions carry their own switch or list. An input without a text gives the empty text,
 * never null, and the returned pointers refer to constants that last for the whole run.
 */
#include "app/ConstTexts.h"

#include <algorithm>

namespace {

using enum AllTAbility;

// One ability with its text key, its full name and a shorter one for tight places.
struct AbilityName {
    AllTAbility ability;
    std::string_view key;
    const char* full;
    const char* simple;
};

// Stands in for a failed search, so callers can read a name without checking.
constexpr AbilityName kUnnamed{{}, "", "", ""};
// The lower and upper bound of a stat have a row each but share key and names. A search by key
// stops at the first of them, so such rows must keep the same full name.
constexpr AbilityName kAbilityNames[] = {
    {ABILITY_MAXHP, "hp", "生命上限", "生命"},
    {ABILITY_MAXMP, "mp", "魔法上限", "魔力"},
    {ABILITY_DC, "dc", "物理攻击", "攻击"},
    {ABILITY_MAXDC, "dc", "物理攻击", "攻击"},
    {ABILITY_MC, "mc", "魔法攻击", "魔法"},
    {ABILITY_MAXMC, "mc", "魔法攻击", "魔法"},
    {ABILITY_SC, "sc", "道术攻击", "道术"},
    {ABILITY_MAXSC, "sc", "道术攻击", "道术"},
    {ABILITY_AC, "ac", "物理防御", "物防"},
    {ABILITY_MAXAC, "ac", "物理防御", "物防"},
    {ABILITY_MAC, "mac", "魔法防御", "魔防"},
    {ABILITY_MAXMAC, "mac", "魔法防御", "魔防"},
    {ABILITY_HITPOINT, "hitPoint", "命中", "命中"},
    {ABILITY_SPEEDPOINT, "speedPoint", "闪避", "闪避"},
    {ABILITY_HITSPEED, "hitSpeed", "攻击速度", "攻速"},
    {ABILITY_LUCK, "luck", "幸运", "幸运"},
    {ABILITY_ANIMAGIC, "aniMagic", "魔法躲避", "魔躲"},
    {ABILITY_ANIPOSION, "aniPoison", "毒物躲避", "毒躲"},
    {ABILITY_POISONRECOVER, "poisonRecover", "中毒恢复", "解毒"},
    {ABILITY_HEALTHRECOVER, "healthRecover", "生命恢复", "回血"},
    {ABILITY_SPELLRECOVER, "spellRecover", "魔法恢复", "回魔"},
    {ABILITY_HPRECOVER, "hpRecover", "每秒回血", "秒回"},
    {ABILITY_HPRECOVER_RATE, "hpRecoverRate", "回血比例", "回复"},
    {ABILITY_HP_INCREASE, "hpIncrease", "生命增幅", "增血"},
    {ABILITY_TOMONDC, "toMonDc", "对怪攻击", "怪攻"},
    {ABILITY_MAX_TOMONDC, "toMonDc", "对怪攻击", "怪攻"},
    {ABILITY_TOMONAC, "toMonAc", "对怪防御", "怪防"},
    {ABILITY_MAX_TOMONAC, "toMonAc", "对怪防御", "怪防"},
    {ABILITY_KILLMON_DAMAGE, "killMonDamage", "杀怪伤害", "怪伤"},
    {ABILITY_KILLMON_ADDEXP_RATE, "killmonAddExpRate", "杀怪经验", "经验"},
    {ABILITY_BASE_ADDRATE, "baseAttr", "基础属性", "基础"},
    {ABILITY_AC_ADDRATE, "acAddRate", "物防加成", "物防加成"},
    {ABILITY_MAC_ADDRATE, "macAddRate", "魔防加成", "魔防加成"},
    {ABILITY_MAXHP_ADDRATE, "maxHpAddRate", "生命加成", "生命加成"},
    {ABILITY_DMSC_ADDRATE, "dmscAddRate", "攻魔道加成", "攻击加成"},
    {ABILITY_INNERSTRENGTH_SHIELD, "innerStrengthShield", "内功护盾", "护盾"},
    {ABILITY_INNERDC, "innerDc", "内功攻击", "内攻"},
    {ABILITY_INNERAC, "innerAc", "内功减伤", "内防"},
    {ABILITY_CRITRATE, "critRate", "暴击几率", "暴击"},
    {ABILITY_ANTICRITRATE, "anticritRate", "抗暴几率", "抗暴"},
    {ABILITY_CRITDAMAGE, "critDamage", "暴击伤害", "暴伤"},
    {ABILITY_ANTI_CRITDAMAGE, "anticritDamage", "暴伤抵抗", "韧性"},
    {ABILITY_IMMUNE_DAMAGE, "immuneDamage", "伤害免疫", "免伤"},
    {ABILITY_HOLYDC, "holyDc", "神圣攻击", "神圣"},
    {ABILITY_HOLYAC, "holyAc", "神圣防御", "圣防"},
    {ABILITY_INCREASEDAMAGE, "increaseDamage", "伤害加深", "增伤"},
    {ABILITY_REDUCEDAMAGE, "reduceDamage", "伤害减免", "减伤"},
};

// The member pointer chooses the column to search, which lets one function serve both the enum and
// the key lookup. It returns a reference to a constant row, so nothing is copied.
template <class Field>
const AbilityName& abilityNameBy(Field AbilityName::*field, Field value) {
    const AbilityName* found = std::ranges::find(kAbilityNames, value, field);
    return found == std::end(kAbilityNames) ? kUnnamed : *found;
}

}  // namespace

const char* roleSex(Sex sex) {
    switch (sex) {
        case Sex::MALE: return "男";
        case Sex::FEMALE: return "女";
        default: return "";
    }
}

const char* roleJob(Job job) {
    switch (job) {
        case Job::JOB_WARRIOR: return "战士";
        case Job::JOB_WIZARD: return "法师";
        case Job::JOB_TAOIST: return "道士";
        default: return "";
    }
}

const char* rankingLvName(int level) {
    static constexpr const char* kRanks[] = {"散勇", "精兵", "百户", "千户", "提督", "勇将", "良相", "学士",
                                             "少保", "太保", "男爵", "子爵", "伯爵", "侯爵", "公爵"};
    // Level 0 is the first title and 14 the last, which higher levels keep. Negatives must be
    // caught before the conversion to `size_t`, where -1 would become a huge number and earn the
    // top title.
    return level < 0 ? "" : kRanks[std::min<size_t>(level, std::size(kRanks) - 1)];
}

// Labels with the colon included. Two-character names are spread with full-width spaces to the
// width of four characters, so that the colons line up; only the five-character one is wider. Of
// the paired stats just the upper bound has a label, so `ABILITY_DC` gives the empty text.
const char* HaloAbility(AllTAbility ability) {
    switch (ability) {
        case ABILITY_MAXHP: return "生　　命：";
        case ABILITY_MAXDC: return "攻　　击：";
        case ABILITY_MAXMC: return "魔　　法：";
        case ABILITY_MAXSC: return "道　　术：";
        case ABILITY_MAXAC: return "物　　防：";
        case ABILITY_MAXMAC: return "魔　　防：";
        case ABILITY_HITPOINT: return "命　　中：";
        case ABILITY_SPEEDPOINT: return "闪　　避：";
        case ABILITY_AC_ADDRATE: return "物防加成：";
        case ABILITY_MAC_ADDRATE: return "魔防加成：";
        case ABILITY_MAXHP_ADDRATE: return "生命加成：";
        case ABILITY_DMSC_ADDRATE: return "攻魔道加成：";
        case ABILITY_INNERSTRENGTH_SHIELD: return "内功护盾：";
        default: return "";
    }
}

const char* AllTAbilityName(AllTAbility ability) {
    return abilityNameBy(&AbilityName::ability, ability).full;
}

const char* AllTAbilityName_simple(AllTAbility ability) {
    return abilityNameBy(&AbilityName::ability, ability).simple;
}

const char* All_AbilityName(std::string_view key) {
    // "curse" has no row in the table and is answered here; other keys match exactly, including
    // case, so "HP" finds nothing.
    return key == "curse" ? "诅咒" : abilityNameBy(&AbilityName::key, key).full;
}
