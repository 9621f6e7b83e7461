#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/harness/tour/Tour.h"

/// The random player. It plays in rounds, each with a fresh client that enters the world at the advanced
/// start, or that it first walks to a stop of the tour. A round follows from the seed and its number alone,
/// so it can be repeated by itself.
class Monkey {
public:
    static constexpr int kTapsPerRound = 200;

    enum class Start { InWorld, AtStops };

    /// The stops' pushes are news that the server may send in any round.
    Monkey(std::vector<const Stop*> stops, int seed, Start start);

    /// Gives the round's defects; it ends at the first. `narrate` prints each move.
    std::vector<std::string> playRound(int round, bool narrate = false);
    const Stop& stopOf(int round) const { return *stops_[round % stops_.size()]; }

    int taps() const { return taps_; }
    /// The front views of the stops at which rounds began; none from the world.
    const std::set<std::string>& screensOfStops() const { return screensOfStops_; }
    /// The views that came to the front through its own moves.
    const std::set<std::string>& screensOpened() const { return screensOpened_; }

private:
    class Round;

    std::vector<const Stop*> stops_;
    /// The steps of the tour in which the server speaks unasked, with their areas.
    std::vector<std::pair<Json, std::string>> news_;
    int seed_;
    Start start_;
    int taps_ = 0;
    std::set<std::string> screensOfStops_;
    std::set<std::string> screensOpened_;
};
