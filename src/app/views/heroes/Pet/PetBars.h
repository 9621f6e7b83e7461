#pragma once

#include <cstdint>

#include "base/Json.h"

class Node;

/// A bar's percent of `part` in `whole`; an empty bar when the whole is 0 or less.
float petPercent(int64_t part, int64_t whole);

/// The energy bar and its text under `page`, from the one pet record.
void showPetEnergy(Node& page, const Json& record);
