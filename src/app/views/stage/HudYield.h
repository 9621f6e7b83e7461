#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Node.h"

/// The pieces of the HUD that the frame of a window standing over it cuts with its edge, or that what the
/// window draws out of its frame lies over (its side tabs' ends, its money bar, a ribbon over its top): the
/// window's shade dims them but does not hide them, so they would read as texts cut in half beside the
/// window, or show half a picture at its edge. Every window that dims the world has them yield, by the frame
/// that the lanes find for it, at the end of the step that it opens or closes in and every
/// `kLookAgainSeconds` while it stands, so a piece that shows later, or that it moves over, yields too. A
/// piece yields whole: a text with those that read with it (the texts of its row in a list, else of the
/// smallest piece of the HUD that it is set on: a task's title with its goal, a count with its caption), a
/// picture with what it holds and what is drawn over it (a button with its caption and badge, a ball with the
/// backing of its caption), and a piece yields too where its parts together stand across the frame's edge
/// though none alone does (a count whose caption the frame hides). What a yielding piece holds besides, as a
/// glow about a button, goes with it. The yield is a mark of its own on each node (`Node::addYield`): the
/// opacity that the node's own code sets stays as that code leaves it, and shows again when the window goes.
class HudYield {
public:
    /// A look walks the HUD once, some 4 ms in a sanitized build on a busy machine: ten a second cost little.
    static constexpr double kLookAgainSeconds = 0.1;

    HudYield() = default;
    HudYield(const HudYield&) = delete;
    HudYield& operator=(const HudYield&) = delete;
    ~HudYield() { giveBack(); }

    /// Has the texts of the HUD under `hud` yield to the windows that stand over it, for as long as `hud`
    /// lives.
    static void watch(Node& hud);

    /// Has `control`, which works on `piece` of the HUD though it stands beside it (the task panel's fold
    /// beside the panel), yield with it as one piece, for as long as both live.
    static void tie(Node& control, Node& piece);

    /// Puts out of sight the pieces under `hud` that the edge of one of `frames`, on the screen, cuts or
    /// that one of `hanging` lies over, each whole, and gives back those that no longer are. What lies under
    /// `standing`, which is what stands over the others, stays.
    /// What yields: whole pieces, or only the texts, as under a strip that unfolds from a HUD button over its
    /// own row, whose buttons stay in their places.
    enum class Reach { Pieces, Texts };

    void yieldTo(Node& hud, std::span<const Rect> frames, std::span<const Rect> hanging = {},
                 const Node* standing = nullptr, Reach reach = Reach::Pieces);
    /// Gives every piece back.
    void giveBack();

private:
    std::vector<Weak<Node>> yielded_;
};
