#pragma once

#include <vector>

#include "app/views/common/items/ItemDetailRequest.h"
#include "app/views/stage/View.h"
#include "protocol/ItemEnums.h"

class ItemGrid;
class ItemInfo;
class PendingTap;
class SM_ItemDel;
struct GridCell;

/// A store of scored pieces beside the bag, as the guild's warehouse and the world store are: the bag's
/// pieces that may be deposited in one grid, the store's pieces that pass its filters in the other, and the
/// player's score. A double tap deposits or takes out a piece, a single tap shows it. Each store says how it
/// filters, scores and moves a piece, and which messages redraw it.
class StoreBesideBag : public View {
public:
    static constexpr int kColumns = 5;
    static constexpr int kBagGrid = 1, kStoreGrid = 2;

    /// The store's pieces that pass the filters, in the store's order.
    std::vector<int64_t> keptStoreItems() const;
    /// The bag's pieces that may be deposited: scored and not bound.
    static std::vector<int64_t> depositable();
    /// The store's cells, in whole rows.
    static int storeCells(int capacity);

protected:
    explicit StoreBesideBag(STORAGE_TYPE store) : store_(store) {}

    /// Fills the hints and the two grids of the store's layout.
    void buildGrids(Node& page);
    void refreshBag();
    /// Moves the pieces after the one that left a cell back; the rest of the grid stays as it is drawn.
    void onBagRemoved(const SM_ItemDel& removed);
    void refreshStore();
    void refreshScore();
    /// A piece that the filters hide changes nothing in sight.
    void onAdded(const Ref<ItemInfo>& item);
    Ref<ItemInfo> storeItem(int64_t recogID) const;

    /// Whether the filters in force let a piece of the store show; a bound one counts only `checkBind`.
    virtual bool passes(const ItemInfo& item, bool checkBind) const = 0;
    virtual int score() const = 0;
    virtual void deposit(int64_t recogID) const = 0;
    virtual void takeOut(int64_t recogID) const = 0;
    /// The detail view's buttons for a piece of the store.
    virtual std::vector<ItemDetailButton> storeButtons() const { return {}; }

private:
    GridCell bagCell(int pos) const;
    GridCell storeCell(int pos) const;
    void showDetails(const Ref<ItemInfo>& item, bool inStore) const;

    STORAGE_TYPE store_;
    std::vector<int64_t> bagItems_;
    std::vector<int64_t> storeItems_;
    Ref<ItemGrid> bagGrid_;
    Ref<ItemGrid> storeGrid_;
    Ref<PendingTap> taps_;
};
