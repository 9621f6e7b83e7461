/*
 * Answers SM_OPENWINDOW by opening a task or NPC dialogue through UIRootView. While a guide runs,
 * and for other window types, the message is ignored.
 */
#include "app/views/world/roleTask/TalkWindows.h"

#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/world/roleTask/NpcTalkView.h"
#include "app/views/world/roleTask/TaskStateView.h"
#include "app/views/world/roleTask/TaskTalkView.h"
#include "core/MainPlayerModel.h"
#include "protocol/messages/Login.h"

namespace {

void openTaskDialogue(int taskID, int transID) {
    // The former window goes first, even if the task then turns out to be unknown or without
    // dialogue.
    if (Node* former = UIRootView::getTaskRewardOrTalkView()) former->removeFromParent();
    const Ref<TaskData> task = MainPlayerModel::getInstance().getTaskDataWithID(taskID);
    if (!task || task->getDialogNum() == 0) return;
    const TaskDialog first = task->getTaskDialog(0);
    // With an empty first page there is nothing to read, so the task's state is shown instead.
    if (first.getDialogContent().empty()) {
        UIRootView::addTaskStateView(
            make<TaskStateView>(task->getTaskState(), taskID, first.getTalkerIcon(), transID));
    } else {
        UIRootView::addTaskTalkView(make<TaskTalkView>(taskID, transID));
    }
}

void onOpenWindow(const SM_OpenWindow& window) {
    if (View_Guide::isGuide()) return;
    switch (window.getWinType()) {
        // The parameter is a task ID here, but a portrait number for a script dialogue.
        case ClientWindowType::cwTaskPanel: openTaskDialogue(window.getParam(), window.getTransID()); break;
        case ClientWindowType::cwScriptDialog:
            UIRootView::addNpcTalkView(
                make<NpcTalkView>(window.getInfo(), window.getObj(), window.getParam()));
            break;
        default: return;
    }
    View_Guide::removeAllbindGuideButton();
}

}  // namespace

TalkWindows::TalkWindows() {
    onNet<SM_OpenWindow>(NetMsgID::SM_OPENWINDOW, onOpenWindow);
}
