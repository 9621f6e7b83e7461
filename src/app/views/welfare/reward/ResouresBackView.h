#pragma once

#include "app/views/stage/View.h"

/// The reward centre's buy-back: what the player missed and may still buy, for bound ingots or ingots.
class ResouresBackView : public View {
public:
    void showConfig(const Json& config);
    /// Rebuilds the list from empty.
    void showChange(const Json& entries);

protected:
    void onEnter() override;
};
