/*
 * Stacks two nodes and shows the one that matches the state. A tap changes the state through the
 * same setter that callers use and only then tells the listener, which therefore already finds the
 * new value in the switch.
 */
#include "app/views/common/Widget_Switch.h"

#include "engine/widgets/Sprite.h"

Widget_Switch::Widget_Switch()
    : Widget_Switch(make<Sprite>("ui_common_switch1_on.png"), make<Sprite>("ui_common_switch1_off.png")) {}

Widget_Switch::Widget_Switch(Ref<Node> nodeOn, Ref<Node> nodeOff)
    : nodeOn_(std::move(nodeOn)), nodeOff_(std::move(nodeOff)) {
    setAnchorPoint(Anchor::Center);
    setContentSize(nodeOn_->getContentSize());
    addChild(nodeOn_).centerInParent();
    addChild(nodeOff_).centerInParent();
    setTouchEnabled(true);
    setOn(false);
}

void Widget_Switch::setOn(bool on) {
    on_ = on;
    nodeOn_->setVisible(on);
    nodeOff_->setVisible(!on);
}

void Widget_Switch::onTapped() {
    // The lock stops taps only; setOn still works from code.
    if (locked_ || !listener_) return;
    setOn(!on_);
    listener_(on_);
}
