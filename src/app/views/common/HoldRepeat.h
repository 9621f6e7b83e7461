#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Uncopied.h"

/// When a held button acts.
struct HoldTiming {
    /// A press shorter than this acts once, at its release; 0 acts at once, as the press begins.
    double tapUnder = 0.25;
    /// Between the steps while the button is held.
    double interval = 0.05;
    /// The count n grows by one after this much repeating, and a step asks for n × n; 0 keeps every step
    /// at 1.
    double rampEvery = 0.5;

    /// A tap acts once; a hold repeats every 0.05 s, 1 at a time for half a second, then 4, 9, 16 ...
    static HoldTiming ramping() { return {}; }
    /// A step at once, then one every 0.5 s, each of 1.
    static HoldTiming steady() { return {.tapUnder = 0, .interval = 0.5, .rampEvery = 0}; }
};

/// Makes a button act again and again while it is held. Each step gets the amount to act on and the number of
/// earlier steps of this hold, and says whether to go on. Lifting the finger, losing the touch, disabling or
/// hiding the button and leaving the scene stop it, and the next hold starts again from 1.
///
///     HoldRepeat::attach(find("btn_feed"), HoldTiming::ramping(),
///                        guarded([this](int64_t amount, int) { return feed(amount); }));
///
/// It is an unseen child of the button, whose touch handler it takes.
class HoldRepeat : public Node {
public:
    static HoldRepeat& attach(Node& button, HoldTiming timing,
                              Callback<bool(int64_t amount, int steps)> step);

    /// Runs whenever the finger leaves the button, or the touch is lost, after a tap's step; for a release's
    /// sound or redraw.
    HoldRepeat& onRelease(Callback<void()> released);

    bool isRepeating() const { return repeat_.isLive(); }

protected:
    Ref<Node> cloneSelf() const override;
    void onExit() override;

private:
    void touched(TouchPhase phase, const Touch& touch);
    void startRepeating();
    void tick(double seconds);
    /// False once the hold is over.
    bool act(int64_t amount);
    void reset();

    HoldTiming timing_;
    Uncopied<Callback<bool(int64_t, int)>> step_;
    Uncopied<Callback<void()>> released_;
    Handle tapTimer_;
    Handle repeat_;
    int64_t count_ = 1;
    double ramped_ = 0;
    int steps_ = 0;
    bool pressed_ = false;
};
