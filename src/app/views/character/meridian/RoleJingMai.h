#pragma once

#include "app/views/character/meridian/Meridian_Controller.h"
#include "app/views/stage/View.h"

class CostLabel;
class MeridianChart;
class Widget_ResPlusList;

/// The meridian tab of the character window: the current layer's points, and what the chosen one costs and
/// gives.
class RoleJingMai : public View {
protected:
    void onEnter() override;

private:
    void redraw();
    void update_panel_right();
    void update_panel_skillInfo();
    void updateAttrValue();
    void openDialog_skillInfo();

    void onUpgradeAnswered(Meridian_Controller::Result result);
    void playAni_openMeridian(int acupoint);
    void playAni_completeLevel(int magicID);
    void finishOpening(int acupoint);

    Ref<MeridianChart> chart_;
    Ref<Widget_ResPlusList> resPlusList_;
    Ref<CostLabel> goldCost_;
    Ref<CostLabel> stoneCost_;
};
