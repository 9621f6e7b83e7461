/*
 * Animates the mask's percent down to 0, and calls `ended` as the last step of the same action
 * sequence.
 */
#include "app/views/world/roleSkill/CoolDown.h"

#include "engine/actions/Action.h"
#include "engine/widgets/RadialProgress.h"

void runCoolDown(RadialProgress& mask, double seconds, float fromPercent, Callback<> ended) {
    // A run stopped here never reaches its own `ended`.
    mask.stopAllActions();
    mask.setPercent(fromPercent);
    mask.runAction(
        act::sequence({act::progress(seconds, fromPercent, 0, mask.guarded(&RadialProgress::setPercent)),
                       act::call(std::move(ended))}));
}
