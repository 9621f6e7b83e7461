/*
 * Lists the gems handed to it, one row per item id and the highest quality first, and lets the
 * player pick one. The pick closes this view and passes the item id to the open enchanting window,
 * whose queryInfo then asks the server for the new state. Names, colours and descriptions come
 * from the local item table, while order and counts come from the bag.
 */
#include "app/views/growth/haloFuMo/selGennyView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/growth/haloFuMo/haloFuMoView.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace {

/// The least frame: the title and the empty hint under it.
constexpr float kLeastFrameHeight = 150;

/// The quality of the bag's first piece of that gem.
int bagQuality(int itemID) {
    // Without a piece in the bag the quality is 0, which places the gem behind those of higher
    // quality.
    const Ref<ItemInfo> gem = MainPlayerModel::getInstance().getBagItemInfoWithItemID(itemID);
    return gem ? gem->getQuality() : 0;
}

}  // namespace

void selGennyView::onOpen() {
    addLayout("csb/addEvilHalo/selJennyView.csb");
    find("btn_closeGems").onClick(Sound::Close, guarded(&View::close));
    find("lab_tips").setVisible(gems_.empty());

    std::vector<int> kinds;
    for (const Json& gem : gems_) {
        const int itemID = gem["itemId"].asInt();
        // Keeps the first occurrence: item ids 7, 9, 7 give the rows 7 and 9.
        if (std::ranges::find(kinds, itemID) == kinds.end()) kinds.push_back(itemID);
    }
    // Descending by quality; being stable, the sort leaves gems of equal quality in the order they
    // were passed in.
    std::ranges::stable_sort(kinds, std::greater(), bagQuality);

    ListView& list = find<ListView>("list_gems");
    const Ref<Node> model = loadLayout("csb/addEvilHalo/haloItem.csb");
    for (const int itemID : kinds) {
        const Ref<ItemInfo> record = LocalDataManager::getInstance().lookupItemInfo(itemID);
        // An id unknown to the local table gets no row, as its name and description would have no
        // source.
        if (!record) continue;
        Node& row = list.pushBackItem(model->clone());
        row.setName(fmt::format("gem_{}", itemID));
        // The count is the bag's total for the item id, matching the merged row.
        Widget_ItemIcon& icon = Widget_ItemIcon::createItemIcon(
            row.find("node_icon"), itemID, MainPlayerModel::getInstance().getBagItemTotalCnt(itemID));
        icon.onClick(Sound::Click,
                     unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
        Label& name = row.find<Label>("lab_name");
        name.setString(record->getName());
        name.setTextColor(EquipColor(record->getQuality()));
        row.find<Label>("lab_des").setString(record->getDes());
        row.find("btn_use").onClick(
            Sound::Click, guarded([this, itemID] {
                // After closing, the handler uses only its own copy of the item id and no member
                // of this view.
                close();
                // The cast gives null if the enchanting window is gone or another kind of view is
                // there, and the pick then has no effect.
                if (auto* window = dynamic_cast<haloFuMoView*>(UIRootView::getFuMoView()))
                    window->queryInfo(itemID);
            }));
    }
    list.refreshView();
    // Comes after all rows are added, since the frame's height follows the list and stops at
    // kLeastFrameHeight when there are few or none.
    fitFrameToList(find("panel_frame"), list, kLeastFrameHeight, *this);
}
