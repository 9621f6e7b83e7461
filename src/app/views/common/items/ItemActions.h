#pragma once

#include <string_view>

#include "base/Ref.h"

class ItemInfo;

/// What the player can do with an owned piece. Each gives false, and does nothing, when the piece is no
/// longer where the action needs it.
namespace ItemActions {

using Action = bool (*)(const Ref<ItemInfo>& item);

/// The action of a button caption of `ITEM_ACTION`; null for any other.
Action forCaption(std::string_view caption);

bool mergeItem(const Ref<ItemInfo>& item);
/// Runs the feature action "SplitItemView.showSplitItemView" with {recogID}.
bool splitItem(const Ref<ItemInfo>& item);
/// These two ask first: always about a precious piece, and otherwise unless the prompt is skipped today.
bool decomposeItem(const Ref<ItemInfo>& item);
bool dropItem(const Ref<ItemInfo>& item);
bool recoverItem(const Ref<ItemInfo>& item);
bool destroyGuildStoreItem(const Ref<ItemInfo>& item);
/// In chat. The piece may also be worn.
bool showItem(const Ref<ItemInfo>& item);

}  // namespace ItemActions

/// Whether the hero of that card is recruited.
bool isHeroOfCardRecruited(int itemID);
