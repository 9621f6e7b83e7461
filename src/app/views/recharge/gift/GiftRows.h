#pragma once

#include "base/Json.h"

class Node;

/// The items of an offer's pack, {id, num, strengthlv, hot}, as 80-point cells in `area`: up to four in one
/// centred row, more in a top row of four and a bottom row of the next four, each spread over the area's
/// width. A hot item shines. An item that the static data lacks keeps an empty cell; items past eight are
/// left out.
void fillGiftRows(Node& area, const Json& gifts, float rowGap = 35);
