#pragma once

#include "core/player/StateKeeper.h"
#include "protocol/messages/Task.h"

/// The player's task records, in the order in which the server first named them.
class TaskLog : public StateKeeper {
public:
    static TaskLog& getInstance();
    TaskLog();

    const std::vector<Ref<TaskData>>& getTasks() const { return tasks_; }
    Ref<TaskData> find(int taskID) const;
    /// Whether that NPC has a task in that state.
    bool hasTaskAt(int64_t npcID, TaskState state) const;

private:
    void applyData(const TaskData& task);
    void applyParam(const SM_TaskParam& message);
    static void announceTask(LocalMsgID id, int taskID);

    std::vector<Ref<TaskData>> tasks_;
};
