/*
 * Draws one worn position from MainPlayerModel: the icon comes from wornPieceIcon, and the name
 * and outline are set around it. The row stores only the position, so show and redraw fetch the
 * piece again. It listens to no change of equipment itself; its owner calls redraw after one.
 */
#include "app/views/forging/equip/WornPieceRow.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

Ref<Widget_ItemIcon> wornPieceIcon(EquipPos position) {
    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position);
    if (!piece) return nullptr;
    Ref<Widget_ItemIcon> icon =
        Widget_ItemIcon::quickCreateEquipIcon(piece, IconOverrides{.quality = kFromItem,
                                                                   .icon = kFromItem,
                                                                   .stars = kFromItem,
                                                                   .itemRace = piece->getRace(),
                                                                   .rareAttrInfos = kFromItem});
    // The handler captures the position and not the piece, so a tap opens whatever is worn there
    // at that moment, even if the icon was built for an earlier piece.
    icon->onClick(
        Sound::Click, unowned([position] {
            ServerItemInfoView::showServerItemInfoView(MainPlayerModel::getInstance().getWornItem(position));
        }));
    return icon;
}

WornPieceRow::WornPieceRow(EquipPos position, Look look) : position_(position) {
    setContentSize(addLayout("csb/equipItem.csb").getContentSize());
    if (look == Look::Heading) find("img_unselected").setVisible(false);
    redraw();
}

void WornPieceRow::show(EquipPos position) {
    position_ = position;
    redraw();
}

void WornPieceRow::redraw() {
    Node& holder = find("icon");
    // Without this, each redraw would stack another icon on the old one.
    holder.removeAllChildren();
    const Ref<Widget_ItemIcon> icon = wornPieceIcon(position_);
    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position_);
    auto& name = find<Label>("lab_name");
    name.setString(piece ? piece->getName() : "");
    auto& outline = find<Sprite>("img_outline");
    outline.setVisible(!icon);
    // wornPieceIcon gives null exactly when nothing is worn, so `piece` can be read past this
    // return. A position of value 3 takes ui_character_3.png.
    if (!icon) return outline.setPicture(fmt::format("ui_character_{}.png", toInt(position_)));
    name.setTextColor(EquipColor(piece->getQuality()));
    holder.addChild(icon).setPosition(holder.getContentSize().center());
}

void WornPieceRow::setRedDot(bool shown) {
    find("img_redDot").setVisible(shown);
}

// The two marks are opposites. On a Heading this would bring back img_unselected, which the
// constructor hid.
void WornPieceRow::setSelected(bool selected) {
    find("img_selected").setVisible(selected);
    find("img_unselected").setVisible(!selected);
}
