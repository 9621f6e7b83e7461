#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "engine/Geometry.h"

class Node;

/// Room over the world for what stands there a while: notices, prizes, pushed buttons. What is placed here
/// covers none of the HUD's shown buttons and texts (captions, the clock, names in its panels) nor the
/// joystick's area, nor the player's or an NPC's figure or a name in the world, so that every overlay keeps
/// clear of what a player reads or taps without asking its screen. What is shown over a window that dims the
/// rest belongs to it, and keeps clear of its title, its edges, its buttons and tabs with their captions and
/// the texts of its lists with the header rows that name their columns; a window that opens over an overlay
/// later pushes it off its whole frame where there is room.
namespace HudLanes {

/// The shapes that an overlay may take where the screen has no room for it as it is: `reshape(node, form)`
/// lays it out in form `form`, from 0, its own, to `count - 1`, each narrower than the one before, its text
/// wrapping over more rows and its frame around them. Where it is moved to is the lane's business.
struct Forms {
    int count = 1;
    Callback<void(Node&, int)> reshape;
};

/// Where a lane's tenant stands: anywhere on the screen, or by the player, as a badge of his fight.
enum class Near { Anywhere, ThePlayer };

/// Between the places that overlays are tried at, in points.
constexpr float kStep = 8;
/// Kept between an overlay and what it keeps clear of, so that they only touch.
constexpr float kMargin = 2;
/// A floating hint stands this far in from the screen's edges, narrower than the screen, as the HUD does:
/// against an edge its round end reads as cut.
constexpr float kFromScreenEdge = 6;

/// `box` with `by` more on every side.
Rect grown(const Rect& box, float by);

/// While one lives, what overlays keep clear of is read from the scene once and only what lies under
/// `moving` anew at each look, for a search that tries many places for those alone (the charge rows and
/// their bubbles as they step aside). What else the HUD shows, the world, the windows and the lanes stand
/// still meanwhile; buttons that fold under a bubble are read again. Looks that skip something outside
/// `moving` read the whole scene as ever.
class SteadyScene {
public:
    explicit SteadyScene(std::vector<const Node*> moving);
    ~SteadyScene();
    SteadyScene(const SteadyScene&) = delete;
    SteadyScene& operator=(const SteadyScene&) = delete;

