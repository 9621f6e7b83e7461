#pragma once

#include <string_view>

#include "app/views/bosses/BossFloors.h"
#include "app/views/bosses/BossPage.h"
#include "app/views/common/items/PrizeCell.h"
#include "base/Json.h"
#include "protocol/Message.h"

class TableView;

/// Where two floor pages differ in their set-up.
struct FloorPageLook {
    std::string_view layout;
    /// The layout of a row of the floor list.
    std::string_view floorCell;
    /// Whether a floor that the player has outgrown can still be chosen.
    bool choosesPassedFloors = true;
    PrizeLook prizes;
};

/// A boss page of floors: its floors in a list at the left; the chosen floor's bosses as cards with how many
/// are alive, the chosen boss's drops, and go. Each floor's base information is kept as it comes, and only
/// the chosen floor's is shown. A page adds how its rows and the chosen floor read.
class BossFloorPage : public BossPage {
public:
    void setViewFocus(const PageFocus& focus) override;
    int selectedFloor() const { return selectedID_; }

protected:
    BossFloorPage(ModuleID module, FloorStore store, FloorPageLook look);

    /// Builds the layout with its go button, cards and floor list.
    void onEnter() override;
    void onExit() override;

    virtual void onConfig(const Json& config) = 0;
    /// After the chosen floor's base information has become the one on show.
    virtual void showFloorDetails(const Json& info) = 0;
    virtual void onChanges(const Json& changes) = 0;
    /// After the row's name, selection and titles are drawn.
    virtual void drawFloorState(Node& cell, const Json& row) const = 0;

    /// Takes the configuration's floors; on the first reply after a focus chooses row `chosen` and scrolls
    /// the list to `offset`. Then shows the chosen floor, or asks for it.
    void takeFloors(const Json& config, int chosen, float offset);
    /// The floors of a configuration, an empty list when it has none.
    static Json floorRows(const Json& config);
    Json selectedRow() const;
    /// Makes the shown floor's cards again, counted by the changes.
    void buildCards();
    void selectBoss(int64_t monsterID);

    BossFloors requests_;
    Json rows_ = Json::array();
    Json shown_;
    Json changes_;
    int64_t selectedBoss_ = 0;

private:
    TableView& floors() const;
    void onRecv(FuncID function, const Json& reply);
    void chooseFloor();
    void showFloor(const Json& info);
    void drawFloor(Node& cell, int index) const;
    void touchFloor(int index);
    void markCards();

    FloorPageLook look_;
    bool needSetSelect_ = true;
    int selectedID_ = 0;
    Ref<Node> cardTemplate_;
};
