#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// The HUD's slots and buttons that show at one moment, with their places, to find each of them shown there
/// again later: a window that gives the world back must give the HUD back whole.
class HudPlaces {
public:
    /// Nothing outside the game.
    HudPlaces();

    /// Brings back what the player folds away by choice (the cleared screen, the charge rows, the task panel)
    /// and folds the main menu in again, as a round begins.
    static void unfold();

    /// Those that no longer show, or show elsewhere. A button that the game has taken away since is gone
    /// rightly; one whose own flag still shows it is not.
    std::vector<std::string> missing() const;

private:
    struct Element {
        Weak<Node> node;
        std::string path;
        Rect box;
    };

    std::vector<Element> elements_;
};
