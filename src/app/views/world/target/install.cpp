/*
 * Registers the target panel as a view and has the target switcher created on entering the game.
 */
#include "app/views/world/target/install.h"

#include "app/Features.h"
#include "app/views/world/target/ObjBriefInfoView.h"
#include "app/views/world/target/UnitChoose.h"
#include "base/Runtime.h"

void installTargets(Features& features) {
    features.addView<ObjBriefInfoView>("ObjBriefInfoView");
    features.addHook(Features::Moment::EnterGame, [] { gameInstance<UnitChoose>(); });
}
