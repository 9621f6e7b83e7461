#pragma once

#include <gtest/gtest.h>

#include "tests/harness/Player.h"

inline void PrintTo(const Json& value, std::ostream* out) {
    *out << (value.absent() ? "absent" : value.dump());
}

/// A test that plays the client: it has all of `Player` and `Driver`. It fails on any error that reaches the
/// top-level handler, unless it claims that with `takeErrors`.
class PlayerTest : public testing::Test, public Player {
protected:
    explicit PlayerTest(const PlayerOptions& options) : Player(options) {}

    void TearDown() override {
        for (const std::string& error : takeErrors()) ADD_FAILURE() << error;
    }
};

template <StartAt start, bool fresh = false>
class StartingAt : public PlayerTest {
protected:
    StartingAt() : PlayerTest({.start = start, .fresh = fresh}) {}
};

/// An advanced warrior, with every module open and every guide done.
using InGame = StartingAt<StartAt::Game>;
using InFreshGame = StartingAt<StartAt::Game, true>;
using AtLogin = StartingAt<StartAt::Login>;
using BeforeStart = StartingAt<StartAt::Nothing>;
