#include <benchmark/benchmark.h>

#include "base/Math.h"
#include "engine/render/OffScreen.h"
#include "protocol/ItemEnums.h"
#include "protocol/ModuleID.h"
#include "protocol/functions/Forging.h"
#include "protocol/messages/JsonFunction.h"
#include "sandbox/game/Session.h"
#include "tests/harness/LocalServers.h"
#include "tests/harness/Player.h"

namespace {

using enum AllTAbility;

/// Has the game server send a reply, which the client takes at its next step.
void send(Player& player, ModuleID module, FuncID function, const Json& payload) {
    player.servers().session().send(ServerMsgID::SM_ACK_JSONFUNCTION,
                                    SM_AckJsonFunction::create(module, function, payload));
}

/// One step of the client, drawn, in which `deliver`'s replies arrive. The step's fixed work, which an idle
/// step measures, is part of it.
template <class Deliver>
void stepsDrawn(benchmark::State& state, Player& player, Deliver deliver) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        deliver();
        state.ResumeTiming();
        player.step();
        OffScreen::getInstance().drawToNothing();
    }
}

/// The forge's strengthen tab hears a one-key result of ten successes and the query that follows it: ten
/// tile levels, the walk's first tile, the selection and the detail panel. The budget is 1 millisecond.
void oneKeyReplyRedrawsTheStrengthenTab(benchmark::State& state) {
    Player player;
    player.goTo("forging/strengthen");
    Json successes = Json::array();
    for (const EquipPos position : ForgedEquipPositions)
        successes.push(Json::object({{"pos", toInt(position)}, {"level", 14}}));
    const Json result = Json::object({{"successlist", successes}, {"nextpos", 3}, {"cursuitlv", 10}});
    const Json ability = Json::array({Json::object({{"id", toInt(ABILITY_AC)}, {"value", 14}}),
                                      Json::object({{"id", toInt(ABILITY_MAXAC)}, {"value", 28}})});
    const Json query = Json::object({{"curLv", 14},
                                     {"nextNeedLv", 15},
                                     {"nextNeedGoldNum", 13200},
                                     {"nextNeedItemNum", 3},
                                     {"curAbility", ability},
                                     {"nextAbility", ability}});
    stepsDrawn(state, player, [&] {
        send(player, ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_START_ONE_STRENGTH, result);
        send(player, ModuleID::MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_QUERY_STRENGTH, query);
    });
    if (player.text("tile_4/lab_level") != "+14") state.SkipWithError("the walk did not begin");
}

/// A refine record of the top level, as the sandbox makes one: five levels, five filled slots and the
/// sixteen abilities that a refine can give.
Json topRefineRecord() {
    const AllTAbility pool[] = {
        ABILITY_MAXHP,       ABILITY_MAXDC,        ABILITY_MAXMC,        ABILITY_MAXSC,
        ABILITY_MAXAC,       ABILITY_MAXMAC,       ABILITY_HITPOINT,     ABILITY_SPEEDPOINT,
        ABILITY_CRITRATE,    ABILITY_ANTICRITRATE, ABILITY_REDUCEDAMAGE, ABILITY_INCREASEDAMAGE,
        ABILITY_MAX_TOMONDC, ABILITY_MAX_TOMONAC,  ABILITY_HOLYDC,       ABILITY_CRITDAMAGE};
    Json obtainable = Json::array();
    Json colours = Json::array();
    for (const AllTAbility id : pool) {
        obtainable.push(
            Json::object({{"id", toInt(id)}, {"showvalue", Json::object({{"min", 10}, {"max", 60}})}}));
        Json bands = Json::array();
        for (const int top : {20, 40, 60}) bands.push(Json::object({{"maxvalue", top}, {"color", top / 20}}));
        colours.push(Json::object({{"id", toInt(id)}, {"colors", bands}}));
    }
    Json levels = Json::array();
    for (int level = 1; level <= 5; ++level) {
        levels.push(Json::object({{"WashLevel", level},
                                  {"CurMaxRandomABNum", level},
                                  {"NeedEquipRankLevel", level},
                                  {"NeedGoldNum", 200000 * level},
                                  {"RandomABList", obtainable}}));
    }
    Json current = Json::array();
    for (const AllTAbility id :
         {ABILITY_MAXHP, ABILITY_HITPOINT, ABILITY_CRITRATE, ABILITY_HOLYDC, ABILITY_CRITDAMAGE}) {
        current.push(Json::object({{"id", toInt(id)}, {"value", 40}}));
    }
    return Json::object({{"equipPos", toInt(EquipPos::EQUIPPOS_HELMET)},
                         {"curWashLevel", 5},
                         {"washInfoList", levels},
                         {"curRandomABList", current},
                         {"createRandomAB", Json::object({{"id", 0}})},
                         {"targAbilityID", 0},
                         {"commonNeedGold", 100000},
                         {"superNeedYB", 100},
                         {"abilityValueColors", colours}});
}

/// The refine tab draws a record of five slots and sixteen obtainable abilities. The budget is 1 millisecond.
void refineTabDrawsARecord(benchmark::State& state) {
    Player player;
    player.goTo("forging/refine");
    const Json record = topRefineRecord();
    stepsDrawn(state, player, [&] {
        send(player, ModuleID::MODULE_ID_EQUIP_RANDOM_ABILITY,
             EQUIP_ABILITY_FUNCID::FUNC_EQUIP_RANDOMAB_QUERY, record);
    });
    if (player.find("grid_obtainable").getChildrenCount() != 16 || player.text("lab_money") != "X 10万")
        state.SkipWithError("the record was not drawn");
}

/// The same client's step and drawing with nothing arriving: what the two above include besides their
/// replies.
void forgeIdleStep(benchmark::State& state) {
    Player player;
    player.goTo("forging/refine");
    stepsDrawn(state, player, [] {});
}

}  // namespace

BENCHMARK(oneKeyReplyRedrawsTheStrengthenTab)->Unit(benchmark::kMillisecond);
BENCHMARK(refineTabDrawsARecord)->Unit(benchmark::kMillisecond);
BENCHMARK(forgeIdleStep)->Unit(benchmark::kMillisecond);
