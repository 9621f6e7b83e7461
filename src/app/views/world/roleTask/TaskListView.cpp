/*
 * Keeps a list of rows in step with the tasks in MainPlayerModel and shows a quick-help popup over
 * it. entries_ holds the listed tasks in display order, each with its row in taskList_. Updates go
 * through taskDataUpdate, which adds, refreshes or removes an entry; what changes the order or
 * number of rows ends in relayoutTaskListView. Retired rows stay in taskList_ as spares for
 * addTaskModel.
 */
#include "app/views/world/roleTask/TaskListView.h"

#include <algorithm>

#include "app/Features.h"
#include "app/NotifyCenter.h"
#include "app/views/common/pushed/QuickGoto.h"
#include "app/views/world/roleTask/TaskCell.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Hud.h"
#include "protocol/messages/WorldLocal.h"

namespace {

using enum TaskState;

constexpr int kMaxQuickHelpRows = 4;
constexpr Size kQuickHelpFrame{110, 14};
constexpr Vec2 kBackdropMargin{50, 100};

bool isListable(const TaskData& task) {
    return task.getTaskState() != TASK_STATE_NULL && task.getTaskState() != TASK_STATE_PASSED &&
           !task.getTaskName().empty();
}

}  // namespace

// Gives null while the list is registered but not running.
TaskListView* TaskListView::getInstance() {
    TaskListView* list = Features::getInstance().find<TaskListView>();
    return list && list->isRunning() ? list : nullptr;
}

void TaskListView::onEnter() {
    Features::getInstance().provide<TaskListView>(*this);
    taskList_ = addLayout("csb/roleTask/RoleTaskPanel.csb").find<ScrollView>("taskList");
    singlePanel_ = find("singlePanel");
    // Taken out of the tree, it serves as the template that showTaskExpListInfo clones for each
    // section.
    singlePanel_->removeFromParent();
    find("panel_bg").onClick(guarded(&TaskListView::hideQuickHelp));

    for (const LocalMsgID id : {LocalMsgID::LM_TASK_DATA_UPDATE, LocalMsgID::LM_TASK_PARAM_UPDATE}) {
        // The captured id tells the two messages apart: only a data update re-sorts for a new
        // state or scrolls to the top.
        onLocal<LM_TaskUpdate>(id, guarded([this, id](const LM_TaskUpdate& update) {
                                   taskDataUpdate(update.getTaskID(), id == LocalMsgID::LM_TASK_DATA_UPDATE);
                               }));
    }
    onLocal(LocalMsgID::LM_MAP_CLICKED, &TaskListView::hideQuickHelp);
    onNet<SM_MobileClientTip>(NetMsgID::SM_MOBILE_CLIENT_TIP, &TaskListView::onClientTip);
    onReply(ModuleID::MODULE_ID_QUICK_HELP, QUICK_HELP_FUNCID::FUNC_ID_SHOW_TASK_EXP,
            &TaskListView::showTaskExpListInfo);

    const MainPlayerModel& player = MainPlayerModel::getInstance();
    for (int i = 0; i < player.getTaskDataNum(); ++i) addTaskModel(*player.getTaskDataWithIndex(i));
    checkHasTask();
}

void TaskListView::onExit() {
    entries_.clear();
}

void TaskListView::taskDataUpdate(int taskID, bool isDataUpdate) {
    const Ref<TaskData> task = MainPlayerModel::getInstance().getTaskDataWithID(taskID);
    if (!task) return;
    const int index = indexOf(taskID);
    if (index < 0) return addTaskModel(*task);

    const bool stays = isListable(*task);
    const bool isComplete = task->getTaskState() == TASK_STATE_COMPLETE;
    if (stays) {
        Entry& entry = entries_[index];
        entry.row->createTaskCell(*task);
        if (isComplete) entry.row->removeClickGuide();
        // A parameter update leaves entry.state as it was, so the next data update still sees the
        // difference and sorts.
        if (isDataUpdate && entry.state != task->getTaskState()) {
            entry.state = task->getTaskState();
            sortEntries();
            relayoutTaskListView();
        }
    } else {
        removeTaskByID(taskID);
    }
    if (isDataUpdate && (!stays || isComplete)) taskList_->scrollToTop();
}

void TaskListView::addTaskModel(const TaskData& task) {
    if (!isListable(task)) return;
    // Looks for a retired row first. A hit that is still visible is no spare, so a new row is made
    // then.
    Ref<TaskCell> row = dynamic_cast<TaskCell*>(taskList_->getChildByTag(0));
    if (!row || row->isVisible()) row = taskList_->add<TaskCell>();
    row->createTaskCell(task);
    entries_.push_back({task.getTaskID(), task.getTaskPriority(), task.getTaskState(), row});
    sortEntries();
    relayoutTaskListView(row->getContentSize().height, indexOf(task.getTaskID()));
    checkHasTask();
}

