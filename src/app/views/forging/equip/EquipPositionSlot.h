#pragma once

#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

/// The tile of one forged position: the icon of the piece worn there, or its outline, with a red dot and the
/// frame of the selected tile. A tap goes to the owner.
class EquipPositionSlot : public View {
public:
    explicit EquipPositionSlot(EquipPos position);

    EquipPos position() const { return position_; }
    /// Draws the piece worn there again; a tap on its icon opens its tooltip when `tooltip` holds.
    void showPiece(bool tooltip);
    void setLevel(int level);
    void setSelected(bool selected);
    void setRedDot(bool shown);
    void onSlotTapped(Callback<> callback) { tapped_ = std::move(callback); }

private:
    EquipPos position_;
    Callback<> tapped_;
};
