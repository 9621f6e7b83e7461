#pragma once

#include <map>
#include <set>

#include "app/views/common/doll/EquipItemView.h"
#include "protocol/FrameID.h"

/// The positions whose pieces complete a set. The zodiac pieces form one set whatever their suits, and so do
/// hat, face and medal, and the pieces of the suit page.
std::set<EquipPos> glowingPositions(const EquipList& worn);

/// Shows one page of a doll layout (equipment, zodiac or suit): its panel, its selected button and the
/// picture of "btn_page", which leads back from a side page. The side pages' button row is the caller's.
void showDollPage(const Node& doll, RoleInfoPageType page);

/// The cells of a paper doll: one in each slot "bg_" + position that its layout has.
class DollSlots {
public:
    using Cells = std::map<EquipPos, Ref<EquipItemView>>;

    DollSlots() = default;
    explicit DollSlots(const Node& layout);

    const Cells& cells() const { return cells_; }
    /// Null for a position without a slot.
    Node* slot(EquipPos position) const;

    /// Fills every cell.
    void show(const EquipList& worn) const;
    /// Fills one. Both also move the set glows.
    void show(const EquipList& worn, EquipPos position) const;

private:
    void showEquipSuitActivateEffect(const EquipList& worn) const;

    Cells cells_;
};
