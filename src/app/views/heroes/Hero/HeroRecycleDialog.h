#pragma once

#include <vector>

#include "app/views/stage/View.h"

/// Asks before a hero is reset: what comes back by mail, the rules, and the confirmation, which resets the
/// hero of the last answer shown. The hero screen keeps one, and a further answer refreshes it in place.
class HeroRecycleDialog : public View {
public:
    static constexpr int kTag = 122222;
    static constexpr int kZ = 1200;

    /// Opens the screen's dialog, or refreshes the one that is open. `returns` is read in threes: item,
    /// count, bound.
    static void showRecycleView(Node& screen, int heroID, const std::vector<int>& returns);

protected:
    void onEnter() override;

private:
    void show(int heroID, const std::vector<int>& returns);

    int heroID_ = 0;
};
