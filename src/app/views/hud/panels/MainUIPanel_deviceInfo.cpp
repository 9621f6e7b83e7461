/*
 * Fills a small status panel once on entry and then from three repeating timers. Each timer
 * redraws one reading from its current source, so nothing is kept between ticks.
 */
#include "app/views/hud/panels/MainUIPanel_deviceInfo.h"

#include <fmt/core.h>

#include "app/DeviceInfo.h"
#include "app/ShellState.h"
#include "app/views/common/Pictures.h"
#include "base/Clock.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/UiEnums.h"

namespace {

// Counted from the moment of entry, not from a full minute, so the shown time can trail the clock
// by almost a minute.
constexpr double kClockSeconds = 60;
constexpr double kNetStateSeconds = 30;
constexpr double kBatterySeconds = 60;

}  // namespace

void MainUIPanel_deviceInfo::onEnter() {
    addLayout("csb/mainUIView/MainUIPanel_deviceInfo.csb");
    // Hides only the inner panel; the timers below run either way.
    find("Panel_DeviceState")
        .setVisible(!ShellState::getInstance().isHiddenForRevision(UI_VISIBLE_ID::UI_DEVICE_INFO));
    // Drawn at once, so that the readings need not wait for their first tick.
    showTime();
    showNetState();
    showBatteryLevel();
    every(kClockSeconds, guarded(&MainUIPanel_deviceInfo::showTime));
    every(kNetStateSeconds, guarded(&MainUIPanel_deviceInfo::showNetState));
    every(kBatterySeconds, guarded(&MainUIPanel_deviceInfo::showBatteryLevel));
}

void MainUIPanel_deviceInfo::showTime() {
    const LocalTime now = Clock::getInstance().today();
    // Both parts are padded to two digits: 9 and 5 give "09:05".
    find<Label>("Text_Time").setString(fmt::format("{:02}:{:02}", now.hour, now.minute));
}

void MainUIPanel_deviceInfo::showNetState() {
    setPictureIfKnown(find<Sprite>("Image_NetState"),
                      fmt::format("ui_mainView_netstate_{}.png", getNetState()));
}

void MainUIPanel_deviceInfo::showBatteryLevel() {
    find<ProgressBar>("LoadingBar_BatteryLevel").setPercent(getBatteryLevel());
}
