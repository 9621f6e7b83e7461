#pragma once

#include "app/views/stage/View.h"
#include "protocol/ItemInfo.h"

struct ItemTooltipExtra {
    /// The worn piece to compare with, in place of the one that the item would replace.
    std::optional<EquipPos> pos;
    int strengthlv = 0;
};

/// The read-only tooltip of an item. It shows nothing until it has the full record, from the caller, the
/// player model's cache or the server. Any touch closes it.
class ServerItemInfoView : public View {
public:
    /// An identifier of 0 opens nothing.
    static void showServerItemInfoView(int itemID, bool isCompareWithMainPlayer = false,
                                       ItemTooltipExtra extraInfo = {});
    /// A record at hand: an owned or a cached piece. Null opens nothing.
    static void showServerItemInfoView(const Ref<ItemInfo>& itemInfo, bool isCompareWithMainPlayer = false);
    /// Another player's item, which the server knows by `serverInfo`. An absent one opens nothing.
    static void showOtherPlayersItem(const Json& serverInfo, bool isCompareWithMainPlayer = true);

    /// The record wins over the identifier, and that over the server's description.
    struct Subject {
        int itemID = 0;
        bool isCompareWithMainPlayer = false;
        Ref<ItemInfo> itemInfo;
        Json serverInfo;
        ItemTooltipExtra extraInfo;
    };
    explicit ServerItemInfoView(Subject subject) : subject_(std::move(subject)) {}

protected:
    void onEnter() override;
    TouchClaim touchBegan(const Touch& touch) override;

private:
    void request() const;
    void onItemInfoMsg(const ItemInfo& reply);
    void show(const Ref<ItemInfo>& item);

    Subject subject_;
    Handle replyListener_;
};

/// Asks for an item's full record, which arrives as `SM_RESP_ITEMINFO`.
void requestItemInfo(int itemID);
