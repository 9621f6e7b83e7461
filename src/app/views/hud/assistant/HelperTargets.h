#pragma once

#include <string>

#include "app/views/hud/assistant/conf_helper.h"

struct TargetPoint {
    int mapID = 0;
    int posX = 0;
    int posY = 0;
    std::string name;
};

/// The place of that kind for the player's level; all zero when there is none.
TargetPoint returnTargetPoint(HelperTarget key);
void findWayToMonster(const TargetPoint& point);
void findWayToNpcWithTask(const TargetPoint& point);
