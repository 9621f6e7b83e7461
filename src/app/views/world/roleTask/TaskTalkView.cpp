/*
 * Steps through a task's dialog one page a call, then closes and opens the reward window. The
 * record is looked up anew each time, so a task that is gone ends the talk without rewards.
 */
#include "app/views/world/roleTask/TaskTalkView.h"

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/world/roleTask/TaskStateView.h"
#include "core/MainPlayerModel.h"

Ref<TaskData> TaskTalkView::task() const {
    return MainPlayerModel::getInstance().getTaskDataWithID(taskID_);
}

void TaskTalkView::onOpen() {
    addFrame(WordFonts::littleBigSize, TextColor::cl_little_yellow);
    next();
}

void TaskTalkView::next() {
    const Ref<TaskData> record = task();
    // With three pages, the first three calls show pages 0 to 2 and the fourth skips.
    if (!record || pagesShown_ >= record->getDialogNum()) return skip();
    const TaskDialog page = record->getTaskDialog(pagesShown_++);
    npcID_ = page.getTalkerIcon();
    const std::string& playerName = MainPlayerModel::getInstance().getName();
    showPage(page, playerName.substr(0, playerName.find('/')));
}

void TaskTalkView::skip() {
    close();
    if (const Ref<TaskData> record = task())
        UIRootView::addTaskStateView(make<TaskStateView>(record->getTaskState(), taskID_, npcID_, transID_));
}
