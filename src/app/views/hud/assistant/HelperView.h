#pragma once

#include "app/views/hud/assistant/conf_helper.h"
#include "app/views/stage/Window.h"

/// The growth assistant: how to get stronger, and where to get experience, equipment, money and materials.
class HelperView : public Window {
public:
    /// Categories count from 1. Any other number shows the first.
    explicit HelperView(std::optional<int> category = {});

protected:
    void onOpen() override;

private:
    void onCategoryTapped(int index);
    void showCategory(int index);

    int lastSelectIndex_ = 0;
    /// Each category's items, in the order that suited the player's level on opening.
    std::vector<std::vector<HelperItem>> itemLists_;
};
