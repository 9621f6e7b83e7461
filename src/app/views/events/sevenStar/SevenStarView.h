#pragma once

#include <optional>

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The seven stars of the continuous recharge: one lights on each day whose recharge meets the target. It
/// shows today's recharge, the current step's prizes and their claim, what the stars grant, a tip for the
/// next star and, while a temporary buff runs, its time left with the offer to keep it. One stands at a
/// time, and it stays when other windows close the rest.
class SevenStarView : public Window {
public:
    SevenStarView();
    /// Null while one is open; each caller adds what it gets at once.
    static Ref<SevenStarView> create();

protected:
    void onOpen() override;

private:
    static void onRechargeBtnEvent();
    static void onGetBtnEvent();
    void refreshView();
    void startBuffCountdown(int64_t seconds);
    void showBuff(bool running);
    void showTip(int step);
    void showPrizes(const Json& prizes);

    Json tipInfoList_;
    std::optional<float> laidOutTipHeight_;
    int totalDay_ = 0;
    /// The last change, absent until the first comes.
    Json change_;
    int64_t buffLeft_ = 0;
    Handle countDown_;
};
