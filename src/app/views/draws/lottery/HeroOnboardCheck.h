#pragma once

/// Whether a newly won hero should be offered to the server for the line-up: no hero of its job stands in the
/// open slots, or one of a lower quality does. False for a hero that the player's heroes do not know.
bool isNeedExchange(int heroID);
