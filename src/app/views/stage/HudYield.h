#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Node.h"

/// The HUD's texts that a window standing over it cuts with its frame's edge, or that what hangs out of its
/// frame lies over: the window's shade dims them but does not hide them, so they would read as lines cut in
/// half beside the window. A window asks as it stands and `kLookAgainSeconds` after, for as long as it
/// stands, so a text that shows later yields too; each yields with the texts beside it, so that a task's
/// title does not stay without its goal, and with a picture set into its line, and comes back as its own code
/// last left it.
class HudYield {
public:
    /// A look walks the HUD's texts, some 250 µs in a sanitized build: ten a second cost little.
    static constexpr double kLookAgainSeconds = 0.1;

    HudYield() = default;
    HudYield(const HudYield&) = delete;
    HudYield& operator=(const HudYield&) = delete;
    ~HudYield() { giveBack(); }

    /// Puts out of sight the HUD's texts that the edge of `frame`, on the screen, cuts or that `hanging`
    /// lies over, and gives back those that no longer are.
    void yieldTo(const Rect& frame, std::span<const Rect> hanging = {});
    /// Gives every text back.
    void giveBack();

private:
    /// A text put out of sight, with the opacity that its own code gives it.
    struct Yielded {
        Weak<Node> text;
        int opacity;
    };
    std::vector<Yielded> yielded_;
};
