/*
 * Shows the given log lines in a list dialog, one label for each line, and closes on the button or
 * on a tap of the mask around it.
 */
#include "app/views/guild/roleRelated/GuildExchangeRecordView.h"

#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/CommonTipsDialog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr Size kFrame{468, 470};
constexpr float kFontSize = 18;
/// A short log closes the frame up over its lines, down to this.
constexpr float kLeastFrameHeight = 200;

}  // namespace

void GuildExchangeRecordView::onEnter() {
    const Ref<CommonTipsDialog> dialog =
        createCommonTipsDialog(CommonTipsDialogStyle::List, {.title = "存储记录", .size = kFrame});
    addChild(dialog);
    const auto closing = guarded([this] { close(); });
    dialog->btn_close().onClick(Sound::Close, closing);
    dialog->panel_maskTouch().onClick(Sound::Close, closing);
    ListView& list = dialog->listview_content();
    const float width = list.getContentSize().width;
    for (const std::string& line : lines_) {
        const auto label = make<Label>();
        label->setName("label_desc");
        label->setFontSize(kFontSize);
        // The width is tied to the list so that a long line wraps; the height of 0 sets no fixed
        // limit.
        label->setTextAreaSize({width, 0});
        Label_setColorHtmlString(*label, line);
        list.pushBackItem(label);
    }
    // Fitting comes after the loop because the frame follows the height of the finished lines.
    fitFrameToList(dialog->find("img_frame"), list, kLeastFrameHeight, *dialog);
}
