#pragma once

#include <optional>

#include "app/views/stage/View.h"

class CostLabel;
class LevelTrack;
class Widget_ResPlusList;

/// The luck drop stone, which raises the drop rates. It opens over the character window, as its child.
class RoleDropRateDialog : public View {
public:
    static bool checkIsRedPoint();

protected:
    void onEnter() override;

private:
    void refreshView();
    void onUpgradeBtnEvent();
    void onUpgradeReply(const Json& reply);

    Ref<LevelTrack> track_;
    Ref<CostLabel> cost_;
    Ref<Widget_ResPlusList> resPlusList_;
};
