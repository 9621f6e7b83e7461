#pragma once

#include "app/views/stage/Window.h"
#include "protocol/ItemInfo.h"

/// Every suit of a job, with the set bonuses that the worn pieces light. Add it with
/// `UIRootView::addGeneralView`.
class RoleSuitPreView : public Window {
public:
    /// For the player.
    RoleSuitPreView();
    /// For another player. Without a list nothing is worn.
    RoleSuitPreView(Job job, const EquipList* worn);

protected:
    void onOpen() override;

private:
    Job job_;
    std::vector<int> wornSuitIDs_;
};
