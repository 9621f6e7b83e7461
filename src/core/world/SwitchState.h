/*
 * Keeps one flag, off at first, and tells listeners of real changes only.
 */
#pragma once

#include <utility>

#include "core/MsgCenter.h"
#include "protocol/messages/WorldLocal.h"

/// A flag that posts its local message whenever it changes.
class SwitchState {
public:
    explicit SwitchState(LocalMsgID notice) : notice_(notice) {}

    bool isOn() const { return on_; }
    void set(bool on) {
        // Stores the value before posting, so a listener that asks `isOn` sees the new one; a
        // repeated value ends here.
        if (std::exchange(on_, on) == on) return;
        const auto state = LM_SwitchState::create();
        state->setIsSwitchOn(on);
        MsgCenter::getInstance().postLocalMsg(notice_, state);
    }

private:
    LocalMsgID notice_;
    bool on_ = false;
};
