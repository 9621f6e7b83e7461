/*
 * Shows the worn weapon's picture and name over a looping furnace effect. reload() remembers the
 * id and icon it drew last and skips the work while both stay the same.
 */
#include "app/views/forging/equip/WeaponArea.h"

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

WeaponArea::WeaponArea() {
    setContentSize(addLayout("csb/equip/WeaponArea.csb").getContentSize());
    find("node_furnace").addChild(createTimeline_repeatePlay("csb/Animation/ronglutexiao/ronglutexiao.csb"));
}

void WeaponArea::reload(bool always) {
    const Ref<ItemInfo> worn = MainPlayerModel::getInstance().getWornItem(EquipPos::EQUIPPOS_WEAPON);
    const int64_t recogID = worn ? worn->getRecogID() : 0;
    const int icon = worn ? worn->getIconID() : 0;
    // Without a weapon both values are 0, while the fields start at -1, so the first call draws
    // even then. A change in name or quality alone needs `always`.
    if (!always && recogID == recogID_ && icon == iconID_) return;
    recogID_ = recogID;
    iconID_ = icon;
    auto& name = find<Label>("lab_weaponName");
    name.setString(worn ? worn->getName() : "无");
    const int quality = worn ? worn->getQuality() : -1;
    // EquipColor is used only for qualities 0 to 5; others take a fixed colour.
    name.setTextColor(!worn                          ? TextColor::cl_white
                      : quality >= 0 && quality <= 5 ? EquipColor(quality)
                                                     : TextColor::cl_color_1);
    find("lab_noWeapon").setVisible(!worn);
    find("panel_weapon").setVisible(worn != nullptr);
    Node& picture = weapon();
    picture.removeAllChildren();
    if (!worn) return;
    // An icon without a look leaves the place empty.
    if (const Ref<Node> look = getWeaponAnimation(icon))
        picture.addChild(look).setPosition(picture.getContentSize().center());
}
