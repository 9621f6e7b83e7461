#pragma once

#include "app/views/stage/View.h"

class MapChart;

/// The chart of the current map, beside the list of its NPCs and exits. A tap on either walks there.
class CurrentMapPage : public View {
protected:
    void onEnter() override;

private:
    void addChart();
    void addNpcs();
    void addJumpPoints();
    void addRow(const std::string& title, std::string_view icon, Callback<> walk);
    void followPlayer();
    void tapChart(const Touch& touch) const;
    void showBosses(const Json& bosses);
    void showBossCounts(const Json& counts);

    Ref<MapChart> chart_;
    Ref<Node> countRow_;
};
