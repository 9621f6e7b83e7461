#pragma once

#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

class Widget_ItemIcon;

/// The full icon of the piece worn at `position`, whose tap opens the piece's details; null when none is
/// worn.
Ref<Widget_ItemIcon> wornPieceIcon(EquipPos position);

/// A worn piece in a forging list or over a forging page: its icon, whose tap opens the piece's details, its
/// name in its quality's colour, or the position's outline while nothing is worn there; in a list also a red
/// dot and the mark of the selected row. It reads the piece anew at each `redraw`.
class WornPieceRow : public View {
public:
    enum class Look { ListRow, Heading };

    explicit WornPieceRow(EquipPos position, Look look = Look::ListRow);

    EquipPos position() const { return position_; }
    /// Shows the piece of another position.
    void show(EquipPos position);
    void redraw();
    void setRedDot(bool shown);
    void setSelected(bool selected);

private:
    EquipPos position_;
};
