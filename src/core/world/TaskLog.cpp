/*
 * Mirrors the tasks that the server sends. A full record is added, or overwrites the one with the
 * same identifier; a parameter message changes just the trace text of a known task. After either
 * change a local notice carries the task's identifier.
 */
#include "core/world/TaskLog.h"

#include "base/Runtime.h"
#include "protocol/messages/WorldLocal.h"

TaskLog& TaskLog::getInstance() {
    return gameInstance<TaskLog>();
}

TaskLog::TaskLog() {
    keep<TaskData>(NetMsgID::SM_TASK_DATA, &TaskLog::applyData);
    keep<SM_TaskParam>(NetMsgID::SM_TASK_PARAM, &TaskLog::applyParam);
}

Ref<TaskData> TaskLog::find(int taskID) const {
    for (const Ref<TaskData>& task : tasks_) {
        if (task->getTaskID() == taskID) return task;
    }
    return nullptr;
}

bool TaskLog::hasTaskAt(int64_t npcID, TaskState state) const {
    return std::ranges::any_of(tasks_, [=](const Ref<TaskData>& task) {
        return task->getNpcID() == npcID && task->getTaskState() == state;
    });
}

void TaskLog::applyData(const TaskData& task) {
    // A known record is overwritten in place, so whoever holds its `Ref` sees the new data and its
    // index in the list stays.
    if (const Ref<TaskData> known = find(task.getTaskID())) {
        *known = task;
    } else {
        tasks_.push_back(make<TaskData>(task));
    }
    announceTask(LocalMsgID::LM_TASK_DATA_UPDATE, task.getTaskID());
}

void TaskLog::applyParam(const SM_TaskParam& message) {
    const Ref<TaskData> task = find(message.getTaskID());
    // Parameters for an unknown task are dropped without a notice.
    if (!task) return;
    task->setTraceDesc(message.getTraceDesc());
    announceTask(LocalMsgID::LM_TASK_PARAM_UPDATE, message.getTaskID());
}

void TaskLog::announceTask(LocalMsgID id, int taskID) {
    const auto notice = LM_TaskUpdate::create();
    notice->setTaskID(taskID);
    announce(id, notice);
}
