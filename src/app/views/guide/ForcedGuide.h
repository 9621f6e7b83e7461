#pragma once

#include <map>
#include <string>

#include "app/views/guide/GuideRecord.h"
#include "app/views/stage/View.h"

class GuideView;

/// The side of the target on which the arrow stands. `Keep` leaves it as it is.
enum class HitDir { Keep, Left, Down, Right, Up };

/// A running forced guide: it blocks the screen but for one widget, holds the player still, and steps through
/// its script. A touch on that widget reaches both the widget and the guide.
class ForcedGuide : public View {
public:
    /// A step that takes longer ends the guide.
    static constexpr int kMaxStepFrames = 600;

    explicit ForcedGuide(const GuideRecord& record) : record_(record), steps_(record.steps()) {}

    const GuideRecord& record() const { return record_; }
    /// Runs one frame. False when the guide is over: finished, skipped or timed out.
    bool update();
    /// Gives auto-fight back, if the guide took it.
    void restorePlayer();

    // For the operations

    GuideView& view() const;
    /// Frames since the step began.
    int guideWaitTime() const { return guideWaitTime_; }
    /// Shows a layout until the step's tap.
    Node& addStepNode(std::string_view layout);
    /// With `isHitOnTouchBegin` the touch may end anywhere.
    void setHitTarget(Node& widget, HitDir direction, bool isHitOnTouchBegin = false);
    void nextStep();
    /// From here on the player is left to the game.
    void handOver() { mainPlayerIsGuideCommandTree_ = true; }
    /// True until the widget has rested, at `lowestY` or above, from one call to the next.
    bool checkWidget_isMoveOverY(std::string_view name, float lowestY, float tolerance = 1);
    bool checkWidget_isMove(std::string_view name);

protected:
    void onEnter() override;

private:
    StepResult runStep(const GuideStep& step);
    void listenForTouches();
    void followTarget();
    /// Dims the screen but for `world`, a box in the world's points; all of it when that is empty.
    void shadeAround(const Rect& world);
    bool isOnTarget(const Touch& touch) const {
        return guideArea_.contains(touch.location) && !guideArea_.empty();
    }

    GuideRecord record_;
    std::vector<GuideStep> steps_;
    size_t step_ = 0;
    int guideWaitTime_ = 0;
    bool awaitsTap_ = false;

    Ref<Node> stepNodes_;
    Ref<Node> guideHitAni_;
    Weak<Node> hitbtn_;
    /// The target's box in the world; empty without a target.
    Rect guideArea_;
    bool isActionInTouchBegin_ = false;
    std::map<std::string, Vec2> checkInfo_;

    bool mainPlayerIsAutomaticBeforeGuide_ = false;
    bool mainPlayerIsGuideCommandTree_ = false;
};
