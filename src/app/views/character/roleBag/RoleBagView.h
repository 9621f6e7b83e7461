#pragma once

#include "app/views/character/roleBag/BagLocks.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/View.h"

class SM_IntValueChanged;

/// Every cell that the bag can ever have, and the buttons that act on the bag as a whole.
class RoleBagView : public View {
public:
    /// The forced guides that lead through the bag.
    static std::vector<std::string> guides();
    /// Scrolls the open bag to the first stack of an item, and makes its cell a target of that guide.
    static void doAction_findGuideItem(std::string_view guideTag, std::string_view widgetName, int itemID);

    /// Opens the item's details with its actions.
    static void showbagItemInfo(const Ref<ItemInfo>& item);
    /// The item whose actions were shown last. It outlasts the window, but not the stay in the game.
    static Ref<ItemInfo> getCurSeledItemInfo();

    explicit RoleBagView(std::optional<int> expiringPos = {}) : expiringPos_(expiringPos) {}

    /// Scrolls to the page of an open cell. False for any other position.
    bool jumpToBagPos(int pos);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void listen();
    void bindButtons();
    void buildGrid();
    void reloadCells();
    GridCell cellAt(int pos) const;
    void intValueChanged(const SM_IntValueChanged& change);
    void onExtendInfo(const Json& data);

    void showLimitTips(const ItemInfo& item);
    void removeLimitTips() const;
    void showTipsWithYB() const;

    std::optional<int> expiringPos_;
    Ref<ItemGrid> grid_;
    BagLocks locks_;
};
