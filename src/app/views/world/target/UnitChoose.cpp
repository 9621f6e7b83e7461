/*
 * Keeps a table of the units that have appeared and uses it to move the main player's selection to
 * another player. Network messages add, update and erase the entries. A switch request gathers ids
 * from the map, looks each one up in the table and hands copies of the matching entries to
 * `keepFoes`, which removes those the attack mode spares. One of the rest is selected at random,
 * and if nobody is left a tip is shown instead.
 */
#include "app/views/world/target/UnitChoose.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "protocol/messages/Player.h"

namespace {

// The hints in `keepFoes` have 5*5 as fixed text, so they do not follow a change made here.
constexpr int kCellsAroundTarget = 2;
constexpr int kCellsAroundPlayer = 8;

}  // namespace

UnitChoose::UnitChoose() {
    onNet<SM_Appear>(NetMsgID::SM_APPEAR, guarded([this](const SM_Appear& unit) {
                         if (unit.getType() == UnitKind::Npc) return;
                         // A unit that appears again under the same id replaces its whole entry,
                         // names and PK state included.
                         unitInfoTable_[unit.getObjID()] = {unit.getObjID(), unit.getType(),
                                                            unit.getPKState(), UnitName::of(unit)};
                     }));
    onNet<SM_Disappear>(NetMsgID::SM_DISAPPEAR,
                        guarded([this](const SM_Disappear& gone) { unitInfoTable_.erase(gone.getObjID()); }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &UnitChoose::onIntValueChanged);
    onNet<SM_StrValueChanged>(NetMsgID::SM_STRVALUE_CHANGED, &UnitChoose::onStrValueChanged);
    onLocal(LocalMsgID::LM_KIV_UNIT_SWITCH, &UnitChoose::switchTarget);
}

UnitChoose::UnitInfo* UnitChoose::getUnitInfo(int64_t objectID) {
    // Uses `find`, since indexing the map would add an empty entry for an unknown id.
    const auto found = unitInfoTable_.find(objectID);
    return found == unitInfoTable_.end() ? nullptr : &found->second;
}

void UnitChoose::onIntValueChanged(const SM_IntValueChanged& change) {
    UnitInfo* unit = getUnitInfo(change.getObjID());
    if (unit && change.getType() == IntValueType::INTVALUE_PKSTATE)
        unit->pkState = static_cast<int>(change.getValue());
}

void UnitChoose::onStrValueChanged(const SM_StrValueChanged& change) {
    UnitInfo* unit = getUnitInfo(change.getObjID());
    if (!unit) return;
    if (change.getType() == StrValueChangeType::STRVALUE_GUILDNAME)
        unit->names.guildName = change.getString();
    if (change.getType() == StrValueChangeType::STRVALUE_GROUPNAME)
        unit->names.groupName = change.getString();
}

void UnitChoose::switchTarget() {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    const MapModel& world = MapModel::getInstance();
    const int64_t self = player.getObjID(), targetID = player.getCurSelectedObj();
    const UnitInfo* target = getUnitInfo(targetID);
    const bool isManual = targetID != 0 && player.getIsTargetManualSelected();

    std::vector<int64_t> nearby;
    if (isManual) nearby = world.findAllPlayerIDVec(targetID, kCellsAroundTarget, targetID);
    // The main player may stand near the target and must not be offered as a target.
    std::erase(nearby, self);
    const bool foundAroundTarget = !nearby.empty();
    // A manually selected player keeps the search at the target even if nobody is near. With
    // another kind of target, an unknown one or none, an empty result widens the search to the
    // cells around the main player.
    const bool staysWithTarget = isManual && target && target->objectType == UnitKind::Player;
    if (!foundAroundTarget && !staysWithTarget)
        nearby = world.findAllPlayerIDVec(self, kCellsAroundPlayer, self);

    std::vector<UnitInfo> candidates;
    for (const int64_t id : nearby) {
        const UnitInfo* unit = getUnitInfo(id);
        // The entries are copied, so that `keepFoes` can erase from the list without touching the
        // table.
        if (unit && unit->objectType == UnitKind::Player && id != targetID) candidates.push_back(*unit);
    }
    if (candidates.empty() && foundAroundTarget && target)
        return showTip(fmt::format("{}{}格范围内无可切换玩家目标！", target->names.name, kCellsAroundTarget));
    if (candidates.empty())
        return showTip(
            fmt::format("自己{}格范围内无可切换玩家目标,您可选择玩家以切换其周围目标！", kCellsAroundPlayer));

    // The list was not empty before this call, so if it is now, the attack mode ruled everybody
    // out.
    const std::string hint = keepFoes(candidates);
    if (candidates.empty()) return showTip(hint);
    const int last = static_cast<int>(candidates.size()) - 1;
    player.setCurSelectedObj(candidates[last == 0 ? 0 : Random::getInstance().between(0, last)].objectID);
}

std::string UnitChoose::keepFoes(std::vector<UnitInfo>& candidates) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // An empty own name spares nobody. With own group "A", candidates of groups "A", "B" and none
    // leave the last two.
    const auto spare = [&candidates](std::string UnitName::*band, const std::string& own) {
        std::erase_if(candidates,
                      [&](const UnitInfo& unit) { return !own.empty() && unit.names.*band == own; });
    };
    switch (player.getAttackMode()) {
        case AttackMode::ATTACKMODE_PK:
            std::erase_if(candidates, [](const UnitInfo& unit) { return !isOutlaw(unit.pkState); });
            return "目标5*5范围内无红黄名玩家！";
        case AttackMode::ATTACKMODE_GROUP:
            spare(&UnitName::groupName, player.getGroupName());
            return "目标5*5范围内无其他队伍玩家！";
        case AttackMode::ATTACKMODE_GUILD:
            spare(&UnitName::guildName, player.getGuildName());
            return "目标5*5范围内无其他行会玩家！";
        default: return {};
    }
}
