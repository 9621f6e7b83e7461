#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class SM_RankingQuery;
class SM_RankingQuerySelf;
class StripedList;

/// A row of a ranking, as the screen keeps it.
struct RankRow {
    int place = 0;
    std::string name;
    std::string job;
    std::string guild;
    int64_t value = 0;
    std::string valueText;
};

/// The player rankings: rank types of this server and across servers in a list at the side, the chosen
/// ranking with medals for places 1 to 3, and the player's own place. A name opens the player menu.
class LeaderBoardView : public Window {
public:
    enum Tab { ThisServer = 1, CrossServer = 2 };

    LeaderBoardView();

    /// One query; without a version, the last one received.
    void sendMsgToServer(int rankType, std::optional<int> version = {});
    int selectedType() const;
    int lastVersion() const { return lastVersion_; }

protected:
    void onOpen() override;

private:
    void rankingInfo(const SM_RankingQuery& reply);
    void rankingSelf(const SM_RankingQuerySelf& reply);
    void showLevelRankInfo();
    void refreshTabView();
    void chooseType(int position);
    void switchTab(Tab tab);
    void showTabs();
    void drawRow(Node& row, int index);
    Json typesOf(Tab tab) const;

    Json lists_;
    Tab tab_ = ThisServer;
    int position_ = 1;
    int lastVersion_ = 0;
    std::map<int, std::vector<RankRow>> rows_;
    /// The rows on screen, which the list reads while it scrolls.
    std::vector<RankRow> shown_;
    Weak<StripedList> list_;
};
