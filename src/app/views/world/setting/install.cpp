/*
 * Registers the opener for ClientPanel::Setting, which makes a new settings window each time it
 * runs.
 */
#include "app/views/world/setting/install.h"

#include "app/ClientPanel.h"
#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/world/setting/SettingView.h"

void installSetting(Features& features) {
    features.addOpener(ClientPanel::Setting, [] { UIRootView::addSettingView(make<SettingView>()); });
}
