/*
 * Shows one task as a row that can be reused: createTaskCell fills it, and retire frees it for
 * another task. The completion effect and the click guide are child animations held in effect_ and
 * clickGuide_, added through addAnimation and taken away through drop. A tap follows the link in
 * the trace text and removes the guide.
 */
#include "app/views/world/roleTask/TaskCell.h"

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/hud/MainUIView.h"
#include "engine/layout/Layout.h"
#include "engine/text/RichText.h"
#include "protocol/messages/Task.h"

namespace {

struct TypeLook {
    const char* prefix;
    Color color;
};

TypeLook lookOf(TaskType type) {
    switch (type) {
        case TaskType::TASK_TYPE_MAIN: return {"[主]", GameColorDefine::Task_Main};
        case TaskType::TASK_TYPE_SUB: return {"[支]", GameColorDefine::Task_Branch};
        case TaskType::TASK_TYPE_DAILY: return {"[日]", GameColorDefine::Task_Day};
        case TaskType::TASK_TYPE_REPEAT: return {"[环]", GameColorDefine::Task_Repeat};
        default: return {"", Color::White};
    }
}

// Works on the caller's own field, which is null afterwards, so that a new animation can be added
// later. A null field is accepted.
void drop(Ref<Node>& animation) {
    if (animation) animation->removeFromParent();
    animation = nullptr;
}

}  // namespace

TaskCell::TaskCell() {
    setName("task");
    setContentSize(addChild(loadLayout("csb/roleTask/SingleTask.csb")).getContentSize());
    doLayout();
    trace_ = find<RichText>("Panel_1");
    find("touch_layout").onClick(guarded(&TaskCell::touchOnTaskCell));
}

void TaskCell::createTaskCell(const TaskData& task) {
    setTag(task.getTaskID());
    setVisible(true);
    const TypeLook look = lookOf(task.getTaskType());
    Label& name = find<Label>("Text_1");
    name.setString(look.prefix + task.getTaskName());
    name.setTextColor(look.color);
    // Unchanged text is not set again, so repeated updates do not rebuild it.
    if (trace_->getMarkup() != task.getTraceDesc()) trace_->setString(task.getTraceDesc());
    showTaskEffect(task.getTaskState() == TaskState::TASK_STATE_COMPLETE);
}

void TaskCell::retire() {
    // The guide and the effect belong to the old task and must not show up on the next one.
    removeClickGuide();
    showTaskEffect(false);
    setVisible(false);
    // addTaskModel finds a spare row by this tag and by its being hidden.
    setTag(0);
}

void TaskCell::showTaskEffect(bool isComplete) {
    if (!isComplete) return drop(effect_);
    // Further updates of a finished task keep the animation that is already running.
    if (!effect_) effect_ = addAnimation("csb/Animation/taskComplete/taskComplete.csb", "completeEffect");
}

void TaskCell::touchOnTaskCell() {
    trace_->clickLinkNode();
    if (MainUIView* hud = MainUIView::getInstance()) hud->switchOpEx(false);
    removeClickGuide();
}

void TaskCell::addClickGuide() {
    removeClickGuide();
    clickGuide_ = addAnimation("csb/Animation/dianjiyindao/dianjiyindao.csb", "clickGuide");
    keepHandClear(*clickGuide_);
}

void TaskCell::removeClickGuide() {
    drop(clickGuide_);
}

Ref<Node> TaskCell::addAnimation(std::string_view file, std::string name) {
    Node& animation = addChild(createTimeline_repeatePlay(file));
    animation.setName(std::move(name));
    animation.setPosition(find("node_effects").getBoundingBox().center());
    return animation;
}
