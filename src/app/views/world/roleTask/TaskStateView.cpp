/*
 * Fills the reward window from the task record when it opens, and carries out the step that its
 * state allows. One table pairs a state with a button caption and an effect: opening reads the
 * caption from it, a tap the effect. The button and a click on the window lead to the same
 * handler, which reports the task to the player model and closes the window.
 */
#include "app/views/world/roleTask/TaskStateView.h"

#include <fmt/core.h>

#include "app/views/common/Effects.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/world/roleTask/Portrait.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"

namespace {

// Gifts go into the frames equip_bg_1 to equip_bg_5; a sixth gift is not shown.
constexpr int kMaxRewards = 5;
constexpr int kEffectZOrder = 96;
constexpr float kEffectHeight = 422;

constexpr struct Step {
    TaskState state;
    const char* caption;
    const char* effect;
} kSteps[] = {
    {TaskState::TASK_STATE_ACCEPT, "接受任务",
     "csb/Animation/Effect_JieShouRenWu_UI/Effect_JieShouRenWu_UI.csb"},
    {TaskState::TASK_STATE_COMPLETE, "完成任务",
     "csb/Animation/Effect_WanChenRenWu_UI/Effect_WanChenRenWu_UI.csb"},
};

// A state without a row gives null: the button then keeps its caption from the layout, and a tap
// plays no effect.
const Step* stepOf(TaskState state) {
    const Step* step = std::ranges::find(kSteps, state, &Step::state);
    return step == std::end(kSteps) ? nullptr : step;
}

}  // namespace

void TaskStateView::onOpen() {
    addLayout("csb/CompleteTask.csb");
    showPortrait(*this, npcID_);
    if (const Ref<TaskData> task = MainPlayerModel::getInstance().getTaskDataWithID(taskID_)) {
        find<Label>("Text_1").setString(task->getTaskName());
        showRewards(*task);
    }
    if (const Step* step = stepOf(taskState_)) find<Button>("Button_1").setTitleText(step->caption);
    bindClick("Button_1", &TaskStateView::takeStep);
    onClick(Sound::Click, guarded(&TaskStateView::takeStep));
}

void TaskStateView::showRewards(const TaskData& task) {
    find("lab_rewards").setVisible(task.getGiftNum() > 0);
    for (int i = 0; i < std::min(task.getGiftNum(), kMaxRewards); ++i) {
        const TaskGift gift = task.getTaskGift(i);
        // Gifts count from 0 and frames from 1, so gift 0 fills equip_bg_1.
        Node& frame = find(fmt::format("equip_bg_{}", i + 1));
        frame.setVisible(true);
        auto& icon = frame.add<Widget_ItemIcon>();
        icon.centerInParent();
        icon.setEquipQualityBg(gift.getQuality());
        // Without an item record the icon still gets its quality and count, but no picture or
        // rank.
        if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(gift.getItemID())) {
            icon.setEquipIcon(item->getPicID());
            icon.setEquipRankByRaceAndRankLv(item->getRace(), item->getEquipRank());
        }
        icon.setEquipCount(gift.getCount());
    }
}

void TaskStateView::takeStep() {
    MainPlayerModel::getInstance().clickTask(taskID_, transID_);
    if (const Step* step = stepOf(taskState_)) {
        UIRootView& root = *UIRootView::getInstance();
        // Added to the root view because this window closes right after; as its child the effect
        // would go with it.
        root.addChild(createTimeline_autoRmoveSelf(step->effect), kEffectZOrder)
            .setPosition({root.getContentSize().center().x, kEffectHeight});
    }
    close();
}
