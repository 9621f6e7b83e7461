#pragma once

#include "app/views/common/items/ItemDetailRequest.h"
#include "app/views/stage/View.h"

class ListView;

/// Where a detail view goes. Without a parent it replaces the one in the item-detail layer.
struct ItemDetailPlace {
    Node* parent = nullptr;
    std::optional<int> zOrder;
    /// Closing the view removes its parent.
    bool removeParent = false;
};

/// The panel that tells everything about one item, with a column of buttons beside it.
///
///     ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(ItemDetailRequest::forMainPlayer(
///         item, {{ITEM_ACTION::UseItem_Button, guarded(&Bag::use)}, {ITEM_ACTION::DropItem_Button}}));
class ItemDetailInfoView : public View {
public:
    /// Null for a request without an item.
    static Ref<ItemDetailInfoView> showItemDetailInfoView(ItemDetailRequest request,
                                                          ItemDetailPlace place = {});
    /// For the player's equipment, also shows the piece that it would replace, or else the one worn at
    /// `slot`.
    static Ref<ItemDetailInfoView> showItemDetailInfoViewWithEquipCompare(ItemDetailRequest request,
                                                                          ItemDetailPlace place = {},
                                                                          std::optional<EquipPos> slot = {});

    explicit ItemDetailInfoView(ItemDetailRequest request, bool removeParent = false);

    const Ref<ItemInfo>& getItemInfo() const { return request_.itemInfo; }
    void removeMySelf();
    /// Shows a worn piece's details beside this one, on its left, without buttons or a mask of its own.
    /// Call it once the view is running.
    void compareWith(const Ref<ItemInfo>& worn);

    /// "72小时05分"
    static std::string TimeChangeToHHMM(int64_t seconds);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showBaseInfo();
    void showNeeds();
    void showDescription();
    void fitToContent();
    /// The height of a scrolling list whose bottom edge cuts no line in two.
    static float endBetweenLines(const ListView& list);
    void showButtons();
    void press(const ItemDetailButton& button);
    /// Centres the panel, with the worn piece's and the buttons, on the screen; the buttons keep clear of the
    /// HUD.
    void placePanels();

    void showLimitTimeCountDown();
    void showBagLimitTimeItem();
    void panel_time_setVisible(bool visible);

    ItemDetailRequest request_;
    bool isNeedRemoveParent_;
    Ref<Node> root_;
    Ref<Node> contentPanel_;
    Ref<ItemDetailInfoView> wornView_;
    int64_t expireTime_ = 0;  // seconds left
    Handle bagLimitTimeItem_;
};
