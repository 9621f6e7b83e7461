#pragma once

#include "app/views/stage/Window.h"

/// The prizes of a finished escort, and a button that ends the escort or goes on to the next one.
class DartCartRewardDlg : public Window {
public:
    explicit DartCartRewardDlg(Json reward) : reward_(std::move(reward)) {}

    /// Where the prize list stands so that so many prizes are centred.
    static float listX(size_t prizes);

protected:
    void onOpen() override;

private:
    Json reward_;
};
