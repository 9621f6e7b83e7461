/*
 * Builds a question box or a HUD banner from one info struct when the node enters the scene. The
 * style chooses the path: a box binds its buttons, then lets the prompt row and the content change
 * the frame's height before the layout runs, while a banner is fitted to its text and handed to
 * the HUD's lanes, which can have it reshaped. Button clicks of both go through closeWith, which
 * stores the do-not-remind tick, runs the caller's handler and closes. The info stays a member,
 * since clicks and the exit still read it later.
 */
#include "app/views/common/boxes/MessageBoxView.h"

#include "app/Const.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxContainer.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Log.h"
#include "engine/animation/Timeline.h"
#include "engine/text/RichText.h"
#include "engine/widgets/CheckBox.h"

namespace {

constexpr int kStackedZOrder = 100;

/// The widest text that a banner has room for.
constexpr float kBannerTextRoom = 460;
/// A banner over two rows: its text wraps as wide as its two buttons, and its frame keeps this margin.
constexpr float kStackedTextWidth = 208;
constexpr float kStackedMargin = 16;
constexpr float kStackedTop = 12;
constexpr float kStackedGap = 8;
constexpr float kStackedBottom = 14;

/// Narrows a banner to its text, keeping its middle, so that it finds room between the HUD's buttons.
void fitBanner(Node& panel, float textWidth) {
    const float spare = kBannerTextRoom - textWidth;
    // Text of 300 leaves 160 to spare: the panel and "time" lose 160 in width and the other
    // children move left by 160. Text that fills the room or exceeds it changes nothing.
    if (spare <= 0) return;
    for (const Ref<Node>& child : panel.getChildren()) {
        if (child->getName() == "time") {
            child->setContentSize({child->getContentSize().width - spare, child->getContentSize().height});
        } else {
            child->setPositionX(child->getPosition().x - spare);
        }
    }
    panel.setContentSize({panel.getContentSize().width - spare, panel.getContentSize().height});
}

// A negative height shrinks the node, which showPromptRow uses.
void growBy(Node& node, float height) {
    node.setContentSize({node.getContentSize().width, node.getContentSize().height + height});
}

}  // namespace

std::vector<ButtonInfo> cancelAndConfirm(Callback<> confirm, Callback<> cancel) {
    return {{"取  消", std::move(cancel)}, {"确  定", std::move(confirm)}};
}

Ref<MessageBoxView> MessageBoxView::showMessageBoxView(MessageBoxInfo info, Node* parent,
                                                       std::optional<int> z, bool useContainer) {
    const auto box = make<MessageBoxView>(std::move(info));
    // A parent takes precedence over the container, so `useContainer` has no effect together with
    // one.
    if (parent) {
        addOverScreen(*parent, box, z);
    } else if (useContainer) {
        MessageBoxContainer::show(box);
    } else if (UIRootView* layer = UIRootView::getInstance()) {
        layer->addChild(box, kStackedZOrder);
    }
    // Without a parent, a container or an in-game layer the box is returned without having been
    // added anywhere.
    return box;
}

Ref<MessageBoxView> MessageBoxView::showOnRootView(MessageBoxInfo info) {
    return showMessageBoxView(std::move(info), MainView::getInstance(), ViewZOrder::MessageBoxViewZOrder);
}

void MessageBoxView::onEnter() {
    switch (messageBoxInfo_.style) {
        case MessageBoxStyle::Standard: return buildBox("csb/common/MessageBox.csb");
        case MessageBoxStyle::CornerClose: return buildBox("csb/common/MessageBox2.csb");
        case MessageBoxStyle::OptionalClose: return buildBox("csb/common/MessageBox4.csb");
        case MessageBoxStyle::TimedBanner:
        case MessageBoxStyle::Banner: return buildBanner();
    }
}

void MessageBoxView::onExit() {
    for (const ButtonInfo& info : messageBoxInfo_.buttonsInfo) {
        const auto& [guideTag, btnTag] = info.guideInfo;
        // Only infos that name a button tag are taken back from the guide.
        if (!btnTag.empty()) View_Guide::unregisterGuideWidget(guideTag, btnTag);
    }
}

