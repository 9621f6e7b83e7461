#pragma once

#include "base/Json.h"

// Records that areas keep for each other, each entry under a key of its owner's. The handles share the
// record: `g_gameConfCache().set("dxdb", state)`.

/// Texts and tables, which areas add as they are installed.
Json g_gameData();
/// Colours and sizes, which areas add as they are installed.
Json g_gameUiStyle();
/// What screens keep between openings. It is empty again after leaving the game.
Json g_gameConfCache();

/// Replaces all three with empty ones.
void resetSharedRecords();
