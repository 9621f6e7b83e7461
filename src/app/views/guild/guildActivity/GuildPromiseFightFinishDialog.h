#pragma once

#include "app/views/common/pushed/ResultDialog.h"

/// What the player won in a promise fight: up to five prizes of the prize text, centred, closing by itself
/// after five seconds.
class GuildPromiseFightFinishDialog : public ResultDialog {
public:
    static constexpr size_t kMostShown = 5;

    explicit GuildPromiseFightFinishDialog(std::string prizes);

private:
    void onShow() override;

    std::string prizes_;
};
