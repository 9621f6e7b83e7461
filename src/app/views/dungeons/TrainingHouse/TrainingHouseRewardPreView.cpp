/*
 * Fills one reusable panel with a stage's conditions, hourly yields and rewards for clearing it,
 * while the prizes of a box stage go to the common reward window. onEnter adds the layout, so it
 * must run before show looks up its nodes. show may be called for one stage after another, so it
 * hides unused yield slots and empties the reward list before filling it. Items that the local
 * data does not know are left out of both.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseRewardPreView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/Format.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseCount.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseStages.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr Color kMet{12, 255, 0};
constexpr Color kUnmet{255, 0, 0};

}  // namespace

void TrainingHouseRewardPreView::onEnter() {
    Node& layout = addLayout("csb/TrainingHouse/TrainingHouseRewardPreView.csb");
    layout.setContentSize(Director::getInstance().getVisibleSize());
    find("Panel_bg").onClick(Sound::Click, guarded([this] { setVisible(false); }));
}

void TrainingHouseRewardPreView::show(const Json& stage, int position, int chapter, int next) {
    setVisible(true);
    find<Label>("lab_title").setString(fmt::format("{}-{}", chapter, position));
    auto& former = find<Label>("Text_Condition_1");
    // Stages up to the next one to fight have the stage before them cleared. With next at 4,
    // stages 1 to 4 are green and 5 is red; with next unknown, as 0, every stage is red.
    former.setTextColor(position <= next ? kMet : kUnmet);
    former.setVisible(chapter != 1 || next != 1);
    Label_setColorString(find<Label>("Text_Condition_2"), TrainingHouseStages::conditionOf(stage).parts);

    // Unknown items are dropped before the slots are filled, so the rest close up: if the second
    // of three is unknown, the third goes into slot 2.
    std::vector<Json> yields;
    for (const Json pair : stage["offlineprize"])
        if (LocalDataManager::getInstance().lookupItemInfo(pair["id"].asInt())) yields.push_back(pair);
    for (int slot = 1;; ++slot) {
        Node* place = tryFind(fmt::format("Panel_{}", slot));
        if (!place) break;
        // A stage with fewer yields than slots leaves the others empty, not showing another stage's.
        const bool used = slot <= static_cast<int>(yields.size());
        place->setVisible(used);
        if (!used) continue;
        const Json pair = yields[slot - 1];
        place->find<Sprite>("Image_Res").setPicture(itemPictureOf(pair["id"].asInt()));
        place->find<Label>("lab_resNum").setString(trainingHouseCount(pair["num"].asInt64()) + " / 小时");
    }

    auto& rewards = find<ListView>("ListView_Reward");
    rewards.removeAllItems();
    for (const Json pair : stage["prizelist"]) {
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(pair["id"].asInt());
        if (!item) continue;
        const Ref<ItemBriefInfoView> cell =
            make<ItemBriefInfoView>(ItemBriefInfo::of(item, ItemCellStyle::Bag));
        // The handler keeps a copy of the item's id and nothing of this view.
        cell->onClick(Sound::Click, unowned([itemID = item->getItemID()] {
                          ServerItemInfoView::showServerItemInfoView(itemID, true);
                      }));
        // Counts below 1 get no label, while a single item does show its 1.
        if (const int64_t count = pair["num"].asInt64(); count >= 1) {
            auto& label = cell->add<Label>(game_convertCount(count), WordFonts::defaultBigSize);
            // Anchored by its right end, the number grows to the left as it gets longer and stays
            // 4 from the cell's edge.
            label.setAnchorPoint({1, 0});
            label.setPosition({cell->getContentSize().width - 4, 2});
        }
        rewards.pushBackItem(cell);
    }
    rewards.refreshView();
}

// Needs neither the panel nor its layout, so it can be called without a view having been made.
void TrainingHouseRewardPreView::showBox(const Json& prizes) {
    UIRootView::addCommonRewardView(make<CommonRewardShowView>(RewardShowAction{
        .name = "确 定", .enabled = true, .isCanLose = true, .propsList = Prize::listFrom(prizes)}));
}
