#pragma once

#include <map>
#include <vector>

#include "app/views/stage/View.h"

class ClaimRow;

/// The reward centre's daily liveness: the day's tasks with their go-to and claim buttons, and the boxes that
/// the day's points open along a bar.
class DayActiveView : public View {
public:
    /// Task states of this module.
    enum class TaskState {
        STATUS_CAN_DRAW = 0,
        STATUS_NOT_DRAW = 1,
        STATUS_LEVEL_LOW = 2,
        STATUS_HAVE_DRAW = 3
    };

    void showConfigInfo(const Json& config);
    /// Draws the boxes and every row, and sorts the rows: claimable, not done, level too low, claimed.
    void showChangeInfo(const Json& change);
    /// Draws one task's row where it stands.
    void showTaskState(const Json& task);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Phase {
        Weak<Node> box;
        std::vector<Json> award;
        /// The box's last flag; absent before change data.
        Json flag;
    };

    void openPhase(int k);
    void closeOnRequest(const Json& request);

    std::map<int, Ref<ClaimRow>> rows_;
    std::map<int, int64_t> maxtimes_;
    std::vector<Phase> phases_;
    int64_t maxLiveness_ = 0;
    bool shown_ = false;
};
