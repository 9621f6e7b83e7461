#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/harness/Player.h"
#include "tests/harness/abuse/Chance.h"

/// Touches and keys at random, on whatever is visible. Each input gives a line that says what it did, and
/// is remembered at the places it touched, so that the same moves can be made again.
class RandomHand {
public:
    RandomHand(Player& player, Random& random) : player_(player), random_(random) {}

    /// Taps something that takes touches, and types into it if it is an edit box.
    std::string tap();
    std::string tapAnywhere();
    /// Twice in one frame, before any reply can come.
    std::string doubleTap();
    std::string tapWithTwoFingers();
    /// Leaves a finger down through whatever comes next, or lifts the one that is down.
    std::string pressOrLift();
    std::string drag();
    std::string pressKey();
    /// Taps the front view's close box, as a player who is done there does.
    std::string close();
    /// Closes the front view by its close box; false when it has none.
    bool closeFront();
    /// Closes the front view as a player does one without a close box, as the chat: by a tap on its shade
    /// beside its frame. False when no part of its shade can be touched.
    bool closeBesideFront();

    /// Answers the front message box as a player who wants none of it does: by its cancel button, or else by
    /// its only one. False when no box stands that can be answered so.
    bool answerBox();

    /// Mends the network, answers the message boxes, and taps and waits until the HUD or the login screen can
    /// be touched. Gives the layer that is in the way for good, if there is one.
    std::optional<std::string> findLastingBlock();

    /// Remembers something else to do again, between the inputs.
    void remember(std::function<void()> move) { remembered_.push_back(std::move(move)); }
    /// Makes the remembered moves again, at the same places and in the same order.
    void repeat();

private:
    struct Aim {
        Vec2 location;
        /// What a touch there reaches, if anything.
        Ref<Node> node;

        std::string name() const;
    };

    Aim aim(bool buttonsOnly = false);
    Vec2 anywhere();
    void type(std::string_view text, Key key);
    void press(Vec2 location);
    void lift();
    bool isFree() const;

    Player& player_;
    Random& random_;
    std::optional<Vec2> restingFinger_;
    std::vector<std::function<void()>> remembered_;
    /// What it aimed at; only compared, never followed, so a node that has gone does no harm.
    std::set<const Node*> touched_;
};
