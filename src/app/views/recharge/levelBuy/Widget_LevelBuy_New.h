#pragma once

#include <map>
#include <vector>

#include "app/views/stage/Window.h"

class PageView;

/// The level discount packs on offer, one to a page between two arrows: each page shows its pack's title,
/// items, the special items of its kind, the prices and the discount, and buys it after a question. The
/// server's next offer redraws the pages or closes the window.
///
/// Only a pack whose kind has a panel gets a page, and the pages stand in the order of the offer, so that
/// the arrows, the look and the purchase always speak of the pack on the page in sight.
class Widget_LevelBuy_New : public Window {
public:
    static constexpr const char* kLayout = "csb/recharge/Dialog_LevelBuy_New.csb";
    static constexpr const char* kBackground = "csb/recharge/Dialog_LevelBuy_NewBg.csb";

    /// The packs as the offer lists them; with none, those of the cache.
    explicit Widget_LevelBuy_New(const Json& packs = {}) : allBuyInfo_(packs) {}

protected:
    void onOpen() override;

private:
    void onAction_changeLevelBuyinfo(const Json& message);
    /// The packs that have a page, in the offer's order.
    void takeList(const Json& packs);
    void initListView();
    Ref<Node> makePage(const Json& pack);
    void refreshArrow();
    void refreshGiftUi(Node& page, const Json& pack);
    void showSpeacialItem(Node& slot, const Json& entry, const char* effect);
    void onLeftButtnEvent();
    void onRightButtnEvent();
    void onClick_buy();
    void onClick_roleSkill(int magicID);
    PageView& pages() const;

    Json allBuyInfo_;
    std::vector<Json> shown_;
    int selIndex_ = 1;
    Ref<Node> gift_panelTemplate_;
    std::map<int, Ref<Node>> gift_panelTab_;
};
