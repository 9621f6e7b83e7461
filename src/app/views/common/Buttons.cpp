/*
 * Helpers for click handling, countdowns in button titles and check box captions. Both
 * button_addListener functions reset the button before they install the click and start counting.
 * One disables the button during the count, while the other leaves it clickable and runs the
 * callback when the count ends. Lambdas capture their widget weakly, so a callback stored on a
 * button doesn't keep that button alive.
 */
#include "app/views/common/Buttons.h"

#include <fmt/core.h>

#include "app/views/common/CountdownLabel.h"

namespace {

constexpr float kClickZoom = 0.05f;
constexpr const char* kSelectedCaption = "Text_Selected";
constexpr const char* kUnselectedCaption = "Text_Unselected";

// The same button can be set up repeatedly, so a countdown still running from before is stopped
// first; it would otherwise go on changing the new title.
void resetButton(Button& button, const std::string& caption) {
    button.stopAllActions();
    CountdownLabel::stop(button);
    button.setVisible(true);
    button.setTouchEnabled(true);
    button.setEnabled(true);
    button.setTitleText(caption);
}

void countDownInTitle(Button& button, const std::string& caption, int seconds, Callback<> ended) {
    const auto show = button.guarded([self = Weak(button), caption](int64_t left) {
        // With the caption "OK" and 5 seconds left the title is "OK(5)秒"; at 0 the plain caption
        // returns.
        self.lock()->setTitleText(left > 0 ? fmt::format("{}({})秒", caption, left) : caption);
    });
    CountdownLabel::run(button, seconds, show, std::move(ended));
}

void lockFor(Button& button, const std::string& caption, int seconds) {
    // Without a positive duration the button stays enabled and its title shows no count.
    if (seconds <= 0) return;
    button.setEnabled(false);
    countDownInTitle(button, caption, seconds,
                     button.guarded([self = Weak(button)] { self.lock()->setEnabled(true); }));
}

}  // namespace

void addClickEventListenerEx(Node& widget, Callback<> callback, std::string_view soundName) {
    widget.onClick(soundName.empty() ? "" : fmt::format("sound/{}.mp3", soundName), std::move(callback));
}

void button_setAutoScaleWhenClick(Button& button) {
    button.setZoomScale(kClickZoom);
}

void button_addListener_delayCanTouch(Button& button, const std::string& caption, Callback<> callback,
                                      int seconds, std::string_view soundName) {
    resetButton(button, caption);
    const auto click = button.guarded([self = Weak(button), caption, callback, seconds] {
        callback();
        lockFor(*self.lock(), caption, seconds);
    });
    addClickEventListenerEx(button, click, soundName);
    // The lock also applies at once, before the first click. With 3 seconds the button starts
    // disabled for 3, and a click disables it for 3 more.
    lockFor(button, caption, seconds);
}

void button_addListener_delayExec(Button& button, const std::string& caption, Callback<> callback,
                                  int seconds, std::string_view soundName) {
    resetButton(button, caption);
    addClickEventListenerEx(button, callback, soundName);
    // The callback serves both the click and the end of the count; without a positive duration
    // only a click runs it.
    if (seconds > 0) countDownInTitle(button, caption, seconds, callback);
}

void widget_setCloseBtn(Node& root, const Node& container, std::string_view buttonName, Callback<> closing) {
    Node* button = container.seek(buttonName);
    if (!button) return;
    button->onClick(root.guarded([self = Weak(root), closing] {
        // Runs before the removal, so closing still finds root where it was.
        closing();
        self.lock()->removeFromParent();
    }));
}

void setSelectedEx(CheckBox& box, bool selected) {
    box.setSelected(selected);
    Node* whenSelected = box.getChildByName(kSelectedCaption);
    Node* otherwise = box.getChildByName(kUnselectedCaption);
    // With just one of the two captions nothing is switched, so a lone caption stays visible in
    // both states.
    if (!whenSelected || !otherwise) return;
    whenSelected->setVisible(selected);
    otherwise->setVisible(!selected);
}

void setTitleText(CheckBox& box, std::string_view text) {
    bool hasCaption = false;
    for (const char* name : {kSelectedCaption, kUnselectedCaption}) {
        if (auto* caption = box.tryFind<Label>(name)) {
            caption->setString(text);
            hasCaption = true;
        }
    }
    // The box's own title is the fallback for a box with neither caption; a single one is enough
    // to leave it alone.
    if (!hasCaption) box.setTitleText(text);
}
