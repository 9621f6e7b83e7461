#pragma once

#include "app/views/stage/Window.h"

/// The prizes of a finished escort, and a button that ends the escort or goes on to the next one.
class DartCartRewardDlg : public Window {
public:
    explicit DartCartRewardDlg(Json reward) : reward_(std::move(reward)) {}

    struct Place {
        float x;
        float width;
    };
    /// Where the prize list stands, and how wide it is, so that so many prizes are centred and none is cut;
    /// up to three stand in the list's own width, which shows three.
    static Place listPlace(size_t prizes, Size dialog, float listWidth);

protected:
    void onOpen() override;

private:
    Json reward_;
};
