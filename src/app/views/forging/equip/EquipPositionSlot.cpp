/*
 * Draws one position's tile and passes taps on. The position is fixed at construction, and
 * showPiece looks up the worn piece afresh, so the owner calls it again after a change.
 */
#include "app/views/forging/equip/EquipPositionSlot.h"

#include <fmt/core.h>

#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

EquipPositionSlot::EquipPositionSlot(EquipPos position) : position_(position) {
    addLayout("csb/equip/EquipPositionSlot.csb");
    // A suit position has the outline of the normal position that it repeats.
    const int outline =
        SuitPos.contains(position) ? toInt(position) - toInt(EquipPos::EQUIPPOS_SUIT_MIN) : toInt(position);
    // The lowest suit position gives outline 0 and the one three above it gives 3; other positions
    // use their own number.
    find<Sprite>("img_outline").setPicture(fmt::format("ui_character_{}.png", outline));
    find("panel_touch").onClick(Sound::Click, guarded([this] { tapped_(); }));
}

void EquipPositionSlot::showPiece(bool tooltip) {
    Node& holder = find("icon");
    // Clearing first keeps repeated calls from stacking icons.
    holder.removeAllChildren();
    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position_);
    find("img_outline").setVisible(!piece);
    if (!piece) return;
    Widget_ItemIcon& icon = holder.addChild(game_getEquipIcon(piece, true));
    icon.setPosition(holder.getContentSize().center());
    if (!tooltip) return;
    // The handler captures the position, not the piece or the tile, so a tap shows what is worn at
    // that moment.
    icon.onClick(
        Sound::Click, unowned([position = position_] {
            ServerItemInfoView::showServerItemInfoView(MainPlayerModel::getInstance().getWornItem(position));
        }));
}

void EquipPositionSlot::setLevel(int level) {
    find<Label>("lab_level").setString(fmt::format("+{}", level));
}

void EquipPositionSlot::setSelected(bool selected) {
    find("img_selected").setVisible(selected);
}

void EquipPositionSlot::setRedDot(bool shown) {
    find("img_redDot").setVisible(shown);
}
