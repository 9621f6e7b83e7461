#include "tests/harness/abuse/Monkey.h"

#include <span>

#include "app/views/stage/UIRootView.h"
#include "base/Clock.h"
#include "engine/render/OffScreen.h"
#include "tests/harness/abuse/HudPlaces.h"
#include "tests/harness/abuse/RandomHand.h"
#include "tests/harness/abuse/Watchdog.h"
#include "tests/harness/tour/Census.h"
#include "tests/harness/tour/ScreenCheck.h"
#include "tests/harness/tour/Steps.h"
#include "tests/harness/tour/Walk.h"

namespace {

constexpr int kMovesBetweenFrames = 4;
constexpr int kMostPauseSteps = 30;
constexpr int kMostWaitSeconds = 6;
constexpr int kMostLateMoves = 12;
/// A leak grows on every repeat; what a repeat meets for the first time (a view made once and then kept
/// hidden, a target's panel) grows the count on that repeat only.
constexpr int kLaterRounds = 4;
constexpr int kClosingTries = 8;
constexpr double kSecondsToClose = 0.5;
/// What the server's news put up may stay a while: a bubble that pops on a button stays 10 s.
constexpr double kSecondsForNewsToGo = 12;
constexpr int kClockJumps[] = {-3600, 60, 3600, 12 * 3600, 7 * 24 * 3600};
constexpr std::string_view kNewsVerbs[] = {"push", "run", "give", "attr"};
/// The tour's first three sizes, the phones' and the tablet's, at which the fixed seeds of `./test` have
/// always played; the tour looks at every screen at the other two.
constexpr auto kPlayedSizes = std::span(Tour::kSizes).first<3>();

}  // namespace

class Monkey::Round {
public:
    Round(Monkey& monkey, int number, bool narrate)
        : monkey_(monkey),
          stop_(monkey.start_ == Start::AtStops ? &monkey.stopOf(number) : nullptr),
          narrate_(narrate),
          random_(uint64_t{static_cast<uint32_t>(monkey.seed_)} << 32 | number),
          player_(startOf(stop_, anyOf(kPlayedSizes, random_))) {}

    std::vector<std::string> play() {
        std::optional<Walk> walk;
        if (stop_) {
            walk.emplace(player_, *stop_);
            walk->arrive();
            monkey_.screensOfStops_.insert(screenName(frontView()));
        }
        for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene()))
            shownAtStop_.emplace_back(node);
        const Weak<UIRootView> world = UIRootView::getInstance();
        const Census atStart;
        const HudPlaces hudAtStart;

        std::vector<std::string> defects = playMoves();
        if (!defects.empty()) return defects;
        if (walk) walk->tryTo(&Walk::leave);  // what only the stop's own steps opened may need them to close
        if (world.lock() && world.lock() == UIRootView::getInstance())
            defects = hudAfterClosing(atStart, hudAtStart);
        if (!defects.empty()) return defects;
        defects = escape();
        // A round that went back to the login screen has left the world, which the leaving test covers.
        if (defects.empty() && world.lock() && world.lock() == UIRootView::getInstance())
            defects = leftBehind(atStart, hudAtStart);
        return defects;
    }

