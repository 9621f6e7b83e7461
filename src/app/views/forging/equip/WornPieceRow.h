#pragma once

#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

class Widget_ItemIcon;

/// The full icon of the piece worn at `position`, whose tap opens the piece's details; null when none is
/// worn.
Ref<Widget_ItemIcon> wornPieceIcon(EquipPos position);

/// A worn piece in a forging list: its icon, whose tap opens the piece's details, its name in its quality's
/// colour, a red dot and the mark of the selected row. It reads the piece anew at each `redraw`.
class WornPieceRow : public View {
public:
    explicit WornPieceRow(EquipPos position);

    EquipPos position() const { return position_; }
    void redraw();
    void setRedDot(bool shown);
    void setSelected(bool selected);

private:
    EquipPos position_;
};
