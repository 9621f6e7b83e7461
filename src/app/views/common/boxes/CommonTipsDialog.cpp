/*
 * Builds a titled dialog from a layout and gives its user typed access to the named parts, which
 * are looked up afresh on each call. Two free functions make the dialog for a style and put it on
 * screen.
 */
#include "app/views/common/boxes/CommonTipsDialog.h"

#include "app/views/common/Placing.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

CommonTipsDialog::CommonTipsDialog(const CommonTipsDialogInfo& info) {
    addLayout("csb/common/RuleInfoView.csb");
    lab_title().setString(info.title);
    btn_close().onClick(Sound::Close, guarded(&View::close));
    // Without a size the frame keeps the one from the layout.
    if (info.size) find("img_frame").setContentSize(*info.size);
    // Has to follow the resize, so that what depends on the frame is laid out for its final size.
    doLayout();
}

Button& CommonTipsDialog::btn_close() const {
    return find<Button>("Button_Close");
}

Label& CommonTipsDialog::lab_title() const {
    return find<Label>("lab_title");
}

ListView& CommonTipsDialog::listview_content() const {
    return find<ListView>("listview_content");
}

Node& CommonTipsDialog::panel_maskTouch() const {
    return find("panel_maskTouch");
}

Ref<CommonTipsDialog> createCommonTipsDialog(CommonTipsDialogStyle style, const CommonTipsDialogInfo& info) {
    return style == CommonTipsDialogStyle::List ? make<CommonTipsDialog>(info) : nullptr;
}

Ref<CommonTipsDialog> showCommonTipsDialog(CommonTipsDialogStyle style, const CommonTipsDialogInfo& info,
                                           Node* parent, std::optional<int> z) {
    const Ref<CommonTipsDialog> dialog = createCommonTipsDialog(style, info);
    // A style without a dialog adds nothing, and the caller gets null.
    if (dialog) addAsDialog(parent, dialog, z);
    return dialog;
}
