#pragma once

#include "app/views/common/pushed/ResultDialog.h"

/// The rewards of a finished guild boss fight, up to ten in two rows; its exit opens the guild's goods
/// applications, and it closes by itself after five seconds.
class guildBossFinishView : public ResultDialog {
public:
    static constexpr size_t kMostShown = 10;

    explicit guildBossFinishView(Json rewards);

private:
    void onShow() override;

    Json rewards_;
};
