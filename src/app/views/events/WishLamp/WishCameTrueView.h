#pragma once

#include "app/views/stage/View.h"

/// The wish come true: a free prize to take and a discount gift to buy once. Leaving gives up what was not
/// taken, after a question.
class WishCameTrueView : public View {
public:
    WishCameTrueView();

protected:
    void onEnter() override;

private:
    /// Takes the buttons off for what is done.
    void showUsed();
    void onClose();
};
