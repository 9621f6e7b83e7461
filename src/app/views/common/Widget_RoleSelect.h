#pragma once

#include "engine/scene/Node.h"

struct CarouselShape {
    /// The ellipse's horizontal and vertical semi-axes.
    float r_max = 2;
    float r_min = 1;
    /// By how much an item at the back is smaller.
    float scale = 0.55f;
};

/// A carousel: its children, tagged 1 to n, stand on an ellipse, the front one large and in colour. A drag
/// anywhere turns the ring, which then settles with the nearest item in front.
class Widget_RoleSelect : public Node {
public:
    /// Also sizes the widget and anchors it at its centre. Call it before the widget enters the scene.
    void setInfo(CarouselShape shape);
    void addChangeItemHandle(Callback<void(int index)> handler) { handle_changeSeled_ = std::move(handler); }

    int getSelectItemIndex() const { return selected_; }
    /// Turns the shorter way. Turning at once does not call the handler.
    void setSelectItemIndex(int index, bool animated = false);

protected:
    void onEnter() override;
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

private:
    /// In degrees, from 0 up to a full turn.
    double angleOf(int index) const;
    /// The turn that brings the item to the front.
    double offsetOf(int index) const;
    int frontItem() const;
    void placeItems(bool notify);
    void turn(double degrees, bool notify);
    void turnAnimated(double degrees);
    void snap() { turn(offsetOf(frontItem()), true); }

    CarouselShape shape_;
    double rorate_ = 0;
    int selected_ = 1;
    bool dragging_ = false;
    Handle action_rorate_;
    Callback<void(int)> handle_changeSeled_;
};
