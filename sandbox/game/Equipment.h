#pragma once

#include "base/Math.h"
#include "protocol/messages/Item.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The positions that take an item: one, or both hands, the left first.
std::vector<EquipPos> equipPositionsFor(const ItemInfo& item);

/// What the character wears.
class Equipment : public Handler {
public:
    explicit Equipment(Session& session);
    void onEnter() override;

    Json at(EquipPos position) const { return worn_[toInt(position)]; }
    Json find(int64_t recogID) const { return worn_.findBy("RecogID", recogID); }
    Abilities abilities() const;

    /// Where the item would go: for rings and bracelets, a free hand. None for what the player cannot wear.
    EquipPos placeFor(const ItemInfo& item) const;
    /// Wears a piece of the bag, if the character may. What was there goes into the bag.
    void wear(int64_t recogID, EquipPos wanted = EquipPos::EQUIPPOS_NONE);
    /// Wears a piece that lies nowhere, whatever it demands.
    void dress(const Json& record);
    /// Takes a worn piece away for good, as a price that names it; false when none is worn.
    bool discard(int64_t recogID);

private:
    void onTakeOn(const CM_EquipChange& request);
    void onTakeOff(const CM_EquipChange& request);
    void put(EquipPos position, const Json& record);
    void moveToBag(EquipPos position);
    std::string objectionTo(const ItemInfo& item) const;
    Ref<EquipInfo> describe(EquipPos position) const;

    Json worn_;
};

}  // namespace sandbox
