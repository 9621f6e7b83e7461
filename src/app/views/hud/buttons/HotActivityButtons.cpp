/*
 * Announces a fixed table of reminder buttons to the registry of hot activities, one call per row.
 * Each row pairs the data a button is shown with, such as its icon and module, with the name of a
 * test that tells whether the reminder applies.
 */
#include "app/views/hud/buttons/HotActivityButtons.h"

#include "app/Features.h"
#include "app/views/stage/HotActivities.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/UiEnums.h"

namespace {

struct Reminder {
    int buttonID;
    int icon;
    Module_Switch_ID module;
    std::optional<std::string_view> caption;
    std::string_view test;
};

constexpr Reminder kReminders[] = {
    {ConstBtnId::ACTION_NOTIFY_HERO_UPGRADE, 2, Module_Switch_ID::HERO, "", "HeroView.checkShowHeroByLevel"},
    {ConstBtnId::ACTION_NOTIFY_HERO_TRAIN, 3, Module_Switch_ID::HERO, "", "HeroView.checkShowHeroByTrainLv"},
    {ConstBtnId::ACTION_NOTIFY_HIDE_MAP,
     1,
     Module_Switch_ID::MODULE_SWITCH_HIDEMAP,
     {},
     "HideMapView.checkCanShowHideMap"},
};

}  // namespace

void registerHotActivityButtons() {
    for (const Reminder& reminder : kReminders) {
        const Json info = Json::object({{"caption", reminder.caption},
                                        {"effect", 1},
                                        {"ico", reminder.icon},
                                        {"moduleid", reminder.module}});
        // The test is looked up by name each time the callback runs, not here, so the area that
        // owns it may register it later.
        HotActivities::getInstance().registerHotActivityButton(
            reminder.buttonID, info,
            unowned([test = reminder.test] { return Features::getInstance().test(test); }));
    }
}
