#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "protocol/ItemInfo.h"

struct ItemDetailButton {
    std::string buttonTitle;
    /// Runs before the panel closes. Without one, the captions of `ITEM_ACTION` run the `ItemActions`.
    Callback<> buttonCallback;
};

/// What the item detail view is asked to show.
struct ItemDetailRequest {
    /// With the player as the would-be wearer.
    static ItemDetailRequest forMainPlayer(Ref<ItemInfo> item, std::vector<ItemDetailButton> buttons = {});

    Ref<ItemInfo> itemInfo;
    /// Of the would-be wearer.
    int level = 0;
    Job job = Job::JOB_NONE;
    Sex sex = Sex::NONE;
    bool isButtonHide = false;
    bool isEquiped = false;
    bool isMaskPanelHide = false;
    /// The first stands lowest.
    std::vector<ItemDetailButton> buttonsInfo;
    /// Of a wild weapon, in place of the record's.
    std::optional<int> pileCount;
    /// The suit pieces that the owner wears, when that is not the player.
    std::optional<std::map<EquipPos, int>> equipItemIDVec;
    /// Lights the tiers of a wild weapon.
    int freeVipLv = 0;
};

/// Provided through `Features` by the screen that shows another player's equipment. While it is open, zodiac
/// and special suits count that player's pieces.
class ObservedEquipment {
public:
    /// Null when no list is shown.
    virtual Ref<const EquipList> equipListObj() const = 0;

protected:
    ~ObservedEquipment() = default;
};
