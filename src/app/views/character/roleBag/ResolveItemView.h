#pragma once

#include "app/views/character/roleBag/ResolveFilters.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/Window.h"

class ItemList;

/// Decomposes in one go the items of the bag, or of the draw storage, that the player's filters take.
class ResolveItemView : public Window {
public:
    /// Null while such a window is open.
    static Ref<ResolveItemView> create(ResolveSource source = ResolveSource::Bag);

    explicit ResolveItemView(ResolveSource source);

protected:
    void onOpen() override;

private:
    const ItemList& sourceItems() const;
    void displayChanceView(Node& holder);
    void showFilter(const Node& panel, int filter);
    void selectedDecomposeItem();

    GridCell cellAt(int pos) const;
    void displayItemInfo(const Ref<ItemInfo>& item);
    /// -1 for an item that is not listed.
    int positionOf(const Ref<ItemInfo>& item) const;
    void removeItemInfo(const Ref<ItemInfo>& item);

    void onSolveButton();
    void decomposeItem();
    void sendSelection();

    ResolveSource source_;
    ResolveFilters filters_;
    /// In the order of the cells. An item that is taken out leaves a null, so the others keep their places.
    std::vector<Ref<ItemInfo>> selection_;
    Ref<ItemGrid> grid_;
};
