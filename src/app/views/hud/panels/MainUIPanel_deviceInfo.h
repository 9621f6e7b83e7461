#pragma once

#include "app/views/stage/View.h"

/// The device's clock, network state and battery.
class MainUIPanel_deviceInfo : public View {
protected:
    void onEnter() override;

private:
    void showTime();
    void showNetState();
    void showBatteryLevel();
};
