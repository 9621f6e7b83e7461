#pragma once

#include "app/views/stage/View.h"

/// The reward centre's gift code: one line to type a code, sent as typed.
class RedeemCodeView : public View {
protected:
    void onEnter() override;

private:
    void getGift();
};
