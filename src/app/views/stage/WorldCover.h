#pragma once

#include <vector>

#include "base/Signal.h"

class Node;

/// Tells whether something stands over the world: a framed window, or a view that shows its content over a
/// shade. While one does, the HUD takes its top rows out of sight, so that nothing of them peeps out around a
/// window's money bar; the rest is dimmed with the world.
///
/// A holder covers only while it is shown and shows something: a container that stays when its content
/// closes, or a window that hides itself while it waits, gives the world back without leaving the scene.
class WorldCover : public Owner {
public:
    /// In the game only.
    static WorldCover& getInstance();

    void cover(const Node& holder);
    void uncover(const Node& holder);
    bool isCovered() const { return covered_; }
    /// Tells whether the world is covered, each time that changes.
    Signal<bool> changed;

private:
    /// Looks at the holders again, and tells of a change.
    void refresh();

    std::vector<Weak<const Node>> holders_;
    bool covered_ = false;
    Handle watch_;
};

/// Counts its holder in the `WorldCover` from its entering the scene in the game to its leaving.
class CoverMark {
public:
    void enter(const Node& holder);
    void exit();

private:
    Weak<const Node> holder_;
};
