#pragma once

#include <optional>

#include "app/views/common/Labels.h"
#include "app/views/stage/View.h"

/// What a row of a chooser shows.
struct ItemChoice {
    /// An item icon, made by the caller, that stands at the row's left.
    Ref<Node> icon;
    std::string name;
    /// Of the item, from 0; it colours the name.
    int quality = 0;
    /// The line under the name, in parts of their own colours.
    std::vector<ColoredText> info;
    /// "已绑定" or "未绑定", when given.
    std::optional<bool> bound;
    /// The caption of the action button. Without one the row is chosen by a tap, and shows a mark.
    std::string action;
    Callback<> acted;
};

/// One row of "equip_dlg_canShengxingEquips_item": an item's icon, name, line and bind mark, with an action
/// button or a selection mark. A screen of its own may list such rows without an `ItemChooser`.
class ItemChooserRow : public View {
public:
    static constexpr const char* kLayout = "csb/equip_dlg_canShengxingEquips_item.csb";

    explicit ItemChooserRow(ItemChoice choice) : choice_(std::move(choice)) {}

    /// A row without an action calls back on a tap.
    void onChosen(Callback<> chosen) { chosen_ = std::move(chosen); }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void onEnter() override;

private:
    ItemChoice choice_;
    Callback<> chosen_;
    bool selected_ = false;
};
