/*
 * Registers the main HUD view by name, then has the panels and screen effects register themselves.
 */
#include "app/views/hud/install.h"

#include "app/Features.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/panels/install.h"
#include "app/views/hud/pushes/ScreenEffects.h"

void installHud(Features& features) {
    features.addView<MainUIView>("MainUIView");
    installHudPanels(features);
    installScreenEffects(features);
}
