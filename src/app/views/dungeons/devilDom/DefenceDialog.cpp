/*
 * Opens a dialog in a fixed order: it subscribes to the reply that ends the run, loads the layout
 * at screen size, and only then calls onBuild, which can therefore look up the layout's widgets.
 */
#include "app/views/dungeons/devilDom/DefenceDialog.h"

#include "app/Const.h"
#include "core/HTMLLabel.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Dungeons.h"

DefenceDialog::DefenceDialog(std::string layout, Json dataInfo)
    : dataInfo_(std::move(dataInfo)), layout_(std::move(layout)) {}

void DefenceDialog::onOpen() {
    onReply(ModuleID::MODULE_ID_TOWER_DEFENCE, TOWER_DEFENCE_FUNCID::FUNC_ID_LEAVE_FUBEN,
            guarded([this] { close(); }));
    Node& layout = addLayout(layout_);
    layout.setContentSize(Director::getInstance().getVisibleSize());
    onBuild();
}

// Both branches empty the box first, so a second call replaces the text. A list takes it as its
// only row; any other node gets it hung from the top left corner.
void DefenceDialog::showRichText(Node& box, const Json& markup) {
    const float width = box.getContentSize().width;
    const Ref<HTMLLabel> text = HTMLLabel::create(markup.asText(), {width, 0}, WordFonts::smallMiddleSize);
    if (auto* list = dynamic_cast<ListView*>(&box)) {
        list->removeAllItems();
        list->setScrollBarEnabled(false);
        list->pushBackItem(text);
        list->refreshView();
        return;
    }
    box.removeAllChildren();
    text->setAnchorPoint({0, 1});
    text->setPosition({0, box.getContentSize().height});
    box.addChild(text);
}
