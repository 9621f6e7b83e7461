/*
 * Turns a kind of destination into a map position that suits the player's level and starts the
 * walk there, or opens a panel instead. HelperGoto::run makes that choice for a tapped assistant
 * item.
 */
#include "app/views/hud/assistant/HelperTargets.h"

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/Panels.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"

namespace {

constexpr int kHighestLevel = 999;

/// It begins one level above the band before it.
struct HuntingBand {
    int maxLv;
    int mapID;
    int posY;
};

// Sorted by rising maxLv, because the search takes the first band that fits. The last maxLv equals
// kHighestLevel, so every accepted level finds a band.
constexpr HuntingBand kHuntingBands[] = {
    {24, 21000, 20},  {44, 21001, 100}, {54, 50004, 30},  {69, 50007, 14},  {79, 21003, 37},
    {89, 21004, 17},  {99, 21015, 59},  {124, 22004, 25}, {149, 22003, 25}, {164, 22002, 18},
    {179, 22001, 63}, {199, 22000, 24}, {214, 21014, 25}, {229, 21011, 28}, {239, 21005, 42},
    {249, 21006, 49}, {259, 21007, 46}, {274, 21008, 34}, {289, 21009, 19}, {299, 21010, 40},
    {304, 22005, 29}, {309, 22006, 41}, {319, 22007, 51}, {339, 50048, 35}, {359, 50049, 23},
    {379, 50051, 64}, {999, 50050, 38},
};

}  // namespace

TargetPoint returnTargetPoint(HelperTarget key) {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    const int level = player ? player->getLevel() : 0;
    // Without a main player the level is 0, which ends here with an empty point, for the NPC kinds
    // too.
    if (level < 1 || level > kHighestLevel) return {};
    if (key == HelperTarget::npcInfo) return {50008, 46, 47, "除魔使者"};
    if (key == HelperTarget::npcInfo1) return {50003, 45, 61, "空"};
    for (const HuntingBand& band : kHuntingBands) {
        // Level 45 passes the bands up to 24 and 44 and stops at 54, which gives map 50004 and
        // posY 30.
        if (level <= band.maxLv) return {band.mapID, 0, band.posY, "all"};
    }
    return {};
}

void findWayToMonster(const TargetPoint& point) {
    MainPlayerModel::getInstance().findPathToMonster(point.mapID, point.posX, point.posY, point.name);
}

void findWayToNpcWithTask(const TargetPoint& point) {
    MainPlayerModel::getInstance().findPathToNpc(point.mapID, point.posX, point.posY, point.name);
}

void HelperGoto::run() const {
    if (target == HelperTarget::monsterInfo) {
        findWayToMonster(returnTargetPoint(*target));
    } else if (target) {
        findWayToNpcWithTask(returnTargetPoint(*target));
    } else if (!onlyWhile || Model_ModuleSwitch::isOpen(*onlyWhile)) {
        openPanel(panel, frameID, true);
    }
}
