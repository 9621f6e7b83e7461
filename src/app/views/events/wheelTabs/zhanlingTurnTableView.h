#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

class WheelRing;

/// The lottery wheel of the limited events: twelve prizes, spun for ingots as many times a day as the server
/// allows. The highlight runs as on the lucky wheel and lands on the prize drawn, which is claimed a second
/// later. Leaving claims in any case, and keeps the choice to skip the animation for the device.
class zhanlingTurnTableView : public View {
public:
    static constexpr const char* kSkipKey = "jumpzhanlingAction";

    zhanlingTurnTableView();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBaseInfo(const Json& base);
    void onChangeInfo(const Json& change);
    void onStartReply(const Json& reply);
    void onStartTapped();
    void onUpdate_gain();
    void afterGain();

    Json lotteryChangeInfo_;
    /// Until a spin counts the entries of its prize list.
    int slots_ = 12;
    Json info_turnReslut_;
    bool skip_ = false;
    Ref<WheelRing> ring_;
};
