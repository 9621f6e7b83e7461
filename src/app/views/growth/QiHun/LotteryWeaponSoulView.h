#pragma once

#include <array>

#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// The weapon-soul lottery: a single draw, free when its countdown has run out and else for ingots, and a
/// multi draw for ingots; the draws left to the guaranteed one, the score and the last draw's items. The
/// server's base and change information decide everything shown.
class LotteryWeaponSoulView : public Window {
public:
    static constexpr int kSingle = 1, kMulti = 2;
    static constexpr int kShownItems = 5;

    LotteryWeaponSoulView();

    void onLottery(int mode);

protected:
    void onOpen() override;
    void onClose() override;

private:
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void onRecv_baseInfo(const Json& info);
    void onRecv_changeInfo(const Json& info);
    void onRecv_drawItems(const Json& result);
    void showYield();
    void intValueChanged(const SM_IntValueChanged& message);
    void refresh_yuanbao();
    void refresh_score();
    void refresh_mustGainTimes();
    void refresh_leftTime();
    void showFree();

    std::array<int64_t, 2> YB_lottery_{0, 0};
    int64_t freeTime_ = 0;
    int mustGetLeftTimes_ = 0;
    int64_t score_ = 0;
};
