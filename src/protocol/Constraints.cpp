// What screens, layouts and servers assume about the numbers in the identifier tables.

#include <algorithm>

#include "base/Math.h"
#include "protocol/ActivityEnums.h"
#include "protocol/EquipPos.h"
#include "protocol/FrameID.h"
#include "protocol/ItemEnums.h"
#include "protocol/Members.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Recharge.h"
#include "protocol/functions/Shell.h"
#include "protocol/functions/Shops.h"
#include "protocol/functions/Welfare.h"

namespace {

template <class Table, class Test>
constexpr bool everyMember(Test test) {
    return std::ranges::all_of(protocol::membersOf(nameTable(Table{})), test, &protocol::NamedValue::value);
}

template <class Table>
constexpr int membersWith(int value) {
    return std::ranges::count(protocol::membersOf(nameTable(Table{})), value, &protocol::NamedValue::value);
}

/// Two tables of one module must not give one number two meanings.
template <class First, class Second>
constexpr bool kDisjoint = everyMember<First>([](int value) { return membersWith<Second>(value) == 0; });

template <class... Members>
constexpr bool countFrom(int first, Members... members) {
    return ((toInt(members) == first++) && ...);
}

// The activity centre asks through one of these tables and the player model hears the answer through another.
template <class... Tables>
constexpr bool kBaseThenChange = (countFrom(1, Tables::SEND_BASECONFIG, Tables::SEND_CHANGEINFO) && ...);
static_assert(kBaseThenChange<MODULE_ACTIVITY_FUNCTION, MODULE_ACTIVITY_DBQB_FUNCTION,
                              MODULE_ACTIVITY_SINGLECOPY_FUNCTION, MODULE_ACTIVITY_SIXLEVEL_FUNCTION>);
static_assert(countFrom(1, GOLD_FUNCID::FUNC_ID_BASECONFIG, GOLD_FUNCID::FUNC_ID_CHGINFO));

// Functions that servers know by their bare numbers.
static_assert(countFrom(3, MODULE_ACTIVITY_SIXLEVEL_FUNCTION::ENTER_ACTIVITY,
                        MODULE_ACTIVITY_SIXLEVEL_FUNCTION::BUY_TIMES));
static_assert(toInt(WING_STAGE_FUNCID::FUNC_STAGE_TABLE) == 1);
static_assert(toInt(RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE) == 10 && membersWith<RECHARGE_FUNCID>(10) == 1);
static_assert(countFrom(4, OPEN_SERVER_FUNCTION_ID::FUN_ALL_GIFT_FLAG, OPEN_SERVER_FUNCTION_ID::FUN_GOTO));
static_assert(countFrom(1, ROLE_REPORT_FUNCID::FUNC_GUIDE_FINISHED,
                        ROLE_REPORT_FUNCID::FUNC_ROLE_CREATE_INFO));

static_assert(kDisjoint<WING_STAGE_FUNCID, WING_FUNC_ID>);
static_assert(kDisjoint<OPEN_SERVER_FUNCTION_ID, REWARD_FUNCTION_ID>);
static_assert(kDisjoint<CLIENT_GUIDE_FUNCID, NEW_RANDOM_BOSS_FUNCID>);
static_assert(kDisjoint<JUMPAREA_FUNCID, JUMPAREA_FIGHTING_FUNCID> &&
              kDisjoint<JUMPAREA_FUNCID, GONGCHENG_FUNCID> && kDisjoint<JUMPAREA_FUNCID, CAIKUANG_FUNCID>);
static_assert(membersWith<HEROSUPERSKILL_FUN_ID>(toInt(MODULE_FUN_HERO_COMMON_SKILL::FUN_SHOW_TIP)) == 0);

// The switches arrive as six words of 32 bits.
static_assert(everyMember<Module_Switch_ID>([](int value) { return value >= 1 && value <= 192; }));
// The guild screens keep an activity's module in the same variable as the selections -1, 0 and 2.
static_assert(everyMember<ModuleID>([](int value) { return value > 2; }));

// Layouts and position names are numbered by position, and a piece goes to its group's start plus its
// sub-race.
using enum EquipPos;
static_assert(toInt(EQUIPPOS_MIN) == 0 && toInt(EQUIPPOS_GUANGHUAN) == 4 && toInt(EQUIPPOS_NORMAL_MAX) == 10);
static_assert(EQUIPPOS_WING == EQUIPPOS_NORMAL_MAX + 1);
static_assert(toInt(EQUIPPOS_ZODIAC_MIN) == 13 && SuitPos_Zodiac.size() == 12);
static_assert(countFrom(25, EQUIPPOS_HAT, EQUIPPOS_FACE, EQUIPPOS_SHIELD));
static_assert(toInt(EQUIPPOS_SUIT_UNUSED) == 32 &&
              EQUIPPOS_SUIT_UNUSED == EQUIPPOS_SUIT_MIN + toInt(EQUIPPOS_GUANGHUAN));
static_assert(SuitPos.size() == EquipPos_Normal.size());
static_assert(EQUIPPOS_HERO_HELMET == EQUIPPOS_HELMET && EQUIPPOS_HERO_MIN == EQUIPPOS_HELMET);

using enum TItemRace;
static_assert(countFrom(toInt(ITEM_RACE_HAT), ITEM_RACE_HAT, ITEM_RACE_FACE, ITEM_RACE_SHIELD));
static_assert(toInt(ITEM_RACE_GUANGHUAN) == 5 && toInt(ITEM_RACE_FMBZ) == 120);

// Screens walk the abilities from 1 to the last. Weapon souls use 101 and up for bonuses of their own, and
// the hero screens ask for five abilities by number.
constexpr int kLastAbility = toInt(AllTAbility::ABILITY_MAX_ID);
static_assert(everyMember<AllTAbility>([](int value) { return value >= 1 && value <= kLastAbility; }));
static_assert(kLastAbility < 101);
static_assert(std::ranges::all_of(std::array{39, 50, 51, 68, 69}, membersWith<AllTAbility>));

static_assert(countFrom(3, HeroFrameID::MagicInfoFrame, HeroFrameID::TraningInfoFrame));
static_assert(toInt(GuildOpResCode::RES_SUCCESS) == 1);
static_assert(countFrom(0, BtnState::STATUS_NOT_DRAW, BtnState::STATUS_CAN_DRAW, BtnState::STATUS_HAVE_DRAW,
                        BtnState::STATUS_NOT_TIME));
static_assert(countFrom(1, Btn_State::STATUS_NOT_DRAW, Btn_State::STATUS_CAN_DRAW,
                        Btn_State::STATUS_HAVE_DRAW));
static_assert(countFrom(0, RandomBossState::Passed, RandomBossState::Fighting, RandomBossState::NotBegin));
static_assert(countFrom(1, GOLD_TYPE::ENTER_MAP_TYPE_FREE, GOLD_TYPE::ENTER_MAP_TYPE_YB));
static_assert(countFrom(1, ACTIVITY_TYPE::EVERYDAY, ACTIVITY_TYPE::CHALLENGE, ACTIVITY_TYPE::LIMITTIME));

}  // namespace
