#pragma once

#include <set>

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

/// The super-value gift chains: a row of steps bought for ingots or claimed free strictly in order, then a
/// final prize that the server makes drawable; the rules and the time left by whole minutes.
class SuperValueGiftView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void showRows();
    void showStates();
    Node& addCell(Node& line, int position, const Json& item, const std::string& name);
    /// Takes the press unless the button took one within half a second.
    bool takesPress(const std::string& button);

    Ref<Node> cellTemplate_;
    std::set<std::string> isClickOnBuy_;
};
