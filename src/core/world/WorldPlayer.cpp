/*
 * Turns calls from screens into calls on the world's singletons. The class has no fields, so each
 * query reflects the state of those models at that moment. Attack mode, combo skill and task
 * clicks go to the game server as requests instead, and change nothing locally. Skills and tasks
 * are reached by index or by identifier, and the index lookups check their bounds here.
 */
#include "core/world/WorldPlayer.h"

#include "core/NetManager.h"
#include "core/world/AutoRecovery.h"
#include "core/world/Fighter.h"
#include "core/world/LinkActions.h"
#include "core/world/MapModel.h"
#include "core/world/Navigator.h"
#include "core/world/SkillBook.h"
#include "core/world/TaskLog.h"

Cell WorldPlayer::getGridPos() const {
    return MapModel::getInstance().getPlayer().getGridPos();
}

Vec2 WorldPlayer::getPixelPos() const {
    return MapModel::getInstance().getPlayer().getPixelPos();
}

float WorldPlayer::getRotation() const {
    return MapModel::getInstance().getPlayer().getRotation();
}

bool WorldPlayer::getIsInSafeArea() const {
    // Decided by the player's whole cell, not by the pixel position.
    return MapModel::getInstance().getMap().isSafe(getGridPos());
}

void WorldPlayer::setJoyStickDirection(int direction) {
    Navigator::getInstance().steer(direction);
}

void WorldPlayer::findPathToSomePlace(Cell cell) {
    // Takes the current map, so a plain cell can't lead to another one; the name stays empty
    // because nobody is sought there.
    Navigator::getInstance().travelTo({FindPathType::Place, MapModel::getInstance().getMapUID(), cell, {}});
}

void WorldPlayer::findPathToSomeone(int64_t objID) {
    // Passes on the actor's cell as it is now, so the destination does not follow an actor that
    // walks away. An identifier that finds no actor leaves the current walk alone.
    if (const Ref<Actor> actor = MapModel::getInstance().lookupActor(objID))
        findPathToSomePlace(actor->getGridPos());
}

void WorldPlayer::findPathToNpc(int mapUID, int x, int y, const std::string& name) {
    Navigator::getInstance().travelTo({FindPathType::Npc, mapUID, {x, y}, name});
}

void WorldPlayer::findPathToMonster(int mapUID, int x, int y, const std::string& name) {
    Navigator::getInstance().travelTo({FindPathType::Monster, mapUID, {x, y}, name});
}

void WorldPlayer::stopAutoFindPath() {
    Navigator::getInstance().stop();
}

FindPathType WorldPlayer::getFindPathType() const {
    return Navigator::getInstance().getDestination().type;
}

const std::string& WorldPlayer::getPathFindingTargetName() const {
    return Navigator::getInstance().getDestination().name;
}

void WorldPlayer::usingFlyingShoes() {
    Navigator::getInstance().fly();
}

void WorldPlayer::clearCommand() {
    // The walk and the manual fight belong to different singletons, so each is ended by its own
    // call.
    Navigator::getInstance().stop();
    Fighter::getInstance().setManualFight(false);
}

int64_t WorldPlayer::getCurSelectedObj() const {
    return Fighter::getInstance().getTargetID();
}

bool WorldPlayer::getIsTargetManualSelected() const {
    return Fighter::getInstance().isTargetManual();
}

void WorldPlayer::setCurSelectedObj(int64_t objID, bool isManual) {
    Fighter::getInstance().select(objID, isManual);
}

void WorldPlayer::setCurTalkNpcID(int64_t objID) {
    LinkActions::getInstance().setTalkNpc(objID);
}

void WorldPlayer::switchAttackMode(AttackMode mode) {
    const auto request = CM_SwitchAttackMode::create();
    request->setMode(mode);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_SWITCHATTACKMODE, request);
}

bool WorldPlayer::getIsAutomatic() const {
    return Fighter::getInstance().isAutomatic();
}

