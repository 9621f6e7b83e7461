#pragma once

#include "app/views/common/pushed/ResultDialog.h"
#include "base/Json.h"

/// The end of a single copy, fought or swept: success or failure, two prizes, the tries left today, another
/// sweep, and the way out, which the server's transaction waits on. Five seconds leave by themselves; a swept
/// copy's way out answers nothing, and a newer settlement leaves this one.
class ActivityFinishView : public ResultDialog {
public:
    ActivityFinishView(int transID, const std::string& infoJsonStr);

    /// Leaves, answering the transaction whatever the mode.
    void autoClose();

private:
    void onShow() override;
    void onFinish() override;
    void answer(int result);

    int transID_;
    Json info_;
    bool sweep_;
    bool answered_ = false;
};
