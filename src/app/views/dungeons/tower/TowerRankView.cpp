/*
 * Shows a ranking handed over at creation and sends no request of its own. onOpen builds the
 * window, writes the player's own line and gives the list its row template; updateTabCellUi then
 * fills a row from the entry at its index. Both turn a level into text through TowerPlace.
 */
#include "app/views/dungeons/tower/TowerRankView.h"

#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/dungeons/tower/TowerLevels.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

void TowerRankView::onOpen() {
    const Ref<Node> rows = loadLayout("csb/Tower/TowerRankTabCell.csb");
    Node& row = rows->find("Panel_SingleRankCell");
    row.removeFromParent();
    Node& layout = addLayout("csb/Tower/TowerRankView.csb");
    layout.setContentSize(Director::getInstance().getVisibleSize());
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));

    // Only the part before the first slash is shown: "Ann/7" gives "Ann".
    const std::string name = MainPlayerModel::getInstance().getName();
    const std::vector<std::string> parts = stringSplit(name, "/");
    find<Label>("Panel_MyRank/lab_myName").setString(parts.empty() ? "" : parts.front());
    find<Label>("Panel_MyRank/lab_myLayer").setString(TowerPlace::text(myLevel_));

    Node& holder = find("Panel_List");
    holder.removeAllChildren();
    StripedList& list = StripedList::in(holder, Ref<Node>(&row), {.firstStriped = 1, .stripe = "Image_bg"});
    list.onFillRow(guarded(&TowerRankView::updateTabCellUi));
    // A ranking that is not an array gives zero rows, so no entry is looked up in it.
    list.reload(rankData_.isArray() ? static_cast<int>(rankData_.size()) : 0);
}

void TowerRankView::updateTabCellUi(Node& row, int index) const {
    const Json entry = rankData_[index];
    const int place = index + 1;
    MedalRow::show(place, row.find<Sprite>("img_medal"), row.find<Label>("lab_rank"));
    row.find<Label>("lab_name").setString(entry["name"].asText());
    row.find<Label>("lab_layer").setString(TowerPlace::text(entry["level"].asInt()));
}
