#pragma once

#include <vector>

#include "app/views/stage/View.h"

class ItemGrid;
class ItemInfo;
class PendingTap;
class SM_IntValueChanged;
struct GridCell;

/// The trading house's "仓库" tab: the bag's pieces that may be deposited beside the world store, the
/// player's world-store score and two filters. A double tap deposits or takes out a piece, a single tap shows
/// it. The filters are read from the character's settings when the tab is built, and then follow its
/// boxes; the guild's warehouse shares those settings.
class WorldStoreView : public View {
public:
    static constexpr int COLS = 5;
    static constexpr int kBagGrid = 1, kStoreGrid = 2;

    /// The store's pieces that pass the filters, in the store's order.
    std::vector<int64_t> keptStoreItems() const;

protected:
    void onEnter() override;

private:
    bool passes(const ItemInfo& item, bool checkBind) const;
    void refreshBag();
    void refreshStore();
    void refreshScore();
    GridCell bagCell(int pos) const;
    GridCell storeCell(int pos) const;
    void showDetails(const Ref<ItemInfo>& item, bool inStore) const;
    void onAdded(const Ref<ItemInfo>& item);
    void onIntValue(const SM_IntValueChanged& change);
    void toggle(int option);

    bool affordableOnly_ = false, ownJobOnly_ = true;
    std::vector<int64_t> bagItems_;
    std::vector<int64_t> storeItems_;
    Ref<ItemGrid> bag_;
    Ref<ItemGrid> store_;
    Ref<PendingTap> taps_;
};