private:
    static PlayerOptions startOf(const Stop* stop, Size size) {
        return stop ? stop->options(size) : PlayerOptions{.size = size};
    }

    /// Plays one round's worth of taps, and gives the errors of the first move that made any.
    std::vector<std::string> playMoves() {
        for (int moves = 1, taps = 0; taps < kTapsPerRound; ++moves) {
            const auto [done, isTap] = move();
            taps += isTap;
            monkey_.taps_ += isTap;
            if (narrate_) fmt::print(stderr, "{}\n", done);
            if (--lateMoves_ == 0) player_.servers().holdReplies(false);
            if (moves % kMovesBetweenFrames == 0) look();
            std::vector<std::string> errors = player_.takeErrors();
            for (std::string& error : errors) error = fmt::format("after \"{}\": {}", done, error);
            if (!errors.empty()) return errors;
        }
        return {};
    }

    /// Closes what is open by its close boxes, or by a tap beside one that has none, as a player does; with
    /// nothing left open over the world, the HUD stands as it stood when the round began, but for what the
    /// player folded away by choice.
    std::vector<std::string> hudAfterClosing(const Census& atStart, const HudPlaces& hudAtStart) {
        player_.servers().holdReplies(false);
        for (int tries = 0; tries < kClosingTries && !atStart.newViews().empty() &&
                            (hand_.closeFront() || hand_.closeBesideFront());
             ++tries)
            player_.wait(kSecondsToClose);
        if (!atStart.newViews().empty()) return player_.takeErrors();
        HudPlaces::unfold();
        std::vector<std::string> defects = player_.takeErrors();
        if (defects.empty())
            defects = lingering(
                player_, [&] { return hudAtStart.missing(); }, kSecondsForNewsToGo);
        return defects;
    }

    /// Gives the errors on the way back to the HUD or the login screen, and the layer in the way, if any.
    std::vector<std::string> escape() {
        const std::optional<std::string> block = hand_.findLastingBlock();
        std::vector<std::string> defects = player_.takeErrors();
        if (block) defects.push_back(*block);
        if (block && narrate_) fmt::print(stderr, "{}", player_.dump());
        return defects;
    }

    /// The views still open once everything is closed, and what each repeat of the round's touches, keys and
    /// pauses leaves behind. The first round may rightly leave models and cached layouts; a leak grows with
    /// every repeat. The server's news and time's jumps are not repeated: what they open may rightly stay.
    std::vector<std::string> leftBehind(const Census& atStart, const HudPlaces& hudAtStart) {
        // A window that stays when the rest close has a close box of its own.
        for (int tries = 0; tries < kClosingTries && !atStart.newViews().empty() &&
                            (hand_.closeFront() || hand_.closeBesideFront());
             ++tries)
            player_.wait(kSecondsToClose);
        // What opens by itself meanwhile, such as the talk of an NPC that the player was still walking to,
        // closes as the rest did; only what stays open for good is left behind.
        std::vector<std::string> defects = lingering(
            player_,
            [&] {
                std::vector<std::string> open = atStart.newViews();
                if (open.empty()) return open;
                if (const std::optional<std::string> block = hand_.findLastingBlock())
                    return std::vector{*block};
                return atStart.newViews();
            },
            kSecondsForNewsToGo);
        // With no window left over the world, the HUD stands as it stood when the round began.
        if (defects.empty()) {
            HudPlaces::unfold();
            defects = lingering(
                player_, [&] { return hudAtStart.missing(); }, kSecondsForNewsToGo);
        }
        std::vector<std::string> growth = lingering(player_, [&] { return atStart.growth(); });
        for (int again = 0; again < kLaterRounds && defects.empty() && !growth.empty(); ++again) {
            const Census before;
            hand_.repeat();
            defects = player_.takeErrors();
            if (!defects.empty()) break;
            defects = escape();
            // The HUD folds back as it did before the first count: what the main menu keeps while it
            // shows is no leak.
            HudPlaces::unfold();
            // What a repeat opens by itself, such as the talk of an NPC that it walked to, is no leak while
            // it shows: it closes, as the round's did, before the count.
            growth = lingering(player_, [&] {
                if (!before.newViews().empty()) player_.closeAll();
                return before.growth();
            });
        }
        for (std::string& each : growth) each = "after closing every screen, " + each;
        if (defects.empty()) defects = std::move(growth);
        return defects;
    }

