#pragma once

#include "app/views/bosses/BossFloors.h"
#include "app/views/bosses/BossPage.h"
#include "base/Json.h"
#include "protocol/Message.h"

/// The cross-server world boss: what it drops, how long until it comes again, and go.
class CrossIndex : public BossPage {
public:
    static constexpr int kFloor = 1;

    CrossIndex();
    void setViewFocus(const PageFocus& focus) override;

protected:
    void onEnter() override;

private:
    void onRecv(FuncID function, const Json& reply);
    void showPrizes(const Json& info);
    void step();

    BossFloors requests_;
    Json changes_;
};
