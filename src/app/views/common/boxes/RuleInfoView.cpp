/*
 * Shows a rule text inside a CommonTipsDialog that the view adds as its own child. The constructor
 * wires three ways to close it and lays the text out wrapped to the list's width. The text is
 * kept, so that it can be laid out again unwrapped at another position.
 */
#include "app/views/common/boxes/RuleInfoView.h"

#include "app/Const.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/CommonTipsDialog.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr float kLeastFrameHeight = 200;

}  // namespace

Ref<RuleInfoView> RuleInfoView::showRuleInfoView(std::string text, Node* parent, std::optional<int> z,
                                                 std::string title) {
    const auto view = make<RuleInfoView>(std::move(text), std::move(title));
    addAsDialog(parent, view, z);
    return view;
}

RuleInfoView::RuleInfoView(std::string text, std::string title) : ruleInfoStr_(std::move(text)) {
    dialog_ = add<CommonTipsDialog>(CommonTipsDialogInfo{title.empty() ? "规则说明" : std::move(title)});
    dialog_->btn_close().onClick(Sound::Close, guarded(&View::close));
    dialog_->panel_maskTouch().onClick(Sound::Close, guarded(&View::close));
    dialog_->listview_content().onItemSelected(guarded(&View::close));
    showText(dialog_->listview_content().getContentSize().width, 0, 0);
}

void RuleInfoView::setTitle(std::string_view title) {
    dialog_->lab_title().setString(title);
}

// Replaces the wrapped row from the constructor. With `anchorX` 0.5 and `x` at half the list's
// width, the text is centred.
void RuleInfoView::setAnchorPointXAndTextPositionX(float anchorX, float x) {
    showText(0, anchorX, x);
}

// A `wrapWidth` of 0 leaves the lines unwrapped. The row spans the list whatever the text's width,
// so `x` counts from the list's left edge.
void RuleInfoView::showText(float wrapWidth, float anchorX, float x) {
    ListView& list = dialog_->listview_content();
    const auto row = make<Node>();
    RichText& text = row->add<RichText>(ruleInfoStr_, Size{wrapWidth, 0}, WordFonts::defaultBigSize);
    text.setAnchorPoint({anchorX, 0});
    text.setPosition({x, 0});
    row->setContentSize({list.getContentSize().width, text.getContentSize().height});
    // Without this, a second layout would add its text below the first.
    list.removeAllItems();
    list.pushBackItem(row);

    fitFrameToList(dialog_->find("img_frame"), list, kLeastFrameHeight, *dialog_);
}
