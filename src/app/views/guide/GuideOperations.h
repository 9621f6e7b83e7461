#pragma once

#include "app/views/guide/ForcedGuide.h"

/// What the steps of a forced guide are made of. A step runs its operations in order within one frame, and
/// then awaits a tap on the last target that they found. Names and texts are literals: they are kept, not
/// copied.
namespace guideOp {

enum class Side { Left, Right };

/// Shows a layout, one of whose widgets is the target.
GuideOperation openCsb(std::string_view layout, std::string_view hitWidget, HitDir hitDir);
/// Shows the adviser's talk box on that side.
GuideOperation talk(std::string_view text, Side pos, std::string_view hitWidget = {},
                    HitDir hitDir = HitDir::Keep);
GuideOperation moveHitPos(std::string_view hitWidget, HitDir hitDir, bool isHitOnTouchBegin = false);

/// After `delayTime` the icon flies to that widget, and its arrival ends the step.
struct Flight {
    std::string_view moveToWidget;
    double delayTime = 0;
    double moveTime = 0;
};
/// Announces a new module by its icon.
GuideOperation gainModule(std::string_view icon, Flight flight = {});

GuideOperation callFunc(Callback<void(ForcedGuide&)> action);
/// Holds the rest of the step back until `action` says yes.
GuideOperation wait(Callback<bool(ForcedGuide&)> action);
GuideOperation sleep(double sleepTime);
/// Unless `action` says yes, the step needs no tap.
GuideOperation tapOnlyIf(Callback<bool(ForcedGuide&)> action);
GuideOperation nextStep();
/// Reports the guide to the server now; it still goes on.
GuideOperation finishGuide();
/// Runs `operation` only while `check` says yes.
GuideOperation checked(Callback<bool(ForcedGuide&)> check, GuideOperation operation);

}  // namespace guideOp
