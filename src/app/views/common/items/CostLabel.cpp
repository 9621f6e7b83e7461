/*
 * Shows an action's cost beside what the player owns and keeps the two in step. `setCost` stores
 * the item and amount and draws them; after the label enters the scene, bag and value messages
 * lead to `recount`, which redraws and tells the listener when the owned count differs from the
 * one last drawn. `redraw` is the one place that stores that count.
 */
#include "app/views/common/items/CostLabel.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Format.h"
#include "app/models/Resources.h"
#include "app/views/common/items/ItemPictures.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

CostLabel& CostLabel::in(Node& holder, CostLook look) {
    holder.removeAllChildren();
    auto& label = holder.add<CostLabel>(look);
    const Size room = holder.getContentSize();
    label.setPosition({room.width * look.anchor.x, room.height * look.anchor.y});
    return label;
}

CostLabel::CostLabel(CostLook look) : look_(look), row_(addLayout("common/items/CostLabel")) {
    setAnchorPoint(look.anchor);
    row_->find("cost_name").setVisible(look.named);
    setVisible(false);
}

void CostLabel::onEnter() {
    using enum LocalMsgID;
    for (const LocalMsgID id : {LM_ADD_BAGITEM, LM_DEL_BAGITEM, LM_BAGITEM_UPDATE})
        onLocal(id, &CostLabel::recount);
    onNet(NetMsgID::SM_BAGITEM_LIST, &CostLabel::recount);
    onNet(NetMsgID::SM_INTVALUE_CHANGED, &CostLabel::recount);
    recount();
}

void CostLabel::setCost(int itemID, int64_t needed) {
    itemID_ = itemID;
    needed_ = std::max<int64_t>(needed, 0);
    setVisible(itemID != 0);
    auto& icon = row_->find<Sprite>("cost_icon");
    icon.setPicture(itemPictureOf(itemID));
    icon.setVisible(!itemNameOf(itemID).empty());
    row_->find<Label>("cost_name").setString(itemNameOf(itemID));
    redraw();
}

int64_t CostLabel::getShortfall() const {
    // Counts afresh instead of using the drawn amount. A need of 30 with 12 owned gives 18; with
    // 40 owned it gives 0, not -10.
    return std::max<int64_t>(needed_ - player_getResCount(itemID_), 0);
}

void CostLabel::recount() {
    // The messages also come for other items, so an unchanged count ends here, without a redraw or
    // a callback.
    if (player_getResCount(itemID_) == owned_) return;
    redraw();
    ownedChanged_();
}

void CostLabel::redraw() {
    owned_ = player_getResCount(itemID_);
    auto& amount = row_->find<Label>("cost_amount");
    const auto count = [this](int64_t number) {
        return look_.shortens ? game_convertCount(number) : std::to_string(number);
    };
    amount.setString(
        fmt::format("{}{}{}", look_.sign, look_.showsOwned ? count(owned_) + "/" : "", count(needed_)));
    amount.setTextColor(Theme::getInstance().color(owned_ < needed_ ? "bad" : "text"));
    // The row's width changes with its text, so the label takes its size again after each redraw.
    setContentSize(row_->getContentSize());
}
