#pragma once

#include "base/Signal.h"

/// Counts the framed windows that stand over the world. While there is one, the HUD takes its top rows out of
/// sight, so that nothing of them peeps out around a window's money bar; the rest is dimmed with the world.
class WorldCover : public Owner {
public:
    /// In the game only.
    static WorldCover& getInstance();

    void cover();
    void uncover();
    bool isCovered() const { return windows_ > 0; }
    /// Tells whether the world is covered, each time that changes.
    Signal<bool> changed;

private:
    int windows_ = 0;
};

/// Counts its holder in the `WorldCover` from its entering the scene in the game to its leaving.
class CoverMark {
public:
    void enter();
    void exit();

private:
    bool covering_ = false;
};
