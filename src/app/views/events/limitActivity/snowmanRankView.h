#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The snowman event's tab: its texts and reward rows, the shared total of all servers as a bar with boxes
/// to claim, the player's own score and the ranking, and the way to the store.
class snowmanRankView : public View {
public:
    snowmanRankView();

protected:
    void onEnter() override;

private:
    void showView(const Json& base);
    void updateView(const Json& change);
    void updateRightView(const Json& ranks);
    void drawBox(int position, const Json& box, int flag);
    static void doAction_showBoxItems(const Json& awards);

    Ref<Node> awardRow_;
    Ref<Node> rankRow_;
    /// Absent until the base information comes; a change that comes before it waits in `heldChange_`.
    Json baseInfo_;
    Json heldChange_;
};
