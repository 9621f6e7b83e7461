/*
 * Opens a small prompt, fills in its texts and two buttons, and places it by a position that may
 * be given in points, as a distance from the far edge or as a share.
 */
#include "app/views/common/floating/FloatDialog.h"

#include "app/views/common/Placing.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/Button.h"

namespace {

// Measured from the right edge on x and from the bottom on y.
constexpr Vec2 kDefaultPos{-83, 159};

// With 700 points free, -83 gives 617, 0.5 gives 350 and exactly 1 gives 700, flush with the far
// edge.
float coordinate(float value, float freeSpace) {
    if (value > 1) return value;
    return value < 0 ? freeSpace + value : freeSpace * value;
}

}  // namespace

Ref<FloatDialog> FloatDialog::showFloatDialog(FloatDialogInfo info, Node* parent, int z) {
    const auto dialog = make<FloatDialog>(std::move(info));
    // With neither a parent nor a root view the dialog is returned without being shown.
    if (!parent) parent = UIRootView::getInstance();
    if (parent) addOverScreen(*parent, dialog, z);
    return dialog;
}

void FloatDialog::onOpen() {
    Node& layout = addLayout("csb/common/FloatDialog.csb");
    Label_setColorString(find<Label>("lab_title"), dlgInfo_.titles);
    Label_setColorString(find<Label>("lab_desc"), dlgInfo_.desc);
    find("lab_desc").setVisible(!dlgInfo_.desc.empty());
    bindChoice("btn_no", dlgInfo_.buttons[0]);
    bindChoice("btn_yes", dlgInfo_.buttons[1]);

    const Vec2 pos = dlgInfo_.pos.value_or(kDefaultPos);
    // The free space depends on the size of the loaded layout, so the position is set after
    // loading.
    const Size screen = getContentSize();
    const Size size = layout.getContentSize();
    layout.setPosition(
        {coordinate(pos.x, screen.width - size.width), coordinate(pos.y, screen.height - size.height)});
}

void FloatDialog::bindChoice(std::string_view buttonName, const FloatDialogInfo::Choice& choice) {
    find<Button>(buttonName).setTitleText(choice.title);
    // The handler holds its own copy of the action and runs it before the dialog closes.
    bindClick(buttonName, guarded([this, action = choice.action] {
                  action();
                  close();
              }));
}
