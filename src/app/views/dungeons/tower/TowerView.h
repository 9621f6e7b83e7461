#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// The endless tower: where the player stands (heaven and layer), six layers around it, the challenge's
/// rewards, the top three of the ranking, and the challenge, turntable, daily reward, ranking and rules.
class TowerView : public Window {
public:
    static constexpr int kMaxLayerNum = 6;
    /// Neighbouring layer cells overlap by this much.
    static constexpr float kLayerOverlap = 27;
    static constexpr float kRewardWidth = 110, kRewardHeight = 100, kMaxRewardWidth = 550;

    TowerView();
    static Ref<TowerView> create() { return make<TowerView>(); }

    /// The layer of each cell of the column, top first, for the current level.
    static std::vector<int> columnLayers(int level);

protected:
    void onOpen() override;
    void onClose() override { cellTemplate_ = nullptr; }

private:
    void onRecvJsonMsg(FuncID function, const Json& reply);
    void initViewUi(const Json& baseInfo);
    void updateViewUi();
    void updateTowerRank();
    /// Fights the current level; the panel stays.
    static void onChallengeBtnEvent();
    /// Draws whatever the turns left say: the server decides.
    static void onTurnTableBtnEvent();
    void hitButton_helper();
    void onDailyRewardBtnEvent();
    void onCheckRank();

    Json towerRankData_ = Json::array();
    Ref<Node> cellTemplate_;
};