void MessageBoxView::buildBox(std::string_view layout) {
    Node& root = addLayout(layout);
    // A box with neither text nor panel is still built, with an empty text, but a click on
    // "Panel_1" closes it too.
    if (!messageBoxInfo_.text && !messageBoxInfo_.externalContentPanel) {
        Log::warning("MessageBoxView must have content.");
        root.find("Panel_1").onClick(guarded(&View::close));
    }

    Node& frame = root.find("Image_BG");
    std::span<const ButtonInfo> infos = messageBoxInfo_.buttonsInfo;
    if (messageBoxInfo_.style == MessageBoxStyle::CornerClose) {
        // The first info is taken off for the corner, and the rest go to the ordinary buttons. Of
        // three infos the last two fill the pair; of two, the second stands alone on "Button_1".
        closeWith(frame.find("Button_Close"), infos.empty() ? nullptr : infos.front().buttonCallback);
        if (!infos.empty()) infos = infos.subspan(1);
    } else if (messageBoxInfo_.style == MessageBoxStyle::OptionalClose) {
        frame.find("btn_close").setVisible(bool(messageBoxInfo_.closeCallback));
        closeWith(frame.find("btn_close"), messageBoxInfo_.closeCallback);
    }
    bindButtons(infos, frame.find<Button>("Button_1"), frame.find<Button>("Button_2"),
                frame.find<Button>("Button_3"));
    showPromptRow(frame);
    showContent(frame);
    // Comes last, because the prompt row and the content have both changed the frame's height by
    // now.
    root.doLayout();
}

void MessageBoxView::buildBanner() {
    Node& root = addLayout("csb/common/MessageBox1.csb");
    Button& left = root.find<Button>("Button_1");
    Button& right = root.find<Button>("Button_2");
    // The right button serves as the single one too, so a banner with one button shows it on the
    // right.
    bindButtons(messageBoxInfo_.buttonsInfo, right, left, right);

    Node& content = root.find("Node_Content");
    // The content moves into the place of the hidden left button, by the distance between the two:
    // with the buttons at 300 and 400, it moves 100 to the right.
    if (!left.isVisible())
        content.setPositionX(content.getPosition().x + right.getPosition().x - left.getPosition().x);
    auto& text = content.find<RichText>("Rich_Content");
    text.setString(messageBoxInfo_.text.value_or(""));
    Node& panel = root.find("Panel_Root");
    fitBanner(panel, text.getContentSize().width);
    // Recorded after the shift and the fitting, so that form 0 returns to the fitted row and not
    // to the layout's. It must also be filled before the lanes get shapeBanner, which reads it.
    bannerRow_ = {panel.getContentSize(), content.getPosition(), left.getPosition(), right.getPosition(),
                  root.find("time").getContentSize()};
    // It asks without stopping the game, so it takes a lane of the HUD, clear of its buttons; where no room
    // is as wide as its row, its text stands over its buttons.
    HudLanes::placeInLane(panel, {2, guarded(&MessageBoxView::shapeBanner)});
    HudLanes::keepClear(panel);

    root.timeline().play("animation0");
    if (messageBoxInfo_.style != MessageBoxStyle::TimedBanner) return;
    root.timeline().setLastFrameCallFunc(guarded([this] {
        messageBoxInfo_.animationEndCallback();
        close();
    }));
}

void MessageBoxView::shapeBanner(Node& panel, int form) {
    auto& text = panel.find<RichText>("Rich_Content");
    Node& content = panel.find("Node_Content");
    Node& left = panel.find("Button_1");
    Node& right = panel.find("Button_2");
    Node& time = panel.find("time");
    // Sets back every property that the stacked form changes, so the banner can switch between the
    // forms in any order.
    if (form == 0) {
        text.setMaxWidth(kBannerTextRoom);
        text.setAlignment(Align::Left);
        text.setContentSize({});
        panel.setContentSize(bannerRow_.panel);
        content.setPosition(bannerRow_.content);
        left.setPosition(bannerRow_.left);
        right.setPosition(bannerRow_.right);
        time.setContentSize(bannerRow_.time);
        return;
    }
    // The row limits the text by a maximum width; the stack instead gives it a fixed width, with
    // the height following from the wrapped lines. That height is measured next, so the text must
    // be set up first.
    text.setMaxWidth(0);
    text.setAlignment(Align::Center);
    text.setContentSize({kStackedTextWidth, 0});
    const float textHeight = text.getContentSize().height;
    const float buttonHeight = right.getContentSize().height;
    // With a text 40 high and buttons 30 high this gives 208 + 32 = 240 by 12 + 40 + 8 + 30 + 14 =
    // 104. The text's middle then stands at 104 - 12 - 20 = 72 and the buttons' at 14 + 15 = 29,
    // which leaves the gap of 8 between them.
    const Size size{kStackedTextWidth + 2 * kStackedMargin,
                    kStackedTop + textHeight + kStackedGap + buttonHeight + kStackedBottom};
    panel.setContentSize(size);
    // The text hangs from the content's point by its right edge.
    content.setPosition({kStackedMargin + kStackedTextWidth, size.height - kStackedTop - textHeight / 2});
    const float buttonsY = kStackedBottom + buttonHeight / 2;
    const float half = right.getContentSize().width / 2;
    // Two buttons keep to the side margins, and a single one stands in the middle.
    if (left.isVisible()) {
        left.setPosition({kStackedMargin + half, buttonsY});
        right.setPosition({size.width - kStackedMargin - half, buttonsY});
    } else {
        right.setPosition({size.width / 2, buttonsY});
    }
    // Keeps the difference in width that panel and "time" had in the row: 400 and 380 there make
    // 220 in a panel of 240.
    time.setContentSize(
        {size.width - (bannerRow_.panel.width - bannerRow_.time.width), bannerRow_.time.height});
}

