#pragma once

#include <optional>

#include "app/Deque.h"
#include "app/views/stage/View.h"

class ProgressBar;
class SM_AddExp;
class SM_IntValueChanged;

/// The experience bar along the bottom of the screen. Changes are shown in the order in which they came: a
/// gain as a travelling glow, behind which the others wait.
class MainUIPanel_roleExp : public View {
protected:
    void onEnter() override;

private:
    struct ChangeRequest {
        /// A gain to animate. Without it the bar jumps to the two values below.
        std::optional<int64_t> addExp;
        int64_t curExp = 0;
        int64_t nextExp = 0;
    };

    void onIntValueChanged(const SM_IntValueChanged& change);
    void queuePlayerExp();
    void onAddExp(const SM_AddExp& gain);
    void workQueue();
    void showExp(int64_t curExp, int64_t nextExp);
    void animateGain(int64_t addExp);
    void endGain(Vec2 place);
    Vec2 pointAt(float percent) const;

    Ref<ProgressBar> expBar_;
    /// What the bar stands for, which may lag behind the player's own numbers.
    int64_t curExp_ = 0;
    int64_t nextExp_ = 0;
    Deque<ChangeRequest> expChangeRequestQueue_;
    bool isDoing_ = false;
};
