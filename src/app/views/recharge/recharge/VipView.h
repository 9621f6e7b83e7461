#pragma once

#include <map>

#include "app/views/stage/View.h"

/// The VIP tab's page: the paid levels, each with its privilege and a gift sold for bound ingots, and the
/// player's way to the next level. Gift states and prices stay for the game, so a page opened again shows the
/// last ones until the server's next word.
class VipView : public View {
public:
    static constexpr int kDefaultTopLevel = 15;
    static constexpr int kShownAwards = 5;
    /// The list's pitch, for scrolling a level into view.
    static constexpr float kCellPitch = 61.2F;

    void showVipInfoView(const Json& levels);
    void showVipInfoChangeDataView(const Json& change);
    void showVipInfo(int level);
    void showDiffVipLevelAwards(int level);
    void selectLevel(int level);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void setCellSelected(int level, bool selected);
    void scrollToLevel(int level);
    void buyGift() const;
    void openPrivilegeView() const;

    int topLevel_ = kDefaultTopLevel;
    bool firstChange_ = true;
    int selectedLevel_ = 1;
    /// The level whose gift is shown.
    int giftLevel_ = 0;
    bool drawn_ = false;
};
