#pragma once

class Node;

/// Shows a talker in the sprite "portrait" of a dialogue. 0 is the player; a number without a picture shows
/// nobody.
void showPortrait(Node& dialogue, int portrait);
