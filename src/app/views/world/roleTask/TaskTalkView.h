#pragma once

#include "app/views/world/roleTask/PagedTalk.h"

class TaskData;

/// The pages that lead up to accepting a task, or to handing it in.
class TaskTalkView : public PagedTalk {
public:
    TaskTalkView(int taskID, int transID) : taskID_(taskID), transID_(transID) {}

protected:
    void onOpen() override;
    void next() override;
    /// Goes on to the task's rewards.
    void skip() override;

private:
    Ref<TaskData> task() const;

    int taskID_;
    int transID_;
    int pagesShown_ = 0;
    /// The portrait of the page on screen.
    int npcID_ = 0;
};
