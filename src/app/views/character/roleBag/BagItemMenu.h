#pragma once

#include "app/views/common/items/ItemDetailRequest.h"

/// What the player can do with an item of the bag, as the buttons of its details.
std::vector<ItemDetailButton> bagItemMenu(const Ref<ItemInfo>& item);
