/*
 * Registers the meridian view, its test and its progress source under string names, and queries
 * the server on entering the game so that `hasNew` can have data before the view is first opened.
 */
#include "app/views/character/meridian/install.h"

#include "app/Features.h"
#include "app/views/character/meridian/Meridian_Controller.h"
#include "app/views/character/meridian/RoleJingMai.h"

void installMeridians(Features& features) {
    features.addHook(Features::Moment::EnterGame,
                     [] { Meridian_Controller::getInstance().postMsg_query(0); });
    features.addView<RoleJingMai>("RoleJingMai");
    features.addTest("Meridian_Controller.hasNew", &Meridian_Controller::hasNew);
    features.addProgress("Meridian_Controller.getUpgradeLoadingData",
                         &Meridian_Controller::getUpgradeLoadingData);
}
