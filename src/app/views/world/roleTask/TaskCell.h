#pragma once

#include "engine/scene/Node.h"

class RichText;
class TaskData;

/// A row of the task list. Its tag is its task; a spare row is hidden and has the tag 0.
class TaskCell : public Node {
public:
    TaskCell();

    /// Shows that task's texts and effect.
    void createTaskCell(const TaskData& task);
    /// Hides the row until another task needs one.
    void retire();

    /// Sends the player on the way to the task's goal.
    void touchOnTaskCell();
    void addClickGuide();
    void removeClickGuide();

private:
    void showTaskEffect(bool isComplete);
    Ref<Node> addAnimation(std::string_view file, std::string name);

    Ref<RichText> trace_;
    Ref<Node> effect_;
    Ref<Node> clickGuide_;
};
