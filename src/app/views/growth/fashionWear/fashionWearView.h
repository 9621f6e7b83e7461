#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class ScrollView;

/// The fashion window: the hot sale of the player's sex, where fashions are tried on the doll, bought and
/// worn, and the wardrobe of those owned, worn or taken off. The server's wardrobe record, sent after every
/// change, redraws both.
class fashionWearView : public Window {
public:
    static constexpr int kHotSale = 1, kWardrobe = 2;

    /// The HUD's dot for the window.
    static bool redPoint();

    int shownPage() const { return shownPage_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    void selectTab(int key);
    void showWhichPartView(int key);
    void fashionWearHotShop();
    void fashionMyWearBox();
    void updateFashionShopView();
    void updateFashionWearingView();
    bool checkItemInMyBox(int fashionID) const;
    void selectShopCell(int fashionID, Node& cell);
    void showShopButtons();
    void selectWardrobeCell(const Json& config, Node& cell);
    /// Redraws the doll, its body from `fashion`, the fashion tried on or the wardrobe's dress.
    void showPlayerDressView(std::optional<int> fashion = {});
    void showShiZhuangAbility();
    void showCountBonus();
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    /// Lays the cells out two to a row from the top; the content never shrinks while the window is open.
    static void layOut(ScrollView& grid, const std::vector<Ref<Node>>& cells);
    Ref<Node> makeCell(const Json& config) const;
    static void moveFrame(Node& cell);

    int shownPage_ = kHotSale;
    bool rxCheckFlag_ = false;
    int dressIsTryWearingID_ = 0;
    int rxSelectedWearID_ = 0;
    Json wardrobeItemInfo_;
    Json gemActivateConf_;
    Json shopList_;
    Json wardrobe_;
    int dressOnShow_ = 0;
    Ref<Node> cellTemplate_;
};
