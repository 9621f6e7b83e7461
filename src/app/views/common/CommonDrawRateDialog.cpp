/*
 * Fills a popup with title and text rows and fits its frame to them. The opening step loads the
 * layouts, decides whether the description shows, and notes the full heights of list and frame.
 * The filling step then runs once with the rows in hand, and again for each server reply. It
 * measures from those noted heights, so a short set of rows does not limit a longer one that
 * follows.
 */
#include "app/views/common/CommonDrawRateDialog.h"

#include <algorithm>

#include "app/views/common/Placing.h"

#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Draws.h"

namespace {

constexpr float kBodyIndent = 60;
constexpr float kBodyFontSize = 16;
constexpr float kPadding = 8;

}  // namespace

CommonDrawRateDialog::CommonDrawRateDialog(Json rows, std::optional<std::string> description)
    : Window(popupOptions()), rows_(std::move(rows)), description_(std::move(description)) {}

Ref<CommonDrawRateDialog> CommonDrawRateDialog::askingTreasure() {
    auto dialog = make<CommonDrawRateDialog>(Json());
    dialog->asksServer_ = true;
    return dialog;
}

void CommonDrawRateDialog::onOpen() {
    titleCell_ = loadLayout("csb/shenzhuang/drawRateTitleCell.csb")->find("Panel_bg").clone();
    Node& page = addLayout("csb/shenzhuang/drawRateDlg.csb");
    page.onClick(Sound::Close, guarded(&View::close));
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    Node& desc = find("Panel_desc");
    if (asksServer_) {
        // The reply handler is in place before the request goes out. This branch leaves the
        // description as the layout has it.
        onReply(ModuleID::MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_PROP_INFO,
                &CommonDrawRateDialog::refreshDrawRateList);
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_EQUIP_LUCK_DRAW, EQUIP_LUCK_DRAW_FUNCID::FUN_PROP_INFO);
    } else if (description_) {
        find<Label>("txtDes3").setString(*description_);
    } else {
        desc.setVisible(false);
        ListView& list = find<ListView>("listRateDesc");
        const Size size = list.getContentSize();
        // The list keeps its top edge as it grows, down over the description's room.
        list.setContentSize({size.width, size.height + desc.getContentSize().height});
    }
    // Taken after the list may have grown and before the first fill, which can shrink both nodes.
    listHeight_ = find("listRateDesc").getContentSize().height;
    frameHeight_ = find("dlg").getContentSize().height;
    // When the server is asked, `rows_` is still null here, so the list is empty and the frame
    // keeps its full height.
    refreshDrawRateList(rows_);
}

void CommonDrawRateDialog::refreshDrawRateList(const Json& rows) {
    ListView& list = find<ListView>("listRateDesc");
    list.removeAllItems();
    const float width = list.getContentSize().width - 2 * kPadding;
    for (const Json& row : rows) {
        Node& title = list.pushBackItem(titleCell_->clone());
        title.find<Label>("text_name").setString(row["titlename"].asText());
        const Ref<HTMLLabel> body =
            HTMLLabel::create(row["info"].asText(), {width - kBodyIndent, 0}, kBodyFontSize);
        // The indent lies inside a plain node as wide as the row and as tall as the wrapped text.
        // With a list 500 wide, the row is 484 and its text 424.
        const auto holder = make<Node>();
        holder->setContentSize({width, body->getContentSize().height});
        body->setAnchorPoint({0, 0});
        body->setPosition({kBodyIndent, 0});
        holder->addChild(body);
        list.pushBackItem(holder);
    }
    list.refreshView();
    // With a list height of 300 and rows of 220, 80 is spare: the list becomes 220 and a frame of
    // 500 becomes 420. Rows of 350 leave nothing spare, and the list scrolls.
    const float spare = rows.empty() ? 0 : std::max(0.0F, listHeight_ - list.getItemsLength());
    list.setContentSize({list.getContentSize().width, listHeight_ - spare});
    Node& frame = find("dlg");
    frame.setContentSize({frame.getContentSize().width, frameHeight_ - spare});
    list.refreshView();
}
