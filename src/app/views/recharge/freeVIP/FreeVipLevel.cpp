/*
 * Fills the nodes shared by both screens from one level record. The item lookup decides whether
 * the featured slot shows, and the privilege text is built before the scroll area is sized, since
 * its measured height sets that size.
 */
#include "app/views/recharge/freeVIP/FreeVipLevel.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kMinTextHeight = 300;

}  // namespace

void showFreeVipLevel(Node& root, const Json& level, float fontSize) {
    Node& featured = root.find("node_item");
    featured.removeAllChildren();
    auto& name = root.find<Label>("lab_itemName");
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(level["itemid"].asInt());
    featured.setVisible(item != nullptr);
    name.setVisible(item != nullptr);
    if (item) {
        PrizeCell::showIn(featured, Prize{.id = item->getItemID(), .effect = level["effect"].toInt()});
        name.setString(item->getName());
        name.setTextColor(EquipColor(item->getQuality()));
    }

    auto& list = root.find<ScrollView>("list_text");
    Node& panel = list.getInnerContainer();
    panel.removeAllChildren();
    const float width = list.getContentSize().width;
    const Ref<HTMLLabel> text = HTMLLabel::create(level["desc"].asText(), {width, 0}, fontSize);
    const float height = std::max(kMinTextHeight, text->getContentSize().height);
    list.setInnerContainerSize({width, height});
    // Anchored by its top left corner at the area's full height, the text starts at the top even
    // when short: a text 180 high gets an area of 300 and leaves the lower 120 blank.
    text->setAnchorPoint({0, 1});
    text->setPosition({0, height});
    panel.addChild(text);
    list.scrollToTop();
}
