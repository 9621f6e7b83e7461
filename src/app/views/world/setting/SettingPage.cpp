/*
 * Ties check boxes and drop-down lists to stored settings for the pages built on it. Each control
 * is given its stored value first, and a tap then writes the new value straight through to the
 * settings. The pages pass their own store callback where a plain local setting is not enough.
 */
#include "app/views/world/setting/SettingPage.h"

#include <fmt/core.h>

#include "app/views/common/DropDownListView.h"
#include "core/AudioManager.h"
#include "core/LocalSettingMgr.h"
#include "engine/widgets/CheckBox.h"

namespace {

constexpr int kWideDropDown = 3;

}  // namespace

void SettingPage::bindSwitches(std::span<const SwitchRow> rows) {
    for (const SwitchRow& row : rows) {
        bindSwitch(row.name, LocalSettingMgr::getInstance().getIsSelected(row.type), storeAs(row.type));
    }
}

void SettingPage::bindSwitch(std::string_view name, bool on, Callback<void(bool)> store) {
    bindSwitch(find<CheckBox>(fmt::format("CheckBox_{}", name)), find(fmt::format("Button_{}", name)), on,
               std::move(store));
}

void SettingPage::bindSwitch(CheckBox& box, Node& button, bool on, Callback<void(bool)> store) {
    box.setSelected(on);
    // The box would otherwise take the tap itself and flip without storing.
    box.setTouchEnabled(false);
    // This method is static and has no page to guard, so the callback holds its own reference to
    // the box.
    button.onClick(unowned([shown = Ref<CheckBox>(box), store] {
        shown->setSelected(!shown->isSelected());
        store(shown->isSelected());
        // Afterwards, so that the sound switch is heard exactly when it has been turned on.
        AudioManager::getInstance().playSoundEffect(Sound::Click);
    }));
}

// Note the argument order: setSelected takes the value first, while setDropDownListIndex and
// setPercent take the type first.
Callback<void(bool)> SettingPage::storeAs(ELocalSettingType type) {
    return unowned([type](bool on) { LocalSettingMgr::getInstance().setSelected(on, type); });
}

void SettingPage::addChoice(Node& slot, ELocalSettingType type, float maxHeight) {
    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    const auto list = make<DropDownListView>(kWideDropDown);
    list->setListItemInfo(settings.getSettingConfig(type).getOptionDescVec());
    list->setSelectedIndex(settings.getDropDownListIndex(type));
    list->setMaxHeight(maxHeight);
    // Added after the stored index is set, so that filling the list can neither store anything nor
    // make a click.
    list->addItemSelectedCallback(unowned([type](int index) {
        LocalSettingMgr::getInstance().setDropDownListIndex(type, index);
        AudioManager::getInstance().playSoundEffect(Sound::Click);
    }));
    slot.addChild(list).centerInParent();
}
