/*
 * Shows a list of advice sections in a window, one at a time: opening another first removes the
 * one that stands. The constructor only stores the JSON, and onOpen() builds the title and the
 * sections from it. A section's button closes the window and then sends that section's target
 * through requestQuickGoto().
 */
#include "app/views/common/pushed/QuickHelperDialog.h"

#include "app/views/common/Placing.h"
#include "app/views/common/pushed/QuickGoto.h"
#include "app/views/stage/UIRootView.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

void QuickHelperDialog::showQuickHelperDialog(const Json& createInfo) {
    if (Node* shown = UIRootView::getQuickHelperDialog()) shown->removeFromParent();
    UIRootView::addQuickHelperDialog(make<QuickHelperDialog>(createInfo));
}

QuickHelperDialog::QuickHelperDialog(Json createInfo)
    : Window({.underGuide = UnderGuide::Stay}), createInfo_(std::move(createInfo)) {}

void QuickHelperDialog::onOpen() {
    addLayout("csb/common/QuickHelperDialog.csb");
    for (const char* name : {"panel_touch", "btn_close"})
        find(name).onClick(Sound::Close, guarded(&View::close));
    if (createInfo_.has("maintitle")) find<Label>("lab_title").setString(createInfo_["maintitle"].asText());

    auto& list = find<ListView>("listview_body");
    for (const Json& section : createInfo_["sectionlist"]) {
        // The line goes before each section but the first, so three sections make five items.
        if (list.getItemCount() > 0) {
            list.pushBackItem(make<Image>("ui_common_line_101.png", Size{list.getContentSize().width, 1}));
        }
        list.pushBackItem(createSection(section));
    }
}

Ref<Node> QuickHelperDialog::createSection(const Json& section) {
    const Ref<Node> cell = loadLayout("common/QuickHelperSection");
    cell->find<Label>("lab_title_sub").setString(section["subtitle"].asText());
    cell->find<Label>("panel_content").setString(section["tipinfo"].asText());

    auto& button = cell->find<Button>("btn_goto");
    const std::string title = section["buttoninfo"].asText();
    button.setVisible(!title.empty());
    button.setTitleText(title);
    button.setEnabled(section["buttonenable"].asBool());
    // The section is captured by value, because the click comes long after the loop's reference
    // has ended. The handler closes the window first and then sends the request from its own copy.
    button.onClick(Sound::Close, guarded([this, section] {
                       close();
                       requestQuickGoto(section);
                   }));
    return cell;
}
