#pragma once

#include <optional>
#include <vector>

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

class TableView;
class TrainingHouseMapView;
class TrainingHouseRewardPreView;

/// The exercise room: the chapter's stages, the condition and fight of the next one, the hourly yield, what
/// the idle fight has gathered and its collection, the VIP rates, the idle fight itself and a stage's box.
class TrainingHouseView : public Window {
public:
    static constexpr float kDefaultCellWidth = 116;

    TrainingHouseView();
    static Ref<TrainingHouseView> create() { return make<TrainingHouseView>(); }

    /// The chapters of the current degree; nothing without the chapter list.
    void showWorldMapView();
    /// What the stage at that place of the chapter asks and gives, or its box; hides the preview when there
    /// is no such stage.
    void showStageRewardPreView(int position);

protected:
    void onOpen() override;
    void onClose() override;

private:
    void onRecvJsonMsg(FuncID function, const Json& reply);
    void updateUiView();
    void placeStrip(int cellCount);
    void updateTabCellUi(Node& cell, int index);
    /// Fills the yield list for the stage to fight next, from the highest cleared stage's yield when it is
    /// known; gives the items that it named.
    std::vector<int> updateAutoFightResEfficiency(const Json& next);
    void updateGainRes(const Json& list);
    void initVipDescUi();
    void showTalk();
    void updateFightScene(const Json& next, const std::vector<int>& yieldItems);
    void startFlashes(double cycle, double jump);
    void flashGainIcons();

    /// The screen stays while the stage is fought.
    static void onFightBtnEvent();
    void onBoxBtnEvent();
    void onHelpBtnEvent();
    void onGetRewardBtnEvent();
    void onVipDescBtnEvent();
    void onScrollBtnEvent(int direction);

    Json baseInfo_;
    Json phaseInfo_;
    Json changeInfo_;
    Json lastQueryInfo_;
    Json queryInfo_;
    Ref<Node> stageCell_;
    Ref<Node> resRow_;
    Ref<Node> vipRow_;
    Weak<TableView> strip_;
    bool isFirstRefresh_ = true;
    std::optional<int> showMonId_;
    Handle flashes_;
    Weak<TrainingHouseMapView> mapView_;
    Weak<TrainingHouseRewardPreView> rewardPreView_;
};
