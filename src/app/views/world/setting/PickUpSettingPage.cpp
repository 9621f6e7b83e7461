/*
 * Fills the tab for automatic pick-up with six switches on local settings and one drop-down list.
 * Storing is left to the callbacks that SettingPage attaches.
 */
#include "app/views/world/setting/PickUpSettingPage.h"

namespace {

using enum ELocalSettingType;

constexpr float kLevelListHeight = 148;

}  // namespace

void PickUpSettingPage::onEnter() {
    static constexpr SwitchRow kRows[] = {
        {"AutoPickUpDrug", eLocalSetting_autoPickUpDrug},
        {"AutoPickUpGold", eLocalSetting_autoPickUpGold},
        {"AutoPickUpMaterial", eLocalSetting_autoPickUpMaterial},
        {"AutoPickUpEquip", eLocalSetting_autoPickUpEquip},
        {"AutoPickUpBindYB", eLocalSetting_autoPickUpYB},
        {"AutoPickUpOther", eLocalSetting_autoPickUpOther},
    };
    addLayout("Setting/Setting_Auto");
    bindSwitches(kRows);
    // Uses the same setting type as the AutoPickUpEquip switch: the type carries both an on/off
    // value and the index chosen in this list.
    addChoice(find("Node_EquipLevelSelect"), eLocalSetting_autoPickUpEquip, kLevelListHeight);
}
