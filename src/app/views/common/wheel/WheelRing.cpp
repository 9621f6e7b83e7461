/*
 * Draws a wheel of prizes and runs a highlight and an arrow round it. spin() leaves the stepping
 * to a SpinStepper attached to this view, which calls light() for each slot. light() plays the
 * passing or the landing animation on that slot's marker, and `landed` follows the landing one.
 * The arrow runs beside this as an action of its own, worked out from the stepper's start and end.
 */
#include "app/views/common/wheel/WheelRing.h"

#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"

namespace {

constexpr const char* kHighlight = "csb/Animation/wheel/highlight.csb";
constexpr float kArrowStep = 45;
constexpr double kTick = 0.1;
constexpr int kHighlightZ = 10;

}  // namespace

WheelRing::WheelRing(std::string_view layout) {
    setContentSize(addLayout(layout).getContentSize());
    // Looked up once: a spin asks for a marker at every step.
    markers_ = seek("panel_slots");
}

int WheelRing::slots() const {
    int count = 0;
    while (marker(count + 1)) ++count;
    return count;
}

Node* WheelRing::marker(int slot) const {
    const Ref<Node> markers = markers_.lock();
    return markers ? markers->getChildByTag(slot) : nullptr;
}

void WheelRing::setPrizes(std::span<const Prize> prizes, PrizeLook look) {
    const int count = slots();
    for (int slot = 1; slot <= count; ++slot) {
        Node* cell = marker(slot)->seek("cell");
        if (!cell) continue;
        // Compares a signed slot with an unsigned size without converting either.
        if (std::cmp_less_equal(slot, prizes.size())) {
            PrizeCell::showIn(*cell, prizes[static_cast<size_t>(slot - 1)], look);
        } else {
            cell->removeAllChildren();
        }
    }
}

void WheelRing::setDrawn(int slot, bool drawn) {
    if (Node* mark = marker(slot) ? marker(slot)->seek("img_drawn") : nullptr) mark->setVisible(drawn);
}

Node& WheelRing::highlightOf(Node& slot) {
    // Each marker gets its highlight the first time it is lit and keeps it for later rounds and
    // spins.
    if (Node* highlight = slot.getChildByName("highlight")) return *highlight;
    const Ref<Node> highlight = loadLayout(kHighlight);
    highlight->setName("highlight");
    highlight->setLocalZOrder(kHighlightZ);
    // The passing highlight starts again at each round.
    highlight->timeline().setKeepsRun(true);
    slot.addChild(highlight).centerInParent();
    return *highlight;
}

void WheelRing::light(int slot, bool landing, Callback<> landed) {
    Node* node = marker(slot);
    if (!node) {
        // A landing on a slot without a marker has no animation to wait for, so it reports at once
        // and the caller is not left waiting.
        if (landing) landed();
        return;
    }
    Timeline& timeline = highlightOf(*node).timeline();
    // Set at every play, because the highlight is reused and a passing run must not call the
    // `landed` of an earlier landing.
    timeline.setLastFrameCallFunc(landing ? std::move(landed) : Callback<>());
    timeline.play(landing ? "huode" : "zhuangdong");
}

bool WheelRing::spin(SpinPlan plan, Callback<> landed) {
    if (slots() == 0) return false;
    const bool started = SpinStepper::spin(
        *this, plan, guarded([this, landed](int slot, bool last) { light(slot, last, landed); }));
    if (!started) return false;
    if (Node* arrow = seek("img_arrow")) {
        const SpinStepper* stepper = SpinStepper::of(*this);
        // From start 8 to end 41 the count is 34: the arrow begins at 315° and turns 33 × 45° =
        // 1485° in 3.4 s. The time is reckoned at 0.1 s a step whatever the plan's pace.
        const int count = stepper->endIndex() - stepper->startIndex() + 1;
        arrow->stopAllActions();
        arrow->setRotation(kArrowStep * static_cast<float>(stepper->startIndex() - 1));
        arrow->runAction(act::rotateBy(count * kTick, kArrowStep * static_cast<float>(count - 1)));
    }
    return true;
}

void WheelRing::stop() {
    // A spin stopped before its last step never calls `landed`.
    SpinStepper::stop(*this);
    if (Node* arrow = seek("img_arrow")) arrow->stopAllActions();
}

void WheelRing::resetArrow() {
    if (Node* arrow = seek("img_arrow")) {
        arrow->stopAllActions();
        arrow->setRotation(0);
    }
}
