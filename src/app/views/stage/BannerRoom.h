#pragma once

class Node;

/// A banner that dims the world says what the player must read at once, so nothing of the HUD stands under
/// its texts: the HUD's controls there (`isControl`), with the glows and hands that draw about them, fold out
/// of sight while it shows, and the pieces that its texts lie over yield whole (`HudYield`), as under a
/// window's frame, a button's picture and caption beside its touch area among them; all come back when it
/// goes.
void clearUnderBanner(Node& banner);
