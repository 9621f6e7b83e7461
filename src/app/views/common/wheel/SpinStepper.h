#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Uncopied.h"

/// How a highlight runs round a wheel to its target.
struct SpinPlan {
    /// N, the slots of the wheel.
    int slots = 12;
    /// The slot to land on, from 1 to N.
    int target = 1;
    /// The slot that it starts from: drawn at random, or the first.
    enum class Start { Random, First } start = Start::Random;
    /// Whole rounds before the target: it lands on index rounds × N + target.
    int rounds = 3;
    /// The first step comes with the first frame, or after a tick.
    bool firstStepAtOnce = true;
    /// A tick of 0.1 s, shortened by a fifth over the first N/2 steps and lengthened by 15% over the last N;
    /// or 0.1 s throughout.
    enum class Pace { Varied, Fixed } pace = Pace::Varied;
};

/// Steps a highlight round a wheel, a slot at a time and one step a frame at most. It is an unseen child of
/// the node that it lights, and ends with it.
class SpinStepper : public Node {
public:
    /// Where `drawlist` (records with `tagid`) lists the prize `idx`, counted from 1; else `idx` itself.
    static int targetOf(const Json& drawlist, int idx);

    /// Starts a spin in place of a running one. `lit` hears each slot that lights, and whether it is the
    /// last. False, and nothing runs, without slots or with a target outside them.
    static bool spin(Node& host, SpinPlan plan, Callback<void(int slot, bool last)> lit);
    static void stop(Node& host);
    static bool isSpinning(const Node& host) { return of(host) != nullptr; }
    /// The spin that runs on the host, or null.
    static const SpinStepper* of(const Node& host);

    /// The index that it lands on, and the slot that it starts from.
    int endIndex() const { return end_; }
    int startIndex() const { return start_; }

protected:
    Ref<Node> cloneSelf() const override;
    void onEnter() override;

private:
    void frame(double seconds);

    SpinPlan plan_;
    Uncopied<Callback<void(int, bool)>> lit_;
    double tick_ = 0.1;
    double elapsed_ = 0;
    int start_ = 1;
    int index_ = 1;
    int end_ = 1;
    int steps_ = 0;
    int remaining_ = 0;
};
