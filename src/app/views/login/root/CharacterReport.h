#pragma once

#include "core/Listening.h"

/// Tells a phone's channel SDK which character plays: as created once for each server and name on a device,
/// and as logged in each time.
class CharacterReport : public Model {
public:
    CharacterReport();
};
