#include "app/views/world/install.h"

#include "app/views/world/roleSkill/install.h"
#include "app/views/world/setting/install.h"
#include "app/views/world/tips/install.h"

void installWorld(Features& features) {
    installTips(features);
    installSkills(features);
    installSetting(features);
}
