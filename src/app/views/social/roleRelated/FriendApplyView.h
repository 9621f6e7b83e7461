#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/views/stage/View.h"

class SM_FriendOpResult;
class StripedList;

/// The requests tab: the players who asked to be friends, to agree to or refuse one by one or all at once.
class FriendApplyView : public View {
protected:
    void onEnter() override;
    void onExit() override;

private:
    void onResult(const SM_FriendOpResult& result);
    void addApplicant(const std::string& name);
    void drawRow(Node& row, int index);
    void answerAll(bool agree);
    void redraw();

    std::vector<std::string> applicants_;
    Ref<StripedList> list_;
};
