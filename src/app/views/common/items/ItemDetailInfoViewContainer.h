#pragma once

#include "app/views/stage/Window.h"

class ItemDetailInfoView;

/// Holds at most one detail view, in the item-detail layer. It stays when its view closes.
class ItemDetailInfoViewContainer : public Window {
public:
    /// The forced guides that lead through an item's details.
    static std::vector<std::string> equipGuides() { return {"guide_equipItem_1", "guide_equipItem_2"}; }

    /// Replaces the view of the in-game layer's container, which is made if need be.
    static void addItemDetailInfoView(const Ref<ItemDetailInfoView>& view);

    ItemDetailInfoViewContainer() : Window({.guides = equipGuides(), .backdrop = Backdrop::ContentsShade}) {}

protected:
    void onOpen() override {}
};
