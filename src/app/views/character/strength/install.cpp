/*
 * Registers the strength views with Features, together with their red point tests and progress
 * sources. Each is entered under a string, so renaming a class or method does not change the name
 * by which it is looked up.
 */
#include "app/views/character/strength/install.h"

#include "app/Features.h"
#include "app/views/character/strength/HPMPStrengthView.h"
#include "app/views/character/strength/RoleDropRateDialog.h"
#include "app/views/character/strength/innerStrengthView.h"

void installStrength(Features& features) {
    features.addView<innerStrengthView>("innerStrengthView");
    features.addTest("innerStrengthView.showRedPoint", &innerStrengthView::showRedPoint);
    features.addProgress("innerStrengthView.getHelperInfo", &innerStrengthView::getHelperInfo);

    features.addView<HPMPStrengthView>("HPMPStrengthView");
    features.addTest("HPMPStrengthView.showRedPoint", &HPMPStrengthView::showRedPoint);
    features.addProgress("HPMPStrengthView.getHelperInfo", &HPMPStrengthView::getHelperInfo);

    // The dialog has a red point test but, unlike the two tabs, no progress source.
    features.addView<RoleDropRateDialog>("RoleDropRateDialog");
    features.addTest("RoleDropRateDialog.checkIsRedPoint", &RoleDropRateDialog::checkIsRedPoint);
}
