#pragma once

#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/View.h"

class LM_ItemGroupChanged;

/// The draw storage tab: the gear that the hunt won, in pages of 36, kept apart from the bag. A piece's
/// details take it out; all can be taken out, tidied or decomposed in one go.
class ShenzhuangStorage : public View {
public:
    static constexpr int kPageSize = 36;

    /// The decompose window stands over `host`, the screen that holds the page, and closes with it.
    explicit ShenzhuangStorage(Node& host) : host_(host) {}

    /// The glow that the treasure's table gives an item, 0 for none.
    static int glowOf(int itemID);

protected:
    void onEnter() override;

private:
    GridCell cellAt(int pos) const;
    void showDetails(const Ref<ItemInfo>& item);
    void takeAll();
    void openDecompose();
    void onGroupChanged(const LM_ItemGroupChanged& change, bool recount);
    void showCount();

    Weak<Node> host_;
    int capacity_ = 0;
    Ref<ItemGrid> grid_;
};
