#pragma once

class Features;

/// Registers the short effects and the web page that the server lays over the game.
void installScreenEffects(Features& features);
