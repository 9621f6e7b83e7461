#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/PlayerEnums.h"

class FriendRecommendView;
class SM_FriendOpResult;
class SortHeader;
class StripedList;

/// The friends tab: the player's friends, sortable by sex, level and job; adding a player by name; and the
/// recommended players. It shows the friends as it enters, and after that follows the results.
class FriendListView : public View {
public:
    static constexpr int kMostFriends = 50;

    int getFriendCount() const { return static_cast<int>(rows_.size()); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct FriendRow {
        Sex sex;
        int level;
        Job job;
        std::string state;
        std::string name;
    };

    void onResult(const SM_FriendOpResult& result);
    void drawRow(Node& row, int index);
    void sortRows(int column, bool ascending);
    void addByName();
    void openRecommend();
    void showRecommended(const Json& players);
    void showCount();

    std::vector<FriendRow> rows_;
    Ref<StripedList> list_;
    Ref<SortHeader> header_;
    Weak<FriendRecommendView> recommend_;
};
