#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/messages/Guild.h"

class StripedList;

/// The join-requests tab, for the chief and the managers: the players who asked to join, each to accept or
/// refuse, or all at once, and the way to the recruit conditions. It shows what the player holds of the
/// join requests, and follows the version replies, whoever asked for them.
class MemberApplyView : public View {
public:
    int getRowCount() const { return static_cast<int>(rows_.size()); }
    /// Each shown name followed by "|".
    std::string batchText() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onResult(const SM_GuildOpResult& result);
    void showList();
    void drawRow(Node& row, int index);
    void answerAll(bool accepting);
    void showCount();

    std::vector<RecruitPlayerInfo> rows_;
    Ref<StripedList> list_;
};
