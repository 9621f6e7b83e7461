#pragma once

#include "app/views/stage/View.h"

class TableView;

/// The adopt page (领养): the pets that other players have fostered out, sorted by quality or by state, with
/// adopt buttons, the time left of those adopted, and how many the player has adopted and what they give.
/// It keeps a copy of the list of its own, which sorting and counting down change.
class PetAdoptView : public View {
public:
    /// 1 quality high to low, 2 low to high, 3 state low to high, 4 high to low.
    int sortOrder() const { return petAdoptInfoOrder_; }

protected:
    void onEnter() override;

private:
    void showSummary(const Json& summary);
    void takeList();
    void sortList();
    void redraw();
    void fillRow(Node& row, int index) const;
    void onQualitySort();
    void onStateSort();
    void mergeRecord(const Json& record);
    void countDown(double seconds);

    Json petAdoptInfo_;
    int petAdoptInfoOrder_ = 1;
    Weak<TableView> table_;
};
