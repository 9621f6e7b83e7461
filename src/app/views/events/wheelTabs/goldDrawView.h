#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The ingot wheel of the limited events: six sectors of ingots round a pointer. A turn costs ingots and may
/// need a level; the server picks the sector, the pointer turns four times round onto it, and the sector is
/// then paid out. The draw button holds from a press until that payout has been asked for; every leaving
/// asks for one too.
class goldDrawView : public View {
public:
    goldDrawView();

    bool isTurning() const { return turning_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showYuanBaoDrawView(const Json& base);
    void updateYuanBaoDrawView(const Json& change);
    void drawYuanBaoStart(const Json& reply);
    void onDrawPressed();
    void payOut();
    void setDrawButton();

    /// From a press until the payout is asked for.
    bool turning_ = false;
    /// While the pointer turns to a sector.
    bool spinning_ = false;
    bool ready_ = false;
};
