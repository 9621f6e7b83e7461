#pragma once

#include <span>
#include <string>

#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/Window.h"

/// The parts of a result's layout that show the outcome, and how it ends by itself. A name that the layout
/// lacks leaves out only its part.
struct ResultLook {
    bool won = true;
    std::string winArt = "ui_succeeded_bg";
    std::string lossArt = "ui_failed_bg";
    /// Holds the light of a win.
    std::string light = "ProjectNode_1";
    /// Turns grey on a loss.
    std::string backdrop = "ui_bg";
    /// Whether a win plays its sound.
    bool winSound = true;
    /// Seconds to the default action; 0 for none.
    int seconds = 5;
    /// Follows the seconds left in `tipLabel`.
    std::string tip = "秒后自动退出";
    std::string tipLabel = "lab_AutoExitTip";
    /// The tip's backing, where the layout gives one; it goes with the tip.
    std::string tipBacking = "tip_backing";
    /// Shows the seconds at once; otherwise the label keeps its layout's text for the first second.
    bool tickAtOnce = false;
    /// A newer result of the same class runs this one's default action.
    bool endsOnNewer = false;
};

/// A fight's or an event's result over its own layout: the won or lost banner (a win with its sound and
/// light, a loss grey), the prizes in rows of five or one by one, and a countdown to the default action. The
/// default action runs once, whether the countdown, a button or a newer result asks first.
///
///     class TowerResult : public ResultDialog {
///         TowerResult(Json data) : ResultDialog("tower/result", {.won = data["win"].asBool()}) ...
///         void onShow() override { showPrizes(find("reward/panel"), Prize::listFrom(data_["gifts"])); }
///         void onFinish() override { JsonMsg_postToGameServer(...); }
///     };
class ResultDialog : public Window {
public:
    static constexpr std::string_view kWinSound = "sound/CS5.mp3";
    static constexpr int kRowLength = 5;

    /// Runs the default action and closes, once.
    void finish();
    bool isFinished() const { return finished_; }

protected:
    ResultDialog(std::string layout, ResultLook look, WindowOptions options = {});

    /// Builds the screen's own parts, once the banner stands.
    virtual void onShow() = 0;
    /// The default action.
    virtual void onFinish() {}

    /// Up to two rows of five cells, each on its backing, in `panel`, which takes their size.
    void showPrizes(Node& panel, std::span<const Prize> prizes);
    /// One row of up to five, shown one after another, each with a burst; `revealed` follows the last.
    void revealPrizes(Node& panel, std::span<const Prize> prizes, Callback<> revealed = {});
    void stopCountdown();
    int getSecondsLeft() const { return secondsLeft_; }
    const ResultLook& look() const { return look_; }

private:
    void onOpen() final;
    void showOutcome();
    void tick();
    void revealNext();
    static Node& backing(Node& panel, const Prize& prize, Vec2 at);

    std::string layout_;
    ResultLook look_;
    int secondsLeft_ = 0;
    Handle countdown_;
    bool finished_ = false;
    std::vector<Ref<Node>> unrevealed_;
    Callback<> revealed_;
};
