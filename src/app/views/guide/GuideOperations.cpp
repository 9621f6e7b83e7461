/*
 * Makes the operations from which guide scripts are composed. Each factory returns a callable that
 * ForcedGuide runs within a step, and whose result tells it to wait, to stop for a tap, to go on,
 * or nothing at all. Names and texts are captured as views, so the strings passed in must outlive
 * the operation, as literals do.
 */
#include "app/views/guide/GuideOperations.h"

#include "app/views/guide/GuideView.h"
#include "app/views/guide/Model_Guide.h"
#include "app/views/guide/UnlockBannerView.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace guideOp {
namespace {

void pointAt(ForcedGuide& guide, std::string_view name, HitDir hitDir, bool isHitOnTouchBegin = false) {
    // An empty name leaves alone a target that an earlier operation of the step has set.
    if (name.empty()) return;
    if (const Ref<Node> widget = guide.view().getGuideWidget(name))
        guide.setHitTarget(*widget, hitDir, isHitOnTouchBegin);
}

}  // namespace

GuideOperation openCsb(std::string_view layout, std::string_view hitWidget, HitDir hitDir) {
    return callFunc(unowned([layout, hitWidget, hitDir](ForcedGuide& guide) {
        Node& widget = guide.addStepNode(layout).find(hitWidget);
        // The widget only gets its click sound; the guide's own touch listener moves the step on.
        widget.onClick(Sound::Click, nullptr);
        guide.setHitTarget(widget, hitDir);
    }));
}

GuideOperation talk(std::string_view text, Side pos, std::string_view hitWidget, HitDir hitDir) {
    return callFunc(unowned([text, pos, hitWidget, hitDir](ForcedGuide& guide) {
        Node& box = guide.addStepNode(pos == Side::Right ? "csb/guide/guide_talk_right.csb"
                                                         : "csb/guide/guide_talk.csb");
        box.find<Label>("talk").setString(text);
        pointAt(guide, hitWidget, hitDir);
    }));
}

GuideOperation moveHitPos(std::string_view hitWidget, HitDir hitDir, bool isHitOnTouchBegin) {
    return callFunc(unowned([hitWidget, hitDir, isHitOnTouchBegin](ForcedGuide& guide) {
        pointAt(guide, hitWidget, hitDir, isHitOnTouchBegin);
    }));
}

GuideOperation gainModule(std::string_view icon, Flight flight) {
    return callFunc(unowned([icon, flight](ForcedGuide& guide) {
        Node& banner = guide.addStepNode("csb/guide/guide_gainModule.csb");
        banner.find<Sprite>("icon").setPicture(icon);
        // Without a destination the banner stays until the step ends.
        if (flight.moveToWidget.empty()) return;
        const Ref<Node> target = guide.view().getGuideWidget(flight.moveToWidget);
        if (!target) return;
        // The destination is measured now, not at take-off, so a target that moves during the
        // delay is not followed. On arrival the flight ends the step itself, without a tap.
        banner.after(flight.delayTime,
                     banner.guarded([from = Weak<Node>(banner), to = target->getWorldBox().center(), flight,
                                     arrive = Callback<>(guide.guarded(&ForcedGuide::nextStep))] {
                         flyIcon(*from.lock(), to, flight.moveTime, arrive);
                     }));
    }));
}

GuideOperation callFunc(Callback<void(ForcedGuide&)> action) {
    return unowned([action](ForcedGuide& guide) {
        action(guide);
        return StepResult::Tap;
    });
}

// Success gives Tap, so a step that should go on by itself needs nextStep() beside the wait.
GuideOperation wait(Callback<bool(ForcedGuide&)> action) {
    return unowned(
        [action](ForcedGuide& guide) { return action(guide) ? StepResult::Tap : StepResult::Wait; });
}

GuideOperation sleep(double sleepTime) {
    return wait(unowned([sleepTime](ForcedGuide& guide) {
        return guide.guideWaitTime() >= std::lround(sleepTime / kStepSeconds);
    }));
}

GuideOperation tapOnlyIf(Callback<bool(ForcedGuide&)> action) {
    return unowned(
        [action](ForcedGuide& guide) { return action(guide) ? StepResult::Tap : StepResult::Next; });
}

GuideOperation nextStep() {
    return [] { return StepResult::Next; };
}

// Submits the id but does not stop the script; later steps still run.
GuideOperation finishGuide() {
    return callFunc([](ForcedGuide& guide) { Model_Guide::getInstance().postMsg_submit(guide.record().id); });
}

// A failed check gives no result, and a step in which no operation gives one is passed over.
GuideOperation checked(Callback<bool(ForcedGuide&)> check, GuideOperation operation) {
    return unowned(
        [check, operation](ForcedGuide& guide) { return check(guide) ? operation(guide) : std::nullopt; });
}

}  // namespace guideOp
