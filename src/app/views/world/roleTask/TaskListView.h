#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "protocol/messages/Task.h"

class ScrollView;
class SM_MobileClientTip;
class TaskCell;

/// The HUD's list of the player's tasks, the complete ones first, with the server's popup of go-to buttons.
class TaskListView : public View {
public:
    /// Null while no list is in the scene.
    static TaskListView* getInstance();

    void hideQuickHelp();

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Folds the page under the quick help out of sight while it is open, or back.
    void foldPage(bool folded);
    struct Entry {
        int taskID;
        int priority;
        /// The state by which the entry was last sorted.
        TaskState state;
        Ref<TaskCell> row;
    };

    /// Only a data update moves rows.
    void taskDataUpdate(int taskID, bool isDataUpdate);
    void addTaskModel(const TaskData& task);
    void removeTaskByID(int taskID);
    void sortEntries();
    /// Places the rows. The list grew by `heightChange` at `index`; if that lies above the view, the rows in
    /// view stay where they are.
    void relayoutTaskListView(float heightChange = 0, int index = 0);
    void checkHasTask();
    /// -1 for a task that is not listed.
    int indexOf(int64_t taskID) const;

    void onClientTip(const SM_MobileClientTip& tip);
    void showTaskExpListInfo(const Json& reply);

    Ref<ScrollView> taskList_;
    Ref<Node> singlePanel_;
    std::vector<Entry> entries_;
};
