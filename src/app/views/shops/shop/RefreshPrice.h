#pragma once

#include "base/Json.h"

/// The price of a refresh out of a list of {id, num} in order of preference: the first that the player can
/// pay, else the last. Entries without an id are passed over; nothing when none has one.
Json refreshPriceOf(const Json& entries);
