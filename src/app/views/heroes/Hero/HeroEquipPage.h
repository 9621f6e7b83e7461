#pragma once

#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

class ItemGrid;
class ItemInfo;
struct GridCell;

/// The equipment page of the hero screen: the hero bag in pages of sixteen. The pieces that the shown hero's
/// job may wear, and the free cells, come first in the order of their cells; those of other jobs fill the
/// grid from its end and are drawn blank. A tap offers the piece to wear, a pass every two seconds marks what
/// would improve the hero and what can be composed, and one key dresses the hero with the best that fits.
class HeroEquipPage : public View {
public:
    static constexpr int kCells = 96, kPageSize = 16;

    /// An opening of the page: laid out anew for the hero (0 for none), tidied and redrawn.
    void showFor(int heroID);
    /// A hero chosen while the page is built; the layout follows at the next opening.
    void setHero(int heroID) { heroID_ = heroID; }
    void updateHeroBagInfo();
    void updateHeroBagTipsInfo();
    void onHeroBagTidyUpButtonClicked();
    void onOneKeyEquipButtonClicked();
    void showOneKeyRedDot(bool shown);

protected:
    void onEnter() override;

private:
    GridCell cellOf(int pos) const;
    bool suitsJob(const ItemInfo& item) const;
    void resetBagPos();
    void onHeroBagItemClicked(const Ref<ItemInfo>& item);
    void showPage();
    void redrawPiece(int64_t recogID);

    int heroID_ = 0;
    Weak<ItemGrid> grid_;
};
