#pragma once

#include <optional>

#include "app/views/stage/Window.h"

/// Up to three packs of the hero super-skill offer, a tab each, bought against a deposit of ingots that is
/// claimed back after the pack's days. The server keeps each pack's state; one dialog at a time.
class GiftDlg_HeroSuperSkill : public Window {
public:
    static constexpr const char* kLayout = "csb/gift/GiftDlg_HeroSuperSkill.csb";
    static constexpr int kPacks = 3;

    /// Opens the dialog, or takes the open one, and focuses `pack`; without one the dialog chooses.
    static void openWindows(std::optional<int> pack = {});

protected:
    void onOpen() override;

private:
    void refreshViewByModuleSwitchID(std::optional<int> pack, bool ask);
    void refreshChangeView(bool refresh);
    /// Shows the tabs of the packs on offer and moves the focus; false when none is left and the dialog
    /// closes.
    bool updateTabBtnPos(const Json& list);
    void refresh_giftInfo(const Json& row);
    void refresh_changeInfo(const Json& list);
    void refresh_rewardList();
    void choose(int pack);

    int giftModuleIdx_ = 1;
    std::optional<bool> isTargetGift_;
    /// The pack that the buy button buys: the one drawn last, none before.
    int giftIdx_ = -1;
    int64_t deposit_ = 0;
};
