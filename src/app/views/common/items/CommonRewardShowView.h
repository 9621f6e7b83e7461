#pragma once

#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/Window.h"

struct RewardShowAction {
    /// The button's title.
    std::string name;
    /// A line over the rewards; none when empty.
    std::string title;
    bool enabled = true;
    /// Whether a tap outside the panel closes it.
    bool isCanLose = true;
    /// Runs when the button has closed the dialog.
    Callback<> callBackAction;
    std::vector<Prize> propsList;
};

/// Up to eight rewards over one button. Add it with `UIRootView::addCommonRewardView`.
class CommonRewardShowView : public Window {
public:
    explicit CommonRewardShowView(RewardShowAction action) : action_(std::move(action)) {}

    /// Replaces the container's children by the first eight rewards, in one row or in two of four.
    static void refresh_propListViewEx(Node& container, std::span<const Prize> rewards, bool hidden = false);

protected:
    void onOpen() override;

private:
    RewardShowAction action_;
};
