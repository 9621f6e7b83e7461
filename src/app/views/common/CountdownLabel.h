#pragma once

#include "app/Format.h"
#include "engine/text/Label.h"
#include "engine/widgets/Uncopied.h"

/// How a countdown reads. In a rich label the two texts may hold markup.
struct CountdownText {
    std::string (*format)(int64_t seconds) = Time_sencondToHHMMSS;
    std::string prefix = {};
    std::string suffix = {};
};

/// Counts seconds down in a label of a layout: at once, then every second, down to 0.
///
///     CountdownLabel::start(find<Label>("lab_free"), seconds, {.suffix = "后免费"},
///     guarded(&Draw::showFree));
///
/// It is an unseen child of the node that it writes to, so a node has one countdown at most, and it pauses
/// while that node is out of the scene.
class CountdownLabel : public Node {
public:
    /// `ended` follows the tick that shows 0; never inside this call.
    static void start(Label& label, int64_t seconds, CountdownText text = {}, Callback<> ended = {});
    /// For any other way of showing the seconds.
    static void run(Node& host, int64_t seconds, Callback<void(int64_t left)> show, Callback<> ended = {});
    /// Without a report.
    static void stop(Node& host);
    /// 0 when no countdown runs there.
    static int64_t secondsLeft(const Node& host);

protected:
    Ref<Node> cloneSelf() const override;
    void onEnter() override;

private:
    void tick(double seconds);

    int64_t left_ = 0;
    Uncopied<Callback<void(int64_t)>> show_;
    Uncopied<Callback<>> ended_;
};
