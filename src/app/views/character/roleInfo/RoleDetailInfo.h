#pragma once

#include "app/views/stage/View.h"

/// The player's level and fighting attributes, and the button of the luck drop stone.
class RoleDetailInfo : public View {
public:
    /// The red dot of that button, and of the tab that leads to it.
    static bool canUpgradeDropStone();
    /// Opens the stone's dialog over the character window.
    static void onBtnEvent();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void detailInfo() const;
    void showRow(std::string_view row, const std::string& value) const;
    void showGauge(std::string_view row, int64_t current, int64_t highest) const;
};
