/*
 * Fills a chooser row from its `ItemChoice` on entering, and makes it answer either through its
 * action button or, without a caption, to a tap on the whole row.
 */
#include "app/views/common/items/ItemChooserRow.h"

#include "app/ConstColors.h"
#include "engine/widgets/Button.h"

void ItemChooserRow::onEnter() {
    Node& row = addLayout(kLayout);
    setContentSize(row.getContentSize());
    if (choice_.icon) find("panel_icon").addChild(choice_.icon).centerInParent();

    Label& name = find<Label>("lab_name");
    name.setString(choice_.name);
    name.setTextColor(EquipColor(choice_.quality));
    Label_setColorString(find<Label>("lab_info"), choice_.info);

    Label& bind = find<Label>("lab_bind");
    bind.setVisible(choice_.bound.has_value());
    if (choice_.bound) {
        bind.setString(*choice_.bound ? "已绑定" : "未绑定");
        bind.setTextColor(*choice_.bound ? TextColor::cl_red : TextColor::cl_green);
    }

    auto& action = find<Button>("btn_action");
    action.setVisible(!choice_.action.empty());
    if (choice_.action.empty()) {
        row.onClick(guarded([this] { chosen_(); }));
    } else {
        action.setTitleText(choice_.action);
        action.onClick(Sound::Click, choice_.acted);
    }
    setSelected(selected_);
}

// May be called before the row has entered: the mark does not exist yet, so only the flag is kept,
// and `onEnter` applies it at its end.
void ItemChooserRow::setSelected(bool selected) {
    selected_ = selected;
    if (Node* mark = seek("img_select")) mark->setVisible(selected);
}
