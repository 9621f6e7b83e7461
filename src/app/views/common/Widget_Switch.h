#pragma once

#include "engine/scene/Node.h"

/// An on/off switch made of two nodes, of which it shows one. It has the size of the first.
class Widget_Switch : public Node {
public:
    /// With the usual pair of pictures.
    Widget_Switch();
    Widget_Switch(Ref<Node> nodeOn, Ref<Node> nodeOff);

    bool isOn() const { return on_; }
    /// Never calls the listener.
    void setOn(bool on);
    /// Taps do nothing until there is a listener.
    void addSwitchListener(Callback<void(bool on)> listener) { listener_ = std::move(listener); }
    bool isLock() const { return locked_; }
    void setLock(bool locked) { locked_ = locked; }

protected:
    void onTapped() override;

private:
    Ref<Node> nodeOn_;
    Ref<Node> nodeOff_;
    Callback<void(bool)> listener_;
    bool on_ = false;
    bool locked_ = false;
};
