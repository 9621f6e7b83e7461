#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// One flower ranking of the flower event, told which: 1 the flowers sent, 2 those received. It shows the
/// event's time and this ranking's rules, the title its first place wins, the player's count and place,
/// and the ranking; its send button opens the gifting dialog. Only replies for its own ranking reach the
/// screen, whatever else the server sends.
class FlowerRankPage : public View {
public:
    static constexpr int kLeastRows = 6;

    /// `event` and `counts` are the event's configuration and the player's counts where the host has them
    /// already.
    FlowerRankPage(int rankID, Json event, Json counts)
        : rankID_(rankID == 2 ? 2 : 1), config_(std::move(event)), counts_(std::move(counts)) {}

    int rankID() const { return rankID_; }
    /// Asks for the ranking again; the first showing also asks for the event.
    void setViewFocus();

protected:
    void onEnter() override;

private:
    void showFlowerActivityConfigView(const Json& config);
    void showCounts();
    void showRankListInfo(const Json& ranking);
    void openGifting();

    int rankID_;
    Json config_;
    Json counts_;
    bool asked_ = false;
};
