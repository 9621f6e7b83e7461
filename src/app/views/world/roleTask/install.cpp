/*
 * Registers the task views, one action and one hook with the feature registry: the list by its
 * type, the drama talk through a factory that reads its arguments from JSON.
 */
#include "app/views/world/roleTask/install.h"

#include "app/Features.h"
#include "app/views/world/roleTask/DramaTalkView.h"
#include "app/views/world/roleTask/TalkWindows.h"
#include "app/views/world/roleTask/TaskListView.h"
#include "base/Runtime.h"

void installTasks(Features& features) {
    features.addView<TaskListView>("TaskListView");
    features.addAction("TaskListView.switchTab", [] {
        // The action may come while no list is in the scene, and then does nothing.
        if (TaskListView* list = TaskListView::getInstance()) list->hideQuickHelp();
    });
    features.addView("DramaTalkView", [](const Json& with) -> Ref<Node> {
        return make<DramaTalkView>(with["transID"].asInt(), with["infoJsonStr"].asText());
    });
    features.addHook(Features::Moment::EnterGame, [] { gameInstance<TalkWindows>(); });
}
