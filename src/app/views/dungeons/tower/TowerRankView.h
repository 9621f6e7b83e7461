#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The whole tower ranking, places 1 to 3 with medals, and the player's own line.
class TowerRankView : public Window {
public:
    TowerRankView(Json rankData, int myLevel) : rankData_(std::move(rankData)), myLevel_(myLevel) {
        setName("TowerRankView");
    }
    static Ref<TowerRankView> create(Json rankData, int myLevel = 1) {
        return make<TowerRankView>(std::move(rankData), myLevel);
    }

protected:
    void onOpen() override;

private:
    void updateTabCellUi(Node& row, int index) const;

    Json rankData_;
    int myLevel_;
};
