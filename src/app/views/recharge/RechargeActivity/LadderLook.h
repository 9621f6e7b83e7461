#pragma once

#include "app/views/common/items/ClaimRow.h"

/// The claim states that the recharge activities' ladders share.
enum Btn_State { STATUS_NOT_DRAW = 1, STATUS_CAN_DRAW = 2, STATUS_HAVE_DRAW = 3 };

/// One control for each state: the go-to button, the claim button or the claimed mark; none for another.
inline ClaimLook ladderLook(int flag) {
    switch (flag) {
        case STATUS_NOT_DRAW: return ClaimLook::Go;
        case STATUS_CAN_DRAW: return ClaimLook::Claim;
        case STATUS_HAVE_DRAW: return ClaimLook::Claimed;
        default: return ClaimLook::None;
    }
}
