#pragma once

#include "app/views/bosses/BossFloors.h"
#include "app/views/bosses/BossPage.h"
#include "base/Json.h"
#include "protocol/Message.h"

class TableView;

/// A cross-server boss map: its floors at the left, each with the entry condition that the server writes; the
/// chosen floor's bosses as cards with how many are alive, the chosen boss's drops, and go. The client gates
/// no floor.
class CrossBossPanel : public BossPage {
public:
    explicit CrossBossPanel(ModuleID module);

    void setViewFocus(const PageFocus& focus) override;
    int selectedFloor() const { return selectedID_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    Json selectedRow() const;
    TableView& floors() const;
    void onRecv(FuncID function, const Json& reply);
    void onConfig(const Json& config);
    void chooseFloor();
    void showFloor(const Json& info);
    void drawFloor(Node& cell, int index) const;
    void touchFloor(int index);
    void buildCards();
    void selectBoss(int64_t monsterID);

    BossFloors requests_;
    Json config_;
    Json rows_ = Json::array();
    bool needSetSelect_ = true;
    int selectedID_ = 0;
    Json shown_;
    Json changes_;
    int64_t selectedBoss_ = 0;
    Ref<Node> cardTemplate_;
};