    struct Reading;

private:
    std::unique_ptr<Reading> reading_;
    Reading* outer_;
};

/// The box of `size` nearest `preferred` (the middle it would have) that lies within `bounds` and meets none
/// of `taken`; sideways counts double, so that what rises in a column keeps to it, and of two as near the
/// right one, then the higher, comes first. It stands at `preferred` where that is free, else at a place of
/// a grid 8 points apart from the lower left of `bounds`. Null when none fits.
std::optional<Rect> findRoom(Size size, Vec2 preferred, const std::vector<Rect>& taken, const Rect& bounds);

/// Where a bubble stands beside what it speaks for, and where its tail touches that.
struct BubbleRoom {
    Rect box;
    /// On the edge of what it speaks for.
    Vec2 tip;
    /// From the bubble towards the tip: one of (0, 1), (0, -1), (1, 0), (-1, 0).
    Vec2 way;
    /// The HUD's buttons that it stands over where no side has room clear of them all; they fold out of
    /// sight while it shows.
    std::vector<Node*> folded = {};
};

/// The reach of `target`: its box with the texts it holds (a button's caption, its countdown), without
/// what lies under `skipped`.
Rect reachOf(const Node& target, const Node* skipped);

/// Room for a box of `size` below `target`'s reach, else left of it, right of it or above it, `gap` away so
/// that a tail of that length reaches it, clear of `keptClear()` (without what lies under `skipped`, and over
/// the monsters' names where no side has room clear of them); it may
/// slide along that side as far as its tail, at the middle of the reach's side, stays clear of its corners.
/// Where no side has room, the place that lies over the fewest of the HUD's other buttons (with their
/// captions) and over nothing else, as in the packed rows of buttons, with those buttons to fold. Null when
/// every side covers a name, the clock or another text.
std::optional<BubbleRoom> roomBeside(const Node& target, Size size, float gap, const Node* skipped);

/// Moves `bubble`, which holds its tail as `tail` (a picture pointing up), to room beside what it speaks for,
/// with its tail at that. It stays where it is, and says so, when no side has room.
bool pointBubble(Node& bubble, const Node& speaksFor);

/// Moves `bubble`, which holds its tail as `tail`, into `room` with its tail at the room's tip; the buttons
/// that the room folds are the caller's to fold.
void standInRoom(Node& bubble, const BubbleRoom& room);

/// Folds `buttons` out of sight while `overlay` shows over them, and back once it is hidden, gone or moved
/// off them; out of sight but in place, so that their rows keep their shape. A fold is a yield of the
/// button's (`Node::addYield`), one for each overlay however often it asks: a fade of the button's own goes
/// on unseen and shows once the last overlay over it has gone. One timer of the overlay's watches all that it
/// folds, however many buttons come under it while it shows, and its end, with the overlay's exit too,
/// unfolds them. An overlay out of the scene folds nothing.
void foldWhileShown(const std::vector<Node*>& buttons, Node& overlay);

/// Whether `box` meets what overlays keep clear of, without what lies under `skipped`; the names in the
/// world only when `skipped` holds no lane.
bool isCrowded(const Rect& box, const Node* skipped);

/// Has `overlay` move again, to the nearest room, whenever what it keeps clear of has come under it since it
/// was placed: a button shown late, a person walking up. It checks twice a second while it is in the scene
/// and shown, and in the very step that a window or a box opens, closes or moves, so a view calls it once. A
/// lane's tenant moves within its lane, which people may pass under. A window that opens over it later
/// pushes it clear of that window's frame where there is room, and a lane's tenant, where there is none,
/// clear of what a player taps or reads there. A lane's tenant so pushed keeps clear of what its own window
/// shows beneath too: of every text there where some share of its size finds room, else of its controls.
/// One that moves by up to `travel` while it shows moves to room for that way, where there is such room.
void keepClear(Node& overlay, Vec2 travel = {});

/// Gives `overlay`, already in its parent and at the place it would have, a lane of its own: the nearest
/// room on the screen clear of the HUD, the player's figure and name, the players' and NPCs' names and the
/// other lanes, and of the NPCs' figures and the monsters' names where the screen has that room, else of
/// the figures alone. A window that opens over it pushes it off its frame and, where there is room, off what
/// of the HUD still shows beside that frame. Where it has none for it whole, the overlay shrinks, down to
/// some three fifths or as far as its texts still read at 12 points, whichever is larger. Its room is its own
/// while it shows: later overlays keep clear of it, and, as the HUD's panels do, it may stand over the people
/// of the world. Shown over a window that dims the rest, it belongs to that window, as `placeClear` says.
/// Over a window it never stands over the rows of the window's lists, empty rows included, where some share
/// of its size finds room beside the window or clear of those rows; only else over empty rows, clear of their
/// texts. Where it stands `near` the player, it first looks for such room within some 120 points of his
/// figure, clear of the NPCs' figures, at every share and form, and keeps to it when it moves on. Gives the
/// room.
Rect placeInLane(Node& overlay, const Forms& forms = {}, Near near = Near::Anywhere);

/// The player's figure in the world, with his wings and what stands over his head, on the screen; null
/// outside the world or where he does not show.
std::optional<Rect> playersBox();

/// Holds the room where `overlay` stands now as its lane, as `placeInLane` would give it, without moving it.
void holdLane(Node& overlay);

/// The room of the lane that `node`, or what holds it, stands in, while it shows.
std::optional<Rect> laneOf(const Node& node);

/// Moves `overlay`, already in its parent and at the place it would have, to the nearest room on the screen
/// clear of `keptClear()` and `also`, and of the NPCs' figures where the screen has that room, as it is or in
/// the first of its `forms` that finds such room; it stays where it is, as it is, when there is none. Over a
/// window that dims the rest it belongs to that window: it stands over it, clear of its title, its edges, its
/// buttons and tabs with their captions, the texts of its lists and their header rows, and the texts it shows
/// out of its frame, and of every other text and every picture it shows in its frame (an item's cell, an
/// icon), of the band of its foot row (the lowest of its controls and pills, one button alone too) and of the
/// edges of the panes in its frame where that leaves room, so that it never reads as one of the window's
/// headings, labels, prizes or lines.
/// Gives the box it takes.
Rect placeClear(Node& overlay, const std::vector<Rect>& also = {}, const Forms& forms = {});

/// Has every overlay placed after it keep clear of `overlay` whole, its frame with its text, while it shows,
/// as of a button: a bubble stays readable when a tip or notice comes up beside it later.
void holdPlace(Node& overlay);

/// The column that an overlay heads: the room under it that it keeps free for those that will follow it, or,
/// `across`, the row to its right.
struct Column {
    /// How many will follow, each of its size and form, `gap` points under the one before (or right of it).
    int following = 0;
    float gap = 0;
    bool across = false;
};

/// Where on the screen an overlay over a window that dims the rest may stand: anywhere, or over that
/// window's frame alone, clear of every text and list it shows, as its news.
enum class Over { Screen, Frame };

/// As `placeClear`, for an overlay that moves by `travel` while it shows (a hint that rises): it starts where
/// it keeps clear all along its way, of `also` as they stand now, as they move with it, and over the NPCs'
/// figures or any text of the window it belongs to nowhere. Null, and it stays where it is, as it is, where
/// the screen has no such room for its whole way. With those that `column` says follow it, the room holds
/// them too, under it (`across`, to its right, the row centred where it would stand), clear of the NPCs'
/// figures and, over a window, of the window's frame or of every text and list it shows, and it stands at the
/// room's top left. With no `travel`, as `placeClear`, but null where
/// there is no room. `over` a window's `Frame`, null where no window dims the rest or its frame has no room.
std::optional<Rect> placeClearAlong(Node& overlay, Vec2 travel, const std::vector<Rect>& also = {},
                                    const Forms& forms = {}, const Column& column = {},
                                    Over over = Over::Screen);

}  // namespace HudLanes
