#include "app/views/hud/panels/install.h"

#include "app/Features.h"
#include "app/views/hud/panels/AttackModeView.h"
#include "app/views/hud/panels/HRockerView.h"
#include "app/views/hud/panels/MainUIPanel_deviceInfo.h"
#include "app/views/hud/panels/MainUIPanel_roleExp.h"
#include "app/views/hud/panels/MainUIPanel_roleInfo.h"
#include "app/views/hud/panels/ShowBuffView.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "protocol/PanelID.h"

void installHudPanels(Features& features) {
    features.addView<MainUIPanel_roleInfo>("MainUIPanel_roleInfo");
    features.addView<MainUIPanel_roleExp>("MainUIPanel_roleExp");
    features.addView<MainUIPanel_deviceInfo>("MainUIPanel_deviceInfo");
    features.addView<MainUIPanel_taskAndTroop>("MainUIPanel_taskAndTroop");
    features.addView<AttackModeView>("AttackModeView");
    features.addView<ShowBuffView>("ShowBuffView");
    features.addView<HRockerView>("HRockerView");
    features.addOpener(PanelID::VIPPanel, MainUIPanel_roleInfo::openVipPage);
}
