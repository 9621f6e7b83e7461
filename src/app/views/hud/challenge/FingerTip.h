#pragma once

#include "core/Listening.h"
#include "engine/scene/Node.h"

/// The place of a pointing hand that the server switches on and off.
class FingerTip : public Listening<Node> {
public:
    /// The server's numbers for the buttons.
    enum class ActionType { RandomBoss = 1, FreeVip = 3 };

    FingerTip(ActionType type, std::string handName) : type_(type), handName_(std::move(handName)) {}

    void dismiss() { removeAllChildren(); }

protected:
    void onEnter() override;

private:
    void onRequest(const Json& request);

    ActionType type_;
    std::string handName_;
};
