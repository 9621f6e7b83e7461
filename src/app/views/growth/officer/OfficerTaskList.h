#pragma once

#include <vector>

#include "app/views/stage/View.h"

class TableView;

/// The position tasks: a row for each group with its current task, to claim or to go to, or claimed. The
/// list follows the task state that the server sends after every claim.
class OfficerTaskList : public View {
public:
    /// `cell` is the row's layout, which the window holds.
    explicit OfficerTaskList(Ref<Node> cell);

    /// One group's row: the task shown, and the group's current task when it is that one.
    struct Row {
        int groupid = 0;
        Json task;
        Json current;
    };
    /// The rows of the cache: claimable first, then unfinished, then claimed, each by group; groups without
    /// a current task last.
    static std::vector<Row> taskConfigTab();

protected:
    void onEnter() override;

private:
    void updateTaskView();
    void updateTabCellUi(Node& cell, int index);
    void onGetBtnEvent(int groupid, int id);

    Ref<Node> cell_;
    Weak<TableView> table_;
    std::vector<Row> rows_;
};
