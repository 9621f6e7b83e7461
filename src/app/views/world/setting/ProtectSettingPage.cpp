/*
 * Fills the protection tab with three groups and two single drop-down lists. A group joins a
 * switch, a choice and a percentage, all stored under one setting type. Dragging its slider only
 * updates the caption, while releasing it or tapping the plus and minus buttons stores the value.
 * Both ways of storing pass through storeThreshold(), which keeps the value in range and shows the
 * result.
 */
#include "app/views/world/setting/ProtectSettingPage.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/LocalSettingMgr.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Slider.h"

namespace {

using enum ELocalSettingType;

constexpr float kItemListHeight = 118;

}  // namespace

void ProtectSettingPage::onEnter() {
    addLayout("Setting/Setting_Protect");
    bindGroup({"Node_AutoUseHPDrug", eLocalSetting_autoUseHPDrug, "生命低于"});
    bindGroup({"Node_AutoUseMPDrug", eLocalSetting_autoUseMPDrug, "法力低于"});
    bindGroup({"Node_HPProtect", eLocalSetting_autoUseTeleportItem, "生命低于"});
    addChoice(find("Node_ManualUseHPDrugDropDownListView"), eLocalSetting_manualUseHPDrug, kItemListHeight);
    addChoice(find("Node_ManualUseTeleportItemDropDownListView"), eLocalSetting_manualUseTeleportItem,
              kItemListHeight);
}

// The callbacks copy the group, since the argument is a temporary. Its text views stay valid
// because they point at string literals.
void ProtectSettingPage::bindGroup(const Group& group) {
    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    const Node& row = find(group.node);
    bindSwitch(row.find<CheckBox>("CheckBox"), row.find("Button_CheckBox"),
               settings.getIsSelected(group.type), storeAs(group.type));
    addChoice(row.find("Node_DropDowListView"), group.type, kItemListHeight);

    auto& slider = row.find<Slider>("Slider");
    slider.setMaxValue(LocalSettingMgr::kMaxPercent);
    // Fires with the thumb's movement and stores nothing; the value is stored on release.
    slider.onChanged(guarded([this, group](int percent) { showThreshold(group, percent); }));
    slider.onReleased(guarded([this, group](int percent) { storeThreshold(group, percent); }));
    // Reads the slider at the time of the tap, so steps add up from whatever value is shown.
    const auto stepBy = [this, group](int step) {
        return guarded([this, group, step] {
            storeThreshold(group, find(group.node).find<Slider>("Slider").getValue() + step);
        });
    };
    row.find("Button_Add").onClick(Sound::Click, stepBy(1));
    row.find("Button_Sub").onClick(Sound::Click, stepBy(-1));
    showThreshold(group, settings.getPercent(group.type));
}

void ProtectSettingPage::showThreshold(const Group& group, int percent) {
    const Node& row = find(group.node);
    row.find<Slider>("Slider").setValue(percent);
    row.find<Label>("Text_1").setString(fmt::format("{}{}%", group.caption, percent));
}

void ProtectSettingPage::storeThreshold(const Group& group, int percent) {
    // A step can leave the range: minus at 0 asks for -1 and stores 0, and plus at the maximum
    // stores the maximum again.
    percent = std::clamp(percent, 0, LocalSettingMgr::kMaxPercent);
    LocalSettingMgr::getInstance().setPercent(group.type, percent);
    showThreshold(group, percent);
}
