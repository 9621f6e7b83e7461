/*
 * Shows the floating panels directly, without the message or event that would bring them up in
 * play. The first has fixed texts; the others take their data from the step's argument.
 */
#include "app/ConstColors.h"
#include "app/views/common/floating/DrinkView.h"
#include "app/views/common/floating/FloatDialog.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/stage/UIRootView.h"
#include "tests/harness/tour/Steps.h"

TOUR_CALL(floatDialog) {
    FloatDialog::showFloatDialog(
        {.titles = {{"追风靴", TextColor::cl_vip}, {"即将用完", TextColor::cl_white}},
         .desc = {{"补充后可以继续一键传送", TextColor::cl_desc_color}},
         .buttons = {{{"不再提醒"}, {"前往购买"}}}});
}

/// With the list of wines.
TOUR_CALL(drinkPanel) {
    // Hands over the node found as Button_treasure, so that button should be on the screen.
    DrinkView::showDrinkPanel(player.find("Button_treasure"), with);
}

/// With the tiers, whose thresholds are under "GemLevel".
TOUR_CALL(activationBonus) {
    make<Widget_CommonActivate>(ActivateInfo{40, with, "GemLevel", "宝石总等级加成"})
        ->attachTo(*UIRootView::getInstance(), {320, 500});
}
