/*
 * Fills a small layout with the caller's texts when it enters the scene and wires its two buttons.
 * Each runs its callback first and closes the box after it.
 */
#include "app/views/common/boxes/InputBoxView.h"

#include "app/views/common/Placing.h"
#include "engine/widgets/EditBox.h"

Ref<InputBoxView> InputBoxView::showInputBoxView(InputBoxInfo info, Node& parent, std::optional<int> z) {
    const auto box = make<InputBoxView>(std::move(info));
    addOverScreen(parent, box, z);
    return box;
}

void InputBoxView::onEnter() {
    addLayout("csb/common/ScriptInputView.csb");
    find<Label>("Text_Tips").setString(info_.tips);
    find<EditBox>("TextField_Input").setPlaceHolder(info_.inputPlaceHolder);

    find("Button_Close").setVisible(info_.isCloseButtonVisible);
    find("Button_Close").onClick(guarded([this] {
        info_.closeCallback();
        close();
    }));
    find("Button_OK").onClick(guarded([this] {
        // The text is read at the moment of the click, while the box and its field are still
        // there.
        info_.confirmCallback(find<EditBox>("TextField_Input").getText());
        close();
    }));
}
