#pragma once

#include <span>
#include <string_view>

#include "app/views/stage/View.h"
#include "protocol/UiEnums.h"

class CheckBox;

/// A page of controls that show the stored settings when it opens, and store each change at once.
class SettingPage : public View {
protected:
    /// The check box "CheckBox_<name>" under the touch area "Button_<name>", and the setting behind them.
    struct SwitchRow {
        std::string_view name;
        ELocalSettingType type;
    };

    void bindSwitches(std::span<const SwitchRow> rows);
    void bindSwitch(std::string_view name, bool on, Callback<void(bool)> store);
    /// The box only shows the value; a tap on `button` flips it.
    static void bindSwitch(CheckBox& box, Node& button, bool on, Callback<void(bool)> store);
    static Callback<void(bool)> storeAs(ELocalSettingType type);

    /// Puts the drop-down list of the setting's options into `slot`.
    static void addChoice(Node& slot, ELocalSettingType type, float maxHeight);
};
