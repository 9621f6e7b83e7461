#pragma once

#include <vector>

#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/Window.h"

/// Chooses which of the bag items that a score offer accepts goes in exchange, on pages of 25, and sends the
/// exchange. The first item is chosen at once. It closes with the treasure screen, or on the treasure's
/// answer.
class ConvertView : public Window {
public:
    static constexpr int kPageSize = 25;

    ConvertView(int offerID, std::vector<int> accepted);

protected:
    void onOpen() override;

private:
    void showPage(int page);

    int offerID_;
    std::vector<int> accepted_;
    std::vector<Ref<ItemInfo>> offered_;
    int64_t chosen_ = 0;
    Ref<ItemGrid> grid_;
};
