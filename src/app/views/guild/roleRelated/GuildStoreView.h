#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "protocol/SocialEnums.h"

class ItemGrid;
class ItemInfo;
class PendingTap;
class SM_GuildOpResult;
class SM_IntValueChanged;
class SM_ItemDel;
struct GridCell;

/// The warehouse tab: the bag's pieces that may be deposited beside the guild's warehouse, the player's
/// warehouse score and two filters of the warehouse. A double tap deposits or takes out a piece, a single
/// tap shows it, where the chief and the managers may destroy a warehouse piece. It draws what the player
/// holds, and redraws on the server's messages.
class GuildStoreView : public View {
public:
    static constexpr int kColumns = 5;
    static constexpr int kBagGrid = 1, kStoreGrid = 2;

    /// The warehouse pieces that pass the filters, in the warehouse's order.
    std::vector<int64_t> keptStoreItems() const;
    /// The bag's pieces that may be deposited: scored and not bound.
    std::vector<int64_t> depositable() const;
    /// The warehouse's cells, in whole rows.
    static int storeCells(int capacity);

protected:
    void onEnter() override;

private:
    void refreshBag();
    void onBagRemoved(const SM_ItemDel& removed);
    void refreshStore();
    void refreshScore();
    void applyPermissions();
    GridCell bagCell(int pos) const;
    GridCell storeCell(int pos) const;
    void showDetails(const Ref<ItemInfo>& item, bool inStore);
    void onAdded(const Ref<ItemInfo>& item);
    void onIntValue(const SM_IntValueChanged& change);
    void onGuildOp(const SM_GuildOpResult& result);
    void toggle(int option);

    std::vector<int64_t> bagItems_;
    std::vector<int64_t> storeItems_;
    GuildOpLimitCode appliedPower_ = GuildOpLimitCode::INVALID_POWER;
    Ref<ItemGrid> bag_;
    Ref<ItemGrid> store_;
    Ref<PendingTap> taps_;
};
