#pragma once

#include "base/Json.h"

class Node;

/// What is left of a limited pack in its row: the server-wide stock in `lab_serverNum` and the player's
/// purchases left in `lab_playerNum`, each red once it reaches 0, and `btn_buy` enabled only while both last.
/// The limited-events page and the limited-sale window share it.
void showLimitBuyStock(Node& row, const Json& counts);
