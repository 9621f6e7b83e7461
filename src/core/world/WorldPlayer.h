#pragma once

#include <string>

#include "engine/Geometry.h"
#include "protocol/messages/Skill.h"
#include "protocol/messages/Task.h"
#include "protocol/messages/World.h"

/// What screens ask of the player in the world. The state lies with `MapModel`, `Navigator`, `Fighter`,
/// `SkillBook` and `TaskLog`, whose notices carry the payloads of protocol/messages/WorldLocal.h. Indices
/// count from 0 and slots from 1; a lookup gives nothing for what is not there.
class WorldPlayer {
public:
    Cell getGridPos() const;
    Vec2 getPixelPos() const;
    /// The facing, in degrees clockwise from up.
    float getRotation() const;
    bool getIsInSafeArea() const;

    /// 0 to 7 clockwise from up; anything else is no direction.
    void setJoyStickDirection(int direction);
    void findPathToSomePlace(Cell cell);
    void findPathToSomeone(int64_t objID);
    /// Walks there, across maps, and talks to the NPC.
    void findPathToNpc(int mapUID, int x, int y, const std::string& name);
    /// Walks there, across maps, and selects the nearest monster of that name.
    void findPathToMonster(int mapUID, int x, int y, const std::string& name);
    /// Also forgets the destination, and what was to happen there.
    void stopAutoFindPath();
    FindPathType getFindPathType() const;
    const std::string& getPathFindingTargetName() const;
    /// Asks the server for a jump to the destination.
    void usingFlyingShoes();
    /// Ends the walk and the attack in hand. Auto-fight stays as it is.
    void clearCommand();

    /// 0 for none.
    int64_t getCurSelectedObj() const;
    bool getIsTargetManualSelected() const;
    void setCurSelectedObj(int64_t objID, bool isManual = true);
    /// The NPC for which the links of a dialogue run; 0 for none.
    void setCurTalkNpcID(int64_t objID);

    /// The mode changes when the server reports it.
    void switchAttackMode(AttackMode mode);
    bool getIsAutomatic() const;
    void clickAutoSwitchButton();
    /// Starts or ends attacking the target until it falls.
    void doAction_manualFight(bool on);
    /// A slot, or 0 for the normal attack.
    void clickSkillButton(int slot);
    void clickComboSkillButton();
    int getAnger() const;
    int getMaxAnger() const;
    AngerStatus getAngerStatus() const;

    int getMagicInfoNum() const;
    Ref<MagicInfo> getMagicInfoWithIndex(int index) const;
    Ref<MagicInfo> getMagicInfoWithID(int magicID) const;
    /// In milliseconds, like `MagicInfo::getCDTime`.
    int getMagicLeftCDTime(int magicID) const;
    int getMagicIDWithShortCutIndex(int slot) const;
    /// 0 empties the slot. A change posts `LM_MAGIC_SHORTCUT_UPDATE`.
    void setShortCut(int slot, int magicID);
    void saveShortCut();

    int getTaskDataNum() const;
    Ref<TaskData> getTaskDataWithIndex(int index) const;
    Ref<TaskData> getTaskDataWithID(int taskID) const;
    /// Accepts or hands in the task that the server's window offered.
    void clickTask(int taskID, int transID);

protected:
    /// Has the world's models listen, before the server's first word to them.
    static void enterWorld();
};
