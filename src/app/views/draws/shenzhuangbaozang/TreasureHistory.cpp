/*
 * Turns the finds of other players into rows of a list, each a line of markup in which the item is
 * a link. showTreasureHistory lays out the rows and treasureFindMarkup supplies their text, with
 * an empty string meaning there is nothing to show.
 */
#include "app/views/draws/shenzhuangbaozang/TreasureHistory.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "engine/text/Markup.h"
#include "engine/widgets/ListView.h"

std::string treasureFindMarkup(const Json& find, const TreasureHistoryLook& look) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(find["ItemID"].asInt());
    if (!item || find["Name"].asText().empty()) return {};
    const std::string color = EquipHexColor(item->getQuality());
    // Both names are escaped, but the verb goes in as it stands, so callers must pass text that is
    // valid markup.
    return fmt::format(
        "<font size='{0}' color='3'>{1}</font><font size='{0}'>{2}</font>"
        "<link data='|action:,item{3}' color='{4}' linkcolor='{4}' size='{0}'>{5}</link>",
        look.fontSize, Markup::escape(find["Name"].asText()), look.verb, item->getItemID(), color,
        Markup::escape(item->getName()));
}

void showTreasureHistory(ListView& list, const Json& finds, const TreasureHistoryLook& look) {
    list.removeAllItems();
    for (const Json& find : finds) {
        const auto row = make<Node>();
        row->setContentSize(look.cell);
        if (const std::string markup = treasureFindMarkup(find, look); !markup.empty()) {
            Node& label = row->addChild(HTMLLabel::create(markup, {look.cell.width, 0}, look.fontSize));
            label.setAnchorPoint({0, 0});
            label.setPosition({0, 2});
        }
        // Pushed even without a label, so rows keep matching the finds by index.
        list.pushBackItem(row);
    }
    list.refreshView();
}
