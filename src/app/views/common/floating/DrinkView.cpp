/*
 * Builds a strip of wine cells beneath a button, with a tip pointing at one of them. The
 * constructor keeps the wine IDs, onEnter makes one cell per ID in the same order, and placeTip
 * relies on that order to get from an ID to its cell. A tap closes the strip and posts the wine's
 * ID to the server.
 */
#include "app/views/common/floating/DrinkView.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "protocol/functions/Shell.h"

namespace {

// Names go by place in the event's list, not by wine ID. The length of this array also limits how
// many wines are kept.
constexpr std::string_view kWineNames[] = {"普通经验", "中量经验", "大量经验", "海量经验"};

// Null when the bag holds none, which showWine and placeTip use as a yes-or-no test.
Ref<ItemInfo> heldWine(int wineID) {
    return MainPlayerModel::getInstance().getBagItemInfoWithItemID(wineID);
}

void showWine(Node& cell, const ItemInfo& wine, std::string_view name) {
    auto& icon = cell.find("node_icon").add<Widget_ItemIcon>();
    icon.centerInParent();
    icon.setEquipQualityBg(wine.getQuality());
    icon.setEquipIcon(wine.getPicID());
    const Ref<ItemInfo> held = heldWine(wine.getItemID());
    // A wine that is not held shows a red 0 and the plus sign, and a held one its pile count in
    // white.
    icon.setEquipCountWithColor(held ? held->getPileCount() : 0, held ? Color::White : Color::Red);
    cell.find("img_plus").setVisible(!held);

    auto& label = cell.find<Label>("lab_wine");
    label.setString(name);
    label.setTextColor(EquipColor(wine.getQuality()));
}

}  // namespace

// The parent and the layer are checked before anything is made. The panel is placed at the middle
// of the button's lower edge before it joins the layer.
Ref<DrinkView> DrinkView::showDrinkPanel(Node& button, const Json& wineItemIDs) {
    const Node* layer = UIRootView::getInstance();
    if (!button.getParent() || !layer) return nullptr;
    const auto panel = make<DrinkView>(wineItemIDs);
    panel->standAt(button, {button.getContentSize().width / 2, 0}, *layer);
    UIRootView::addDrinkView(panel);
    return panel;
}

DrinkView::DrinkView(const Json& wineItemIDs) {
    for (const Json& id : wineItemIDs) {
        // IDs beyond the number of names are dropped, so onEnter can index kWineNames by the same
        // i.
        if (drinkData_.size() < std::size(kWineNames)) drinkData_.push_back(id.asInt());
    }
}

void DrinkView::onEnter() {
    unfold();
    fitStrip(strip().addLayout("csb/common/DrinkPanel.csb").getContentSize());
    Node& wines = find("node_wines");
    for (size_t i = 0; i < drinkData_.size(); ++i) wines.addChild(createCell(drinkData_[i], kWineNames[i]));
    // The cells must be arranged before placeTip, which reads their positions.
    wines.arrange();
    placeTip();
}

// An ID without local item data still gets a cell that can be tapped, only without icon and name.
// This keeps the children of node_wines in step with drinkData_.
Ref<Node> DrinkView::createCell(int wineID, std::string_view name) {
    const Ref<Node> cell = loadLayout("common/DrinkCell");
    if (const Ref<ItemInfo> wine = LocalDataManager::getInstance().lookupItemInfo(wineID)) {
        showWine(*cell, *wine, name);
    }
    cell->onClick(guarded([this, wineID] {
        close();
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_DRINK_WINE, DRINK_FUNCID::FUNC_ID_DRINKWINE,
                                 Json::object({{"wineid", wineID}}));
    }));
    return cell;
}

void DrinkView::placeTip() {
    Node& tip = find("node_tips");
    tip.setVisible(!drinkData_.empty());
    if (drinkData_.empty()) return;

    // Searches from the back, so the last held wine in the list wins.
    const auto best = std::find_if(drinkData_.rbegin(), drinkData_.rend(), heldWine);
    const bool holdsAny = best != drinkData_.rend();
    const Node& wines = find("node_wines");
    // Turns the reverse iterator into a forward index. With four wines, of which the first and
    // third are held, rend - best is 3 and the index is 2. With none held the tip points at the
    // first cell.
    const Ref<Node> cell = wines.getChildren()[holdsAny ? drinkData_.rend() - best - 1 : 0];
    // The cell's box is relative to the row, so the row's left edge is added.
    tip.setPositionX(wines.getBoundingBox().left() + cell->getBoundingBox().center().x);
    tip.find<Label>("lab_tips").setString(holdsAny ? "点图标获取海量经验" : "点图标获取酒");
}
