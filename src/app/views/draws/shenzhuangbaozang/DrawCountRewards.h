#pragma once

#include <map>

#include "app/views/common/items/ClaimRow.h"
#include "app/views/stage/View.h"

class ListView;

/// The rewards for counts of hunt draws, as rows of a list: "(12/50)" against the goal, the prizes, and a go
/// button to the hunt, a claim or the claimed mark. Claimed rows sink to the end. The rows are built once,
/// from the first base configuration. An unseen child of the page that holds the list.
class DrawCountRewards : public View {
public:
    /// `goHunt` turns to the hunt.
    DrawCountRewards(ListView& list, Callback<> goHunt);

    /// Shows what the player model holds, and asks for what it lacks.
    void visit();

protected:
    void onEnter() override;

private:
    void showLuckRewardList(const Json& base);
    void applyChange(const Json& change);
    void sortAwardState();

    Weak<ListView> list_;
    Callback<> goHunt_;
    std::map<int, Ref<ClaimRow>> rows_;
};
