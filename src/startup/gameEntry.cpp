#include "startup/gameEntry.h"

#include "app/Features.h"
#include "app/ServerConfig.h"
#include "app/SharedRecords.h"
#include "app/ShellState.h"
#include "app/views/common/install.h"
#include "app/views/stage/MainView.h"

namespace {

/// Hooks run in the order of these calls, and a later area's row replaces an earlier one's.
void installAreas() {
    Features& features = Features::getInstance();
    installCommon(features);
}

}  // namespace

void gameEntry() {
    ShellState::getInstance().g_isForRevision = !ServerConfig::getInstance().HOTUP;
    resetSharedRecords();
    installAreas();
    ShowMainView();
}
