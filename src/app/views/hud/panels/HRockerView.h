#pragma once

#include "app/views/stage/View.h"

/// Walking directions, clockwise from up.
enum class tagDirection {
    rocker_stay = -1,
    rocker_up,
    rocker_right_up,
    rocker_right,
    rocker_right_down,
    rocker_down,
    rocker_left_down,
    rocker_left,
    rocker_left_up,
};

/// The joystick. Its centre jumps under the finger, and it hands the player a direction in every frame until
/// the finger lifts.
class HRockerView : public View {
public:
    /// The straight directions take what lies within half their length to either side; no offset is
    /// `rocker_stay`.
    static tagDirection directionOf(Vec2 offset);

protected:
    void onEnter() override;

private:
    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    void handOnDirection() const;

    Ref<Node> area_;
    Ref<Node> center_;
    Ref<Node> knob_;
    Vec2 restPlace_;
    /// How far the knob travels.
    float rockerBGR_ = 0;
    tagDirection rockerDirection_ = tagDirection::rocker_stay;
    /// Live while a finger is down.
    Handle dragging_;
    bool isJoyStickOn_ = true;
};