void MessageBoxView::showContent(Node& frame) {
    Node& panel = frame.find("Panel_Content");
    Ref<Node> content = messageBoxInfo_.externalContentPanel;
    if (content) {
        // The caller's node may still hang under another parent, and has to leave it before it is
        // added here.
        content->removeFromParent();
        panel.addChild(content);
    } else {
        Label& label = panel.find<Label>(messageBoxInfo_.isRichText ? "Rich_Content" : "Text_Content");
        label.setLineSpacing(messageBoxInfo_.additionalLineSpace);
        label.setString(messageBoxInfo_.text.value_or(""));
        content = label;
    }
    // Only content that is too tall changes the sizes: 300 in a panel of 220 makes both panel and
    // frame 80 taller, so the frame keeps its space around the panel.
    if (const float excess = content->getContentSize().height - panel.getContentSize().height; excess > 0) {
        growBy(panel, excess);
        growBy(frame, excess);
    }
    // Centred after the growth, as the middle depends on the panel's final height.
    content->centerInParent();
}

void MessageBoxView::showPromptRow(Node& frame) {
    Node& row = frame.find("Panel_Prompt");
    if (messageBoxInfo_.promptKey.empty()) {
        row.setVisible(false);
        // The frame gives up the height of the hidden row. The check box stays null here, which
        // closeWith takes as no tick.
        growBy(frame, -row.getContentSize().height);
        return;
    }
    promptCheckBox_ = row.find<CheckBox>("CheckBox_Prompt");
    promptCheckBox_->setSelected(messageBoxInfo_.isPromptCheckBoxSelected);
    promptCheckBox_->onClick(Sound::Click, nullptr);
    // A click on the row beside the box toggles the tick as well, which makes the target larger.
    row.onClick(Sound::Click,
                guarded([this] { promptCheckBox_->setSelected(!promptCheckBox_->isSelected()); }));
}

void MessageBoxView::bindButtons(std::span<const ButtonInfo> infos, Button& single, Button& left,
                                 Button& right) {
    // All are hidden first, so that only the bound ones show. In a banner `single` and `right` are
    // the same button, so hiding must be finished before any is bound.
    for (Button* button : {&single, &left, &right}) button->setVisible(false);
    // Without infos there is still one button, with the layout's caption, that just closes the
    // box. Infos beyond the second are ignored.
    if (infos.size() < 2) return bindButton(single, infos.empty() ? ButtonInfo() : infos[0]);
    bindButton(left, infos[0]);
    bindButton(right, infos[1]);
}

void MessageBoxView::bindButton(Button& button, const ButtonInfo& info) {
    button.setVisible(true);
    if (!info.buttonText.empty()) button.setTitleText(info.buttonText);
    View_Guide::registerGuideWidget_click(button, info.guideInfo.guideTag, info.guideInfo.btnTag);
    closeWith(button, info.buttonCallback);
}

void MessageBoxView::closeWith(Node& button, Callback<> handler) {
    button.onClick(Sound::Click, guarded([this, handler] {
                       // The check box is looked at on the click and not on binding, since
                       // buildBox binds the buttons before showPromptRow sets it. A tick counts
                       // whichever button is used, the cancelling one included.
                       if (promptCheckBox_ && promptCheckBox_->isSelected())
                           MessageHelper::skipPromptToday(messageBoxInfo_.promptKey);
                       // Runs while the box is still open; closing comes last.
                       handler();
                       close();
                   }));
}
