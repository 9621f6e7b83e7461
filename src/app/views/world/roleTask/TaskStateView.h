#pragma once

#include "app/views/stage/Window.h"
#include "protocol/PlayerEnums.h"

class TaskData;

/// A task's rewards. Any tap accepts the task, or hands it in.
class TaskStateView : public Window {
public:
    /// `npcID` is a portrait number.
    TaskStateView(TaskState taskState, int taskID, int npcID, int transID)
        : taskState_(taskState), taskID_(taskID), npcID_(npcID), transID_(transID) {}

protected:
    void onOpen() override;

private:
    void showRewards(const TaskData& task);
    void takeStep();

    TaskState taskState_;
    int taskID_;
    int npcID_;
    int transID_;
};
