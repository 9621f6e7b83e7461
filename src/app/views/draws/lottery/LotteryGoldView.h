#pragma once

#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// The fortune draw that turns draws into gold: free draws once a countdown of the server's has run out, and
/// draws paid in ingots at a price that rises. The server may make a draw critical, and sure to be after the
/// count that the hint shows; below its VIP level the screen names that level instead. Every change of the
/// player's gold asks the server for the counters again, which is how they follow a draw.
class LotteryGoldView : public Window {
protected:
    void onOpen() override;

private:
    void showBaseConfig(const Json& config);
    void showChangeData(const Json& change);
    void showDrawn(bool free, const Json& result);
    void drawForIngots();
    void intValueChanged(const SM_IntValueChanged& message);

    bool changeInfoFlag_ = false;
    int64_t ybtimes_ = 0;
    int64_t needyb_ = 0;
};
