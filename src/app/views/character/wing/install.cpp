/*
 * Registers the wing tab's view by name, and its red-point check as a test.
 */
#include "app/views/character/wing/install.h"

#include "app/Features.h"
#include "app/views/character/wing/WingView.h"

void installWings(Features& features) {
    features.addView<WingView>("WingView");
    features.addTest("WingView.showRedPoint", [] { return WingView::showRedPoint(); });
}
