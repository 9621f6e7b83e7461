#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/ItemInfo.h"

/// Votes for the shooters with the event's vote item: their list with a vote button each, the four players
/// who voted most, the player's own votes, and the title that the event awards. The frame hands it its
/// replies.
class WorldCubVotePage : public View {
public:
    void showWorldCubVote(const Json& config);
    void updateWorldCubVote(const Json& change);
    void updateMyVoteNum(const Json& count);

protected:
    void onEnter() override;

private:
    void vote(int shooter) const;

    Ref<Node> shooterRow_, voterRow_;
    int voteItemID_ = 0;
    int titleID_ = 0;
};

/// Chooses how many votes to give a shooter, from 1 to the smaller of 99 and the pile.
namespace WorldCubVoteView {
void showWorldCubVoteView(const ItemInfo& item, int shooter);
}