private:
    struct Move {
        int weight;
        std::string (*make)(Round&);
        bool isTap = false;
    };

    std::pair<std::string, bool> move() {
        static constexpr Move kMoves[] = {
            {600, [](Round& r) { return r.hand_.tap(); }, true},
            {60, [](Round& r) { return r.hand_.tapAnywhere(); }, true},
            {50, [](Round& r) { return r.hand_.doubleTap(); }, true},
            {30, [](Round& r) { return r.hand_.tapWithTwoFingers(); }, true},
            {20, [](Round& r) { return r.hand_.pressOrLift(); }},
            {30, [](Round& r) { return r.hand_.drag(); }},
            {10, [](Round& r) { return r.hand_.pressKey(); }},
            {60, [](Round& r) { return r.pause(r.random_.between(1, kMostPauseSteps) * kStepSeconds); }},
            {6, [](Round& r) { return r.pause(r.random_.between(1, kMostWaitSeconds)); }},
            {5, [](Round& r) { return r.jumpInTime(); }},
            {15, [](Round& r) { return r.delayReplies(); }},
            {20, [](Round& r) { return r.hearNews(); }},
            {8, [](Round& r) { return r.closeAll(); }},
            {30, [](Round& r) { return r.hand_.close(); }},
            {2, [](Round& r) { return r.take(R"({"cutLinks": true})"); }},
            {1, [](Round& r) { return r.take(R"({"push": "SM_KICKOFF"})"); }},
        };
        int total = 0;
        for (const Move& each : kMoves) total += each.weight;
        const Move* chosen = kMoves;
        for (int lot = random_.between(0, total - 1); lot >= chosen->weight; ++chosen) lot -= chosen->weight;
        return {chosen->make(*this), chosen->isTap};
    }

    std::string pause(double seconds) {
        hand_.remember([this, seconds] { player_.wait(seconds); });
        player_.wait(seconds);
        return fmt::format("wait {:.2f} s", seconds);
    }

    /// As when the device wakes from sleep, or its clock is set back.
    std::string jumpInTime() {
        const int seconds = anyOf(kClockJumps, random_);
        Clock::getInstance().simulate(Clock::getInstance().now() + seconds);
        if (seconds > 0) player_.servers().servers().advance(seconds);
        player_.settle();
        return fmt::format("the clock jumps by {} s", seconds);
    }

    std::string delayReplies() {
        lateMoves_ = random_.between(2, kMostLateMoves);
        player_.servers().holdReplies();
        return fmt::format("replies wait for {} moves", lateMoves_);
    }

    std::string closeAll() {
        hand_.remember([this] { player_.closeAll(); });
        player_.closeAll();
        return "GOTO_MAINSCENE";
    }

    std::string hearNews() {
        if (monkey_.news_.empty()) return "no news";
        const auto& [step, area] = anyOf(monkey_.news_, random_);
        return take(step.dump(), area);
    }

    std::string take(const std::string& step, const std::string& area = {}) try {
        takeStep(player_, Json::parse(step), area);
        return step;
    } catch (const Error& error) {
        return fmt::format("{} is not possible now: {}", step, error.what());
    }

    void look() {
        OffScreen::getInstance().drawToNothing();
        const Node& front = frontView();
        if (std::ranges::none_of(shownAtStop_, [&](const Weak<Node>& node) { return node.is(front); }))
            monkey_.screensOpened_.insert(screenName(front));
    }

    Monkey& monkey_;
    const Stop* stop_;
    bool narrate_;
    Random random_;
    Player player_;
    RandomHand hand_{player_, random_};
    std::vector<Weak<Node>> shownAtStop_;
    int lateMoves_ = 0;
};

Monkey::Monkey(std::vector<const Stop*> stops, int seed, Start start)
    : stops_(std::move(stops)), seed_(seed), start_(start) {
    for (const Stop* stop : stops_) {
        for (const Json& step : stop->definition["steps"]) {
            if (step.isObject() && std::ranges::count(kNewsVerbs, step.members().front().first) > 0)
                news_.emplace_back(step, stop->area);
        }
    }
    Random random(seed);
    shuffle(stops_, random);
}

std::vector<std::string> Monkey::playRound(int round, bool narrate) try {
    Watchdog watchdog;
    watchdog.watch(fmt::format("scripts/monkey --seed {} --round {}", seed_, round));
    return Round(*this, round, narrate).play();
} catch (const std::exception& error) {
    return {error.what()};
}
