/*
 * Fills a small panel with a text and one item, and closes it on a tap or a timer. Entering builds
 * the layout; a later update writes text and item into it, then has HudLanes place the panel, with
 * shapePanel giving it one of two forms. The update looks up nodes of the layout, so the view has
 * to have entered first. An update that brings a record starts the time over.
 */
#include "app/views/hud/popups/MainUIPanel_offerReward.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/stage/HudLanes.h"
#include "core/LocalDataManager.h"
#include "engine/text/RichText.h"

namespace {

constexpr double kSecondsShown = 6;
/// The panel's widths, and its texts' beside the prize, as its layout has them and narrowed.
constexpr float kPanelWidths[] = {320, 252};
constexpr float kTextWidths[] = {204, 136};
constexpr float kLeastHeight = 104;
constexpr float kTextsLeft = 104;
constexpr float kNameTop = 10;
constexpr float kDescTop = 40;
constexpr float kPrizeLeft = 12;
constexpr float kBottomMargin = 12;

/// Lays the panel out at its own width (form 0), or narrowed with its description wrapping over more rows.
void shapePanel(Node& panel, int form) {
    auto& name = panel.find<Label>("lab_itemName");
    auto& desc = panel.find<Label>("Panel_desc");
    Node& prize = panel.find("Panel_reward");
    name.setMaxWidth(kTextWidths[form]);
    desc.setContentSize({kTextWidths[form], 0});
    // A description 60 high gives 40 + 60 + 12 = 112; one of 52 or less leaves the panel at 104.
    const float height = std::max(kLeastHeight, kDescTop + desc.getContentSize().height + kBottomMargin);
    panel.setContentSize({kPanelWidths[form], height});
    const auto topLeft = [&](Node& node, float top) {
        const Size size = node.getContentSize();
        const Vec2 anchor = node.getAnchorPoint();
        // Heights count from the bottom and the position is the anchor's: a name 20 high, anchored
        // at its middle, goes to 104 - 10 - 20 * 0.5 = 84 in a panel 104 high.
        node.setPosition({kTextsLeft + size.width * anchor.x, height - top - size.height * (1 - anchor.y)});
    };
    topLeft(name, kNameTop);
    topLeft(desc, kDescTop);
    const Vec2 anchor = prize.getAnchorPoint();
    prize.setPosition(
        {kPrizeLeft + prize.getContentSize().width * anchor.x,
         (height - prize.getContentSize().height) / 2 + prize.getContentSize().height * anchor.y});
}

}  // namespace

void MainUIPanel_offerReward::onEnter() {
    addLayout("csb/mainUIView/MainUIPanel_offerReward.csb");
    find("panel_bg").onClick(Sound::Close, guarded(&View::close));
    HudLanes::keepClear(find("panel_bg"));
}

void MainUIPanel_offerReward::updateViewByInfo(const Json& info) {
    // Cancelled ahead of the check, or the timer of an earlier update would still close the tip
    // after an absent record.
    closeTimer_.cancel();
    if (info.absent()) return;
    if (info.has("tipinfo")) find<RichText>("Panel_desc").setString(info["tipinfo"].asText());
    if (info.has("itemid")) showItem(info["itemid"].asInt());
    // Comes after the new text is set, because shapePanel measures the description.
    HudLanes::placeInLane(find("panel_bg"), {2, &shapePanel});
    closeTimer_ = after(kSecondsShown, guarded(&View::close));
}

void MainUIPanel_offerReward::showItem(int itemID) {
    Node& place = find("Panel_reward");
    // Without this a second update would stack its prize on the first.
    place.removeAllChildren();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (!item) return;
    PrizeCell::showIn(place, {.id = itemID}).onClick(Sound::Close, unowned([itemID] {
                                                         ServerItemInfoView::showServerItemInfoView(itemID);
                                                     }));
    Label& name = find<Label>("lab_itemName");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
}
