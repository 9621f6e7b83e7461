#pragma once
// What the lanes read of the screen: the window in front, and the boxes of the HUD and of the world that
// overlays keep clear of. Only the lanes' own files, and the HUD's yield to the windows, include it.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "app/views/stage/HudLanes.h"
#include "engine/Geometry.h"

namespace HudLaneScene {

Rect screen();

/// A window over the world that dims what lies behind it: its shade, and the frame that it shows over that.
struct Cover {
    const Node* shade = nullptr;
    /// The largest pane drawn over the shade.
    Rect frame;
    /// The frame with what it shows out of itself, a ribbon or a title over its edge.
    Rect whole;
};

/// The window in front, over the in-game layer or in it; none where no window dims the world.
std::optional<Cover> frontCover();

/// The window over `shade`, in front or not; none where the shade has left the scene.
std::optional<Cover> coverOver(const Node* shade);

/// The windows that dim the world beneath `front`, opened before it and still standing.
std::vector<Cover> coversBeneath(const Cover& front);

/// The windows that dim the world now, each with a frame: those beneath the one in front, then that one.
std::vector<Cover> standingCovers();

/// Adds to `boxes` what the window over `cover` draws out of its frame, piece by piece: the ends of its side
/// tabs, a money bar over its top edge.
void addDrawnOutside(std::vector<Rect>& boxes, const Cover& cover);

/// Adds to `boxes` the room beside what the window over `cover` shows over its frame's top edge, its money
/// bar: level with the bar, a notice reads as one more of its pills (anywhere in its row, unless it `asks`
/// for a tap), and just above or below it as laid on it.
void addBesideTop(std::vector<Rect>& boxes, const Cover& cover, bool asks);

/// A window, a box or a lane's tenant as it stands in one step.
struct Opening {
    const Node* node;
    bool shown;
    /// A lane's room; empty for the others.
    Rect room;
    bool operator==(const Opening&) const = default;
};

/// What may open over an overlay at once: the screens over the in-game layer and in it, what each of the
/// layer's holders holds but the HUD and the floating texts, and the lanes' rooms. Read once a step, the
/// first time it is asked for.
const std::vector<Opening>& openings();

/// Reads into `now` what `openings` gives, as it stands at this moment.
void readOpenings(std::vector<Opening>& now);

/// Adds to `boxes` the title bar of `cover` with what stands over its top edge, as a money bar does.
void addTitleBar(std::vector<Rect>& boxes, const Cover& cover);

/// Adds to `boxes` the bands of the rows of tabs or buttons that the window over `cover` shows out of its
/// lists, across its frame: what stands in one, beside the window in front, reads as one more of them.
void addTabRows(std::vector<Rect>& boxes, const Cover& cover);

/// Adds to `boxes` the texts and controls that the window over `cover` shows, within what clips them.
void addTextsAndControls(std::vector<Rect>& boxes, const Cover& cover);

/// Adds to `boxes` the bands along the sides and the foot of `cover`'s frame, its border with a little room
/// on either side.
void addEdges(std::vector<Rect>& boxes, const Cover& cover);

/// Whether `node` is drawn after `other`.
bool isDrawnAfter(const Node& node, const Node& other);

/// How much of a window's frame an overlay over it keeps clear of: all, with the bands along its sides and
/// foot; the same, and what a player taps or reads in the windows beneath (`addTextsAndControls`); its
/// title, its edges, what a player taps there and every text and picture it shows in its frame,
/// with the edges of the panes there and the band of its foot row; those of `Controls`, the pictures in its
/// frame, the edges of its panes and the rows of its lists whole, their empty rows included; its title, its
/// edges and what a player taps or reads outside the frame there, with the band of its foot row; or its title
/// and its edges alone.
enum class FrameClearance { Whole, Apart, Texts, Rows, Controls, TitleAndEdges };

/// Adds to `boxes` what an overlay over `cover` keeps clear of, as `clearance` says, and as it `asks` for a
/// tap or not (`WindowParts::besideMoneyBar`).
void addCover(std::vector<Rect>& boxes, const Cover& cover, FrameClearance clearance, bool asks);

class Collector {
public:
    Collector(const Node* skipped, bool withNames, bool withFigures, bool withNpcNames = true)
        : skipped_(skipped), withNames_(withNames), withFigures_(withFigures), withNpcNames_(withNpcNames) {}

    /// Shown buttons and texts below `node`, within what clips them.
    void addHud(const Node& node, Rect within);

    /// The same, with `toWorld` the node's own `nodeToWorld()`, which each child's is made from in turn.
    void addHud(const Node& node, Rect within, const Affine& toWorld);

    /// The names over the people of the world, an NPC's task mark among them, and the figures of the player
    /// and the NPCs. The names of people, players and NPCs, are kept clear in any case, as they are read to
    /// find and speak to them.
    void addWorld(const Node& node, bool underPlayer, bool underNpc = false, bool underPerson = false);

    std::vector<Rect> boxes;
    /// What each box is of: null for the world's.
    std::vector<const Node*> owners;

    void add(const Rect& box, const Node* owner) {
        boxes.push_back(box);
        owners.push_back(owner);
    }

    /// Where `addHud` met one of the nodes it leaves out, and the clip it would have read that in.
    struct Gap {
        size_t at;
        const Node* node;
        Rect within;
    };
    std::vector<Gap> gaps;

    /// Has `addHud` leave out `nodes`, noting where each would have come in `gaps`.
    void leaveOut(std::span<const Node* const> nodes) { left_ = nodes; }

private:
    std::span<const Node* const> left_;
    const Node* skipped_;
    bool withNames_;
    bool withFigures_;
    bool withNpcNames_;
};

/// What overlays keep clear of, without what lies under `skipped`: the HUD, the rooms of the lanes, the
/// player's figure and name, the players' names, `withNpcNames` the NPCs' names, `withNames` the monsters'
/// names and `withFigures` the NPCs' figures. Over a window that dims the rest, `skipped` keeps clear of its
/// frame as `clearance` says and of the other lanes over it, and what lies dimmed beneath is out of play.
Collector collectAll(const Node* skipped, bool withNames = true, bool withFigures = true,
                     FrameClearance clearance = FrameClearance::TitleAndEdges, bool withNpcNames = true);

/// The reading of the innermost `SteadyScene` that lives, if any.
HudLanes::SteadyScene::Reading* steadyReading();

}  // namespace HudLaneScene

/// The scene as a `SteadyScene` reads it: the HUD without what moves, the window over the world and the
/// world's boxes for each choice of what they hold, each read at its first look.
struct HudLanes::SteadyScene::Reading {
    std::vector<const Node*> moving;
    std::optional<HudLaneScene::Collector> hud;
    std::optional<std::optional<HudLaneScene::Cover>> cover;
    /// By whether they hold the monsters' names, the NPCs' figures and the NPCs' names.
    std::array<std::optional<std::vector<Rect>>, 8> world;

    /// Whether a look that skips `skipped` may be answered from here.
    bool serves(const Node* skipped) const;

    const std::optional<HudLaneScene::Cover>& frontCoverNow();

    /// Adds to `collector` the HUD's boxes in the order a whole reading gives them, what moves read anew.
    void addHud(HudLaneScene::Collector& collector, const Node& root);

    void addWorld(HudLaneScene::Collector& collector, const Node& gameView, bool withNames, bool withFigures,
                  bool withNpcNames);
};