void WorldPlayer::clickAutoSwitchButton() {
    // Flips what `Fighter` reports instead of a copy kept here, so the button can't get out of
    // step when the mode changes by another way.
    Fighter::getInstance().setAutomatic(!getIsAutomatic());
}

void WorldPlayer::doAction_manualFight(bool on) {
    Fighter::getInstance().setManualFight(on);
}

void WorldPlayer::clickSkillButton(int slot) {
    // Returns before the shortcut lookup, whose slots start at 1. With skill 12 in slot 3, a click
    // on 3 calls `useSkill(12)`.
    if (slot == 0) return doAction_manualFight(true);
    Fighter::getInstance().useSkill(getMagicIDWithShortCutIndex(slot));
}

void WorldPlayer::clickComboSkillButton() {
    // In any other status the click is ignored and no request leaves. The message has no payload.
    if (getAngerStatus() != AngerStatus::up) return;
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_OPEN_UNION_SKILL);
}

int WorldPlayer::getAnger() const {
    return SkillBook::getInstance().getAnger().getAngerValue();
}

int WorldPlayer::getMaxAnger() const {
    return SkillBook::getInstance().getAnger().getMaxAnger();
}

AngerStatus WorldPlayer::getAngerStatus() const {
    return SkillBook::getInstance().getAnger().getAngerStatus();
}

int WorldPlayer::getMagicInfoNum() const {
    // The cast gives a signed count, so that comparing it with an index of -1 does not wrap
    // around.
    return static_cast<int>(SkillBook::getInstance().getSkills().size());
}

Ref<MagicInfo> WorldPlayer::getMagicInfoWithIndex(int index) const {
    // With 5 skills, 0 to 4 give an entry, while -1 and 5 give null. The index is a position in
    // the list, not a magic identifier.
    return index >= 0 && index < getMagicInfoNum() ? SkillBook::getInstance().getSkills()[index] : nullptr;
}

Ref<MagicInfo> WorldPlayer::getMagicInfoWithID(int magicID) const {
    return SkillBook::getInstance().find(magicID);
}

int WorldPlayer::getMagicLeftCDTime(int magicID) const {
    return SkillBook::getInstance().getLeftCDTime(magicID);
}

int WorldPlayer::getMagicIDWithShortCutIndex(int slot) const {
    return SkillBook::getInstance().getShortCut(slot);
}

void WorldPlayer::setShortCut(int slot, int magicID) {
    SkillBook::getInstance().setShortCut(slot, magicID);
}

void WorldPlayer::saveShortCut() {
    SkillBook::getInstance().saveShortCuts();
}

int WorldPlayer::getTaskDataNum() const {
    return static_cast<int>(TaskLog::getInstance().getTasks().size());
}

Ref<TaskData> WorldPlayer::getTaskDataWithIndex(int index) const {
    // Null outside the list. `TaskLog` overwrites known tasks in place and appends new ones, so an
    // index keeps its task when others arrive.
    return index >= 0 && index < getTaskDataNum() ? TaskLog::getInstance().getTasks()[index] : nullptr;
}

Ref<TaskData> WorldPlayer::getTaskDataWithID(int taskID) const {
    return TaskLog::getInstance().find(taskID);
}

// Leaves `TaskLog` alone: its records change when `SM_TASK_DATA` or `SM_TASK_PARAM` is applied,
// not on the click.
void WorldPlayer::clickTask(int taskID, int transID) {
    const auto request = CM_TaskClick::create();
    request->setTaskID(taskID);
    request->setTransID(transID);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_TASK_CLICK, request);
}

void WorldPlayer::enterWorld() {
    // The results are dropped because getting the instances is the point: `TaskLog`, for one,
    // registers its message handlers in its constructor. If it were left out, it would begin to
    // listen at its first use elsewhere and miss what came before.
    MapModel::getInstance();
    Navigator::getInstance();
    SkillBook::getInstance();
    Fighter::getInstance();
    TaskLog::getInstance();
    LinkActions::getInstance();
    AutoRecovery::getInstance();
}
