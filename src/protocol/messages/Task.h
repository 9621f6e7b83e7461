#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// The talker "0" and the portrait 0 stand for the player.
RECORD(TaskDialog, (std::string, TalkerName), (int, TalkerIcon), (std::string, DialogContent));
RECORD(TaskGift, (int, ItemID), (int64_t, Count), (int, Quality));

/// A task's record, and the body of `SM_TASK_DATA`. `TraceDesc` is rich text whose link leads to the goal.
/// `NpcID` is the object that gives the task, or takes it back.
class TaskData : public Message {
    MESSAGE_FIELDS(TaskData, (int, TaskID), (TaskType, TaskType), (TaskState, TaskState), (int, TaskPriority),
                   (std::string, TaskName), (std::string, TraceDesc), (int64_t, NpcID),
                   (std::vector<TaskDialog>, Dialogs), (std::vector<TaskGift>, Gifts));

    int getDialogNum() const { return static_cast<int>(Dialogs_.size()); }
    int getGiftNum() const { return static_cast<int>(Gifts_.size()); }
    /// Counted from 0; empty outside the list.
    TaskDialog getTaskDialog(int index) const {
        return index >= 0 && index < getDialogNum() ? Dialogs_[index] : TaskDialog();
    }
    TaskGift getTaskGift(int index) const {
        return index >= 0 && index < getGiftNum() ? Gifts_[index] : TaskGift();
    }
};

/// A task's counters moved.
MESSAGE(SM_TaskParam, (int, TaskID), (std::string, TraceDesc));

/// Accepts or hands in the task that the window with that transaction offered.
MESSAGE(CM_TaskClick, (int, TaskID), (int, TransID));
