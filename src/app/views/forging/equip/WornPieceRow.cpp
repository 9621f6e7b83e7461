#include "app/views/forging/equip/WornPieceRow.h"

#include "app/ConstColors.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

Ref<Widget_ItemIcon> wornPieceIcon(EquipPos position) {
    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position);
    if (!piece) return nullptr;
    Ref<Widget_ItemIcon> icon =
        Widget_ItemIcon::quickCreateEquipIcon(piece, IconOverrides{.quality = kFromItem,
                                                                   .icon = kFromItem,
                                                                   .stars = kFromItem,
                                                                   .itemRace = piece->getRace(),
                                                                   .rareAttrInfos = kFromItem});
    icon->onClick(
        Sound::Click, unowned([position] {
            ServerItemInfoView::showServerItemInfoView(MainPlayerModel::getInstance().getWornItem(position));
        }));
    return icon;
}

WornPieceRow::WornPieceRow(EquipPos position) : position_(position) {
    setContentSize(addLayout("csb/equipItem.csb").getContentSize());
    redraw();
}

void WornPieceRow::redraw() {
    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position_);
    Node& holder = find("icon");
    holder.removeAllChildren();
    auto& name = find<Label>("lab_name");
    name.setString(piece ? piece->getName() : "");
    if (!piece) return;
    name.setTextColor(EquipColor(piece->getQuality()));
    Widget_ItemIcon& icon = holder.addChild(
        Widget_ItemIcon::quickCreateEquipIcon(piece, IconOverrides{.quality = kFromItem,
                                                                   .icon = kFromItem,
                                                                   .stars = kFromItem,
                                                                   .itemRace = piece->getRace(),
                                                                   .rareAttrInfos = kFromItem}));
    icon.setPosition(holder.getContentSize().center());
    icon.onClick(
        Sound::Click, unowned([position = position_] {
            ServerItemInfoView::showServerItemInfoView(MainPlayerModel::getInstance().getWornItem(position));
        }));
}

void WornPieceRow::setRedDot(bool shown) {
    find("img_redDot").setVisible(shown);
}

void WornPieceRow::setSelected(bool selected) {
    find("img_selected").setVisible(selected);
    find("img_unselected").setVisible(!selected);
}
