#pragma once

#include <vector>

#include "app/views/stage/Window.h"

/// The level discount packs as a list of their names beside the chosen pack: its picture, hint, items and
/// prices, bought after a question. The server's next offer redraws the list or closes the window.
class Widget_LevelBuy : public Window {
public:
    static constexpr const char* kLayout = "csb/recharge/Dialog_LevelBuy.csb";
    static constexpr const char* kRow = "csb/recharge/node_box.csb";

    /// The packs as the offer lists them; with none, those of the cache. The first is shown first.
    explicit Widget_LevelBuy(const Json& packs = {}) : allBuyInfo_(packs) {}

protected:
    void onOpen() override;

private:
    void onAction_changeLevelBuyinfo(const Json& message);
    void initListView();
    /// Shows the pack of the row at `position`, from 1.
    void doAction_changeLevelBuyinfo(const Json& pack, int position);

    Json allBuyInfo_;
    Json levelBuyInfo_;
    /// The last row chosen while its pack was not looked at yet, which a new offer chooses again.
    int selIndex_ = 1;
    std::vector<Weak<Node>> gouTable_;
};
