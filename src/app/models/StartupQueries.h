#pragma once

/// Asks the game server for what most screens read first.
void sendStartupQueries();
