/*
 * Runs each rolling text message through a strip as a label that moves from right to left. A new
 * label starts behind the one before it and all move at the same speed, so they finish in the
 * order of `msgTable_`. That is why `removeOldest` can take the front entry without being told
 * which label has finished. The strip is visible only while it holds labels.
 */
#include "app/views/world/tips/MarqueeTipsView.h"

#include <algorithm>

#include "app/Const.h"
#include "app/views/stage/HudLanes.h"
#include "core/LocalDataManager.h"
#include "engine/actions/Action.h"
#include "engine/text/RichText.h"
#include "protocol/messages/Social.h"

namespace {

constexpr float kGap = 100;
constexpr double kPointsPerSecond = 60;
constexpr double kPauseSeconds = 0.2;
/// The strip's widths, its own first, where the screen has no room for a wider one: its texts run through it.
constexpr float kStripWidths[] = {480, 400, 320, 260};

void shapeStrip(Node& strip, int form) {
    strip.setContentSize({kStripWidths[form], strip.getContentSize().height});
}

Ref<Label> createLabel(std::string_view text, bool isRichText, Color color) {
    if (isRichText) return make<RichText>(text, Size{}, WordFonts::bigSize, color);
    const auto label = make<Label>(text, WordFonts::bigSize);
    label->setTextColor(color);
    return label;
}

}  // namespace

void MarqueeTipsView::onEnter() {
    strip_ = addLayout("TipsView").find("Panel_1");
    HudLanes::keepClear(*strip_);
    onNet<SM_TextMessage>(NetMsgID::SM_TEXTMESSAGE, &MarqueeTipsView::onTextMessage);
}

void MarqueeTipsView::onTextMessage(const SM_TextMessage& message) {
    if (message.getType() != TextMessageType::MSGTYPE_ROLL) return;
    showMarqueeTipsView(message.getMsgContent(), message.getIsRichText(), message.getColor());
}

void MarqueeTipsView::showMarqueeTipsView(std::string_view text, bool isRichText, int colorID) {
    const std::optional<Color> color = LocalDataManager::getInstance().lookupColorInfo(colorID);
    if (!color) return;

    // Placed first, so that a text starts at the edge of the width that it finds.
    if (!strip_->isVisible()) {
        strip_->setVisible(true);
        // `shapeStrip` uses the form as an index into `kStripWidths`, so the count given here must
        // match that array.
        HudLanes::placeInLane(*strip_, {static_cast<int>(std::size(kStripWidths)), &shapeStrip});
    }
    const Size strip = strip_->getContentSize();
    // In a strip 480 wide, a last label ending at 600 puts the new one at 700; one ending at 100
    // puts it at 480, just outside the right edge.
    const float start = msgTable_.empty()
                            ? strip.width
                            : std::max(strip.width, msgTable_.back()->getBoundingBox().right() + kGap);
    Label& label = strip_->addChild(createLabel(text, isRichText, *color));
    label.setAnchorPoint(Anchor::Left);
    label.setPosition({start, strip.height / 2});
    msgTable_.emplace_back(label);

    // The position is the label's left edge, so this distance brings its right edge to 0. From 480
    // with a width of 240 it is 720 points, or 12 seconds.
    const float way = start + label.getContentSize().width;
    label.runAction(
        act::sequence({act::delay(kPauseSeconds), act::moveBy(way / kPointsPerSecond, {-way, 0}),
                       act::delay(kPauseSeconds), act::call(guarded(&MarqueeTipsView::removeOldest))}));
}

void MarqueeTipsView::removeOldest() {
    msgTable_.front()->removeFromParent();
    msgTable_.erase(msgTable_.begin());
    strip_->setVisible(!msgTable_.empty());
}
