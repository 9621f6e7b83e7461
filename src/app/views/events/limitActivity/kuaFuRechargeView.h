#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/ActivityEnums.h"
#include "protocol/ModuleID.h"

class StripedList;

/// A ranking of the players of all servers in an event, by the ingots recharged or those consumed: the
/// rewards by place, six places at least on a page, one's own place, and the way to recharge or to claim
/// one's reward.
class kuaFuRechargeView : public View {
public:
    static constexpr int kPageRows = 6;

    explicit kuaFuRechargeView(KUAFU_RANK_TYPE orderid) : orderid_(orderid) {}

protected:
    void onEnter() override;

private:
    void showKuaFuView(const Json& base);
    void updateRankKuaFuView(const Json& ranking);
    void drawName(Node& row, int index) const;

    KUAFU_RANK_TYPE orderid_;
    ModuleID moduleID_ = ModuleID::MODULE_ID_AREA_ORDER;
    Json ranking_;
    Weak<StripedList> names_;
};
