#pragma once

#include <vector>

#include "app/views/stage/Window.h"
#include "engine/text/Label.h"

/// The rune exchange: runes of a level for a material, two offers to a row.
class RunesChangeView : public Window {
public:
    void showAllRuneShopItemView(const Json& list);
    /// Recolours the prices and counts the material again.
    void updateCellInfo();

protected:
    void onOpen() override;

private:
    void onRecvJsonMsg(FuncID function, const Json& data);

    struct Price {
        Ref<Label> label;
        int itemID;
        int64_t count;
    };
    std::vector<Price> prices_;
    int topItemID_ = 0;
};