// The task must be in entries_, which taskDataUpdate has checked. The row is copied out before
// erase destroys the entry that holds it.
void TaskListView::removeTaskByID(int taskID) {
    const int index = indexOf(taskID);
    const Ref<TaskCell> row = entries_[index].row;
    entries_.erase(entries_.begin() + index);
    row->retire();
    relayoutTaskListView(-row->getContentSize().height, index);
    checkHasTask();
}

void TaskListView::sortEntries() {
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
        // false sorts before true, so a finished task of priority 9 stands before an unfinished
        // one of priority 1. Within each group the lower number leads, and ties keep their order.
        return std::pair(entry.state != TASK_STATE_COMPLETE, entry.priority);
    });
}

// `index` is the place where a row came or went, and `heightChange` its height, negative for a
// removal. If that place ends above the view, the offset moves along and the rows in sight stay
// put: at offset 100, a new row of 40 ending at depth 80 gives 140, while one ending at 120 leaves
// 100.
void TaskListView::relayoutTaskListView(float heightChange, int index) {
    const float scrolled = taskList_->getScrollOffset().y;
    float total = 0;
    for (const Entry& entry : entries_) total += entry.row->getContentSize().height;
    taskList_->setInnerContainerSize({taskList_->getContentSize().width, total});

    const float top = taskList_->getInnerContainerSize().height;
    float depth = 0;
    bool isAboveView = false;
    for (int i = 0; i < std::ssize(entries_); ++i) {
        depth += entries_[i].row->getContentSize().height;
        entries_[i].row->setPosition({0, top - depth});
        if (i == index) isAboveView = depth < scrolled;
    }
    taskList_->scrollTo({0, isAboveView ? scrolled + heightChange : scrolled});
}

void TaskListView::checkHasTask() {
    find("txtNoTask").setVisible(entries_.empty());
}

int TaskListView::indexOf(int64_t taskID) const {
    const auto found = std::ranges::find(entries_, taskID, &Entry::taskID);
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void TaskListView::onClientTip(const SM_MobileClientTip& tip) {
    const bool picks = tip.getTipType() == TipsType::pickTask;
    if (!picks && tip.getTipType() != TipsType::clickTask) return;
    // This comes before the lookup, so the main scene is called up even if the task is not listed.
    if (picks && tip.param(1) == 1) NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    const int index = indexOf(tip.param(0));
    if (index < 0) return;
    TaskCell& row = *entries_[index].row;
    if (!picks) return row.touchOnTaskCell();
    row.addClickGuide();
    taskList_->scrollIntoView(row);
}

void TaskListView::showTaskExpListInfo(const Json& reply) {
    const Json sections = reply["sectionlist"];
    if (sections.empty()) return;

    // The height stops at four rows: with six sections the popup is 4 rows plus 14 high, and all
    // six still go into the list.
    Node& popup = find("panel_quickHelp");
    const float rowsHeight =
        std::min(sections.size(), kMaxQuickHelpRows) * singlePanel_->getContentSize().height;
    popup.setContentSize({kQuickHelpFrame.width, kQuickHelpFrame.height + rowsHeight});
    popup.doLayout();
    ListView& list = popup.find<ListView>("list_quickHelp");
    list.removeAllItems();
    for (const Json& section : sections) {
        Button& button = list.pushBackItem(singlePanel_->clone()).find<Button>("btn_quickHelp");
        button.setTitleText(section["subtitle"].asText());
        // The section is copied, because `sections` is gone by the time of the click.
        button.onClick(Sound::Click, guarded([this, section] {
                           requestQuickGoto(section);
                           hideQuickHelp();
                       }));
    }

    // Covers the screen and a margin around it, so that a tap beside the popup reaches panel_bg
    // and closes it. The world's origin is converted to this view's space before the margin is
    // taken off.
    Node& backdrop = find("panel_bg");
    const Size screen = Director::getInstance().getVisibleSize();
    backdrop.setContentSize({screen.width + 2 * kBackdropMargin.x, screen.height + 2 * kBackdropMargin.y});
    backdrop.setPosition(convertToNodeSpace({}) - kBackdropMargin);
    backdrop.setVisible(true);
    popup.setVisible(true);
    foldPage(true);
}

// Also runs on map clicks while the popup is closed, and then changes nothing.
void TaskListView::hideQuickHelp() {
    find("panel_bg").setVisible(false);
    find("panel_quickHelp").setVisible(false);
    foldPage(false);
}

void TaskListView::foldPage(bool folded) {
    // The quick help stands over the rows' captions, so they fold away while it is open; out of sight
    // but in place, so that updates go on as before.
    constexpr int kOpaque = 255;
    // Opacity is separate from visibility, so checkHasTask can go on switching txtNoTask
    // meanwhile.
    for (Node* page : std::initializer_list<Node*>{taskList_.get(), &find("txtNoTask")})
        page->setOpacity(folded ? 0 : kOpaque);
}
