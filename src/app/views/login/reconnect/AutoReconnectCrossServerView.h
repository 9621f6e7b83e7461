#pragma once

#include <string>

#include "app/views/stage/View.h"

/// The game gate of another area, and the role id that it admits.
struct JumpTarget {
    std::string gateIp;
    int gatePort = 0;
    std::string roleID;
};

/// Carries the player straight to another area's game gate, with no login on the way.
class AutoReconnectCrossServerView : public View {
public:
    explicit AutoReconnectCrossServerView(JumpTarget target) : target_(std::move(target)) {}

protected:
    void onEnter() override;

private:
    void onConnected();
    void onConnectFailed();

    JumpTarget target_;
    int gameServerConnectCnt_ = 1;
};
