#pragma once

#include "app/views/stage/View.h"

/// The recommended players, each with a button that asks him to be a friend; refreshing is locked for five
/// seconds after each press. It covers the screen over the friends tab.
class FriendRecommendView : public View {
public:
    /// `hasRoom` tells whether the player may have another friend, so that an asked row leaves the list.
    explicit FriendRecommendView(Callback<bool()> hasRoom) : hasRoom_(std::move(hasRoom)) {}

    /// Shows the players of a reply, or the empty state.
    void show(const Json& players);

protected:
    void onEnter() override;

private:
    void refresh();
    void tick();
    void ask(Node& row, const std::string& name);
    void showEmpty(bool empty);

    Callback<bool()> hasRoom_;
    Handle countdown_;
    int secondsLeft_ = 0;
};
