/*
 * Lists the rune book in a grid and shows the chosen entry's level and abilities. Opening uses the
 * book the player model holds or requests it, and both paths end in showAllRuneInfoView. Cells are
 * kept by rune ID, so updateSelectedRunesDetailInfo can move the selection mark from the last
 * chosen cell to the new one without rebuilding the grid.
 */
#include "app/views/forging/runes/RunesCheckView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/RuneCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/forging/runes/RuneAbilities.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Forging.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_RUNE;

const RuneCache& runes() {
    return MainPlayerModelEx::getInstance().runes();
}

// Serves both a grid cell and the detail panel, which must therefore carry the same node names. An
// unknown item falls back to quality 0 and an empty name.
void showItem(Node& holder, int itemID) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    holder.find<Sprite>("img_quality").setPicture(qualityFramePicture(item ? item->getQuality() : 0));
    auto& icon = holder.find<Sprite>("img_icon");
    icon.setVisible(bool(item));  // a damaged entry names no item, and so no picture
    if (item) icon.setPicture(itemPictureOf(itemID));
    auto& name = holder.find<Label>("lab_name");
    name.setString(item ? item->getName() : "");
    name.setTextColor(EquipColor(item ? item->getQuality() : 0));
}

}  // namespace

void RunesCheckView::onOpen() {
    addLayout("csb/runes/RunesCheckView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("list_attrs").removeAllChildren();
    onReply(kModule, RUNE_FUNC_ID::FUNC_ID_RUNE_BOOK, &RunesCheckView::showAllRuneInfoView);
    if (!runes().getRuneBookListInfo().empty()) {
        showAllRuneInfoView(runes().getRuneBookListInfo());
    } else {
        JsonMsg_postToGameServer(kModule, RUNE_FUNC_ID::FUNC_ID_RUNE_BOOK);
    }
}

void RunesCheckView::showAllRuneInfoView(const Json& list) {
    Node& grid = find("scroll_grid");
    grid.removeAllChildren();
    // Cleared along with the grid, so that no mark is later set on a cell that has left it.
    cells_.clear();
    for (const Json& entry : list) {
        const int runeID = entry["RuneID"].asInt();
        const Ref<Node> cell = loadLayout("csb/runes/RuneBookCell.csb");
        showItem(*cell, entry["RuneItemID"].asInt());
        cell->find("img_mark").setVisible(false);
        cell->onClick(Sound::Tab, guarded([this, runeID] {
                          curSelRuneID_ = runeID;
                          updateSelectedRunesDetailInfo();
                      }));
        grid.addChild(cell);
        cells_[runeID] = cell;
        // The first entry is chosen by default, as 0 means no choice yet. A choice made before a
        // redraw is kept.
        if (curSelRuneID_ == 0) curSelRuneID_ = runeID;
    }
    grid.arrange();
    updateSelectedRunesDetailInfo();
}

void RunesCheckView::updateSelectedRunesDetailInfo() {
    if (curSelRuneID_ == 0) return;
    const Json entry = runes().getBookRuneInfoWithID(curSelRuneID_);
    // Returning before the marks move leaves the earlier selection drawn when the book lacks this
    // ID.
    if (entry.absent()) return;
    // The old mark has to go first: on a redraw both IDs can be equal, and the reverse order would
    // hide the mark just shown.
    if (const auto last = cells_.find(lastSelRuneID_); last != cells_.end())
        last->second->find("img_mark").setVisible(false);
    if (const auto chosen = cells_.find(curSelRuneID_); chosen != cells_.end())
        chosen->second->find("img_mark").setVisible(true);
    lastSelRuneID_ = curSelRuneID_;

    Node& detail = find("panel_detail");
    showItem(detail, entry["RuneItemID"].asInt());
    find<Label>("lab_level").setString(fmt::format("Lv.{}", entry["RuneLevel"].asInt()));
    updateRuneAbility(entry);
}

void RunesCheckView::updateRuneAbility(const Json& entry) {
    showAbilityLines(find("list_attrs"), RuneAbilities::oneColumn(entry["RuneAbility"]));
}
