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

/// How a count moves.
enum class CountdownForm {
    /// Shows the seconds at once, then one less every second, down to 0.
    EverySecond,
    /// Shows nothing at once (`start` empties the label), then one less every second, down to 0.
    AfterASecond,
    /// Shows the seconds at once, then one more every second, up to the cap.
    UpToCap,
    /// Shows the seconds at once; after the seconds beyond a whole minute, the whole minutes; then one minute
    /// less
    /// every minute, down to 0.
    ByMinute,
    /// Takes each step's time off, and shows what is left rounded up to whole seconds, down to 0.
    EveryFrame,
    /// Shows one second less at once and every second, and hides the node when nothing is left; a start
    /// with time left shows it again.
    StepAtOnce,
};

/// Counts seconds in a label of a layout.
///
///     CountdownLabel::start(find<Label>("lab_free"), seconds, {.suffix = "后免费"},
///     guarded(&Draw::showFree));
///
/// It is an unseen child of the node that it writes to, so a node has one countdown at most, and it pauses
/// while that node is out of the scene.
class CountdownLabel : public Node {
public:
    /// `ended` follows the step that shows the end; never inside this call. A count up has no end.
    static void start(Label& label, int64_t seconds, CountdownText text = {}, Callback<> ended = {},
                      CountdownForm form = CountdownForm::EverySecond);
    static void countUp(Label& label, int64_t seconds, int64_t cap, CountdownText text = {});
    /// For any other way of showing the seconds.
    static void run(Node& host, int64_t seconds, Callback<void(int64_t left)> show, Callback<> ended = {},
                    CountdownForm form = CountdownForm::EverySecond, int64_t cap = 0);
    /// Gives the countdown that runs there a new time left, keeping its beat and what it shows until the next
    /// step; false when none runs.
    static bool retime(Node& host, int64_t seconds);
    /// Without a report.
    static void stop(Node& host);
    /// What is shown; 0 when no countdown runs there.
    static int64_t secondsLeft(const Node& host);

protected:
    Ref<Node> cloneSelf() const override;
    void onEnter() override;

private:
    int64_t shown() const;
    void tick(double seconds);
    void minute(double seconds);
    void frame(double seconds);
    void end();

    CountdownForm form_ = CountdownForm::EverySecond;
    double left_ = 0;
    int64_t cap_ = 0;
    /// Of a count by minutes: the seconds beyond a whole minute that it still waits for.
    int64_t odd_ = 0;
    Uncopied<Callback<void(int64_t)>> show_;
    Uncopied<Callback<>> ended_;
};
