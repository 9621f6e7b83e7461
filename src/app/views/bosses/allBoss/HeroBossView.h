#pragma once

#include "app/views/bosses/BossFloors.h"
#include "app/views/bosses/BossPage.h"
#include "base/Json.h"
#include "protocol/ActivityEnums.h"
#include "protocol/Message.h"

class TableView;

/// The demonized, hero and pet bosses: one boss to each level bracket, with its level and refresh status,
/// and for the chosen bracket the boss's picture, what entering costs, the level it needs, its drops and go.
class HeroBossView : public BossPage {
public:
    explicit HeroBossView(BossType type = BossType::BossType_Mohua);

    void setViewFocus(const PageFocus& focus) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    Json rows() const { return config_["ListInfo"]; }
    Json selectedRow() const;
    Json statusOf(const Json& row) const;
    TableView& levels() const;
    void onRecv(FuncID function, const Json& reply);
    void selectByLevel(bool choose);
    void drawRow(Node& cell, int index) const;
    void drawStatus(Node& cell, const Json& row) const;
    void touchRow(int index);
    void drawContent();
    void drawCost(const Json& info);
    void restartTick();
    void tick(double elapsed);

    BossFloors requests_;
    Json config_;
    bool needSetSelect_ = true;
    int selectedID_ = 0;
    Json shown_;
    Json statuses_;
    Handle tick_;
};
