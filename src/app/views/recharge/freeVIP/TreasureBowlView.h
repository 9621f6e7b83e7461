#pragma once

#include "app/views/stage/Window.h"

/// The treasure bowl's window: its rule, the gold now in it and a claim. The countdown to the next draw is
/// the HUD button's.
class TreasureBowlView : public Window {
protected:
    void onOpen() override;

private:
    void showBaseConfig(const Json& config);
    void showChangeInfo(const Json& change);
};
