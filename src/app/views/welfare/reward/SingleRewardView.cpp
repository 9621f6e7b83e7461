/*
 * Fills a closable window with a fixed number of identical rows straight from the layout.
 */
#include "app/views/welfare/reward/SingleRewardView.h"

#include "app/views/common/Placing.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kRows = 10;

}  // namespace

void SingleRewardView::onOpen() {
    addLayout("csb/reward/rewardList.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    auto& list = find<ListView>("list_rewards");
    for (int index = 0; index < kRows; ++index) {
        const Ref<Node> row = loadLayout("csb/reward/singleReward.csb");
        // The list item is a touchable holder of the row's own size, with the loaded row as its
        // child.
        const Ref<Node> holder = make<Node>();
        holder->setContentSize(row->getContentSize());
        holder->setTouchEnabled(true);
        holder->addChild(row);
        list.pushBackItem(holder);
    }
    list.refreshView();
}
