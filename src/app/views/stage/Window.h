#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "app/views/stage/WorldCover.h"

/// What a window does when it is opened while a forced guide runs.
enum class UnderGuide { Close, Stay };

/// What a window puts behind itself.
enum class Backdrop {
    /// A shade that dims the world and the HUD and takes every touch, unless its layout brings one; and
    /// the HUD's top rows go out of sight while it stands.
    Shade,
    /// A container whose content brings the shade: the top rows go, as above, while it holds some.
    ContentsShade,
    /// Nothing: a container that stays while the game runs, whose boxes bring their own shade; or a small
    /// pop-up beside what opened it, as a menu of actions on a name, which dims nothing and leaves the HUD
    /// as it stands, its own clear layer taking the touches around it.
    None,
};

struct WindowOptions {
    UnderGuide underGuide = UnderGuide::Close;
    /// The forced guides that lead through this window, under which it stays in any case.
    std::vector<std::string> guides;
    /// Its name on the guide's stack of open screens, if it has one.
    std::string guideViewName;
    bool closesOnGotoMainScene = true;
    Backdrop backdrop = Backdrop::Shade;
};

/// The shade that a window puts behind itself: it dims what lies beneath so that no text reads through, and
/// takes every touch. For a view that shows and hides its content rather than closing.
Ref<Node> createShade();

/// What a window is made of, as the lanes, the HUD's yield and the tour's check all read it: a shade over
/// nearly all of the screen, a frame over it, and in the frame the panes (a well, a card) and the pieces (a
/// cell, a pill, an icon) that it shows.
namespace WindowParts {

/// At least this opaque (of 255), a shade lets no text behind it read through.
constexpr int kDimmingAlpha = 96;
constexpr int kOpaque = 255;
/// A node over at least this share of the screen is a shade or a backdrop, not a part of a window.
constexpr float kBackdropShare = 0.9F;
/// A piece is no larger than this share of the screen, as a control is; a pane in a frame is larger.
constexpr float kPieceShare = 0.05F;
/// A picture or pane as large as this share of its window's frame is a backdrop that the frame's content
/// lies on.
constexpr float kFrameBackdropShare = 0.5F;
/// What stands level with a piece that a window shows over its top edge stands at least this far from it,
/// in points, five times as far as the money bar's pills stand apart, or it reads as one more of them. Level
/// with the money bar itself, nowhere in its row is far enough for a pill of news (`besideMoneyBar`).
constexpr float kApartFromMoneyBar = 40;
/// What stands above or below the money bar keeps this far from it, as the lanes keep off a frame's border
/// and a floating hint off the screen's edges, so that it does not read as laid on the bar.
constexpr float kClearOfMoneyBar = 6;

/// The money bar that a window shows over its top edge marks itself so, for the lanes and the check to
/// know it without knowing its counts.
class MoneyBar {
public:
    virtual ~MoneyBar() = default;
};

/// Whether `node` is a money bar or lies in one.
bool isMoneyBar(const Node& node);
/// Whether `notice` asks for a tap: it, or what it holds, takes touches (a banner's buttons). Such a box
/// reads as its own beside the money bar, where a pill of news reads as one more of the bar's.
bool asksForTap(const Node& notice);
/// The room about the money bar at `bar` that a notice keeps out of: `kClearOfMoneyBar` above and below
/// it, where it reads as laid on the bar, and level with it, where it reads as one more of its pills: the
/// bar's whole row across `screen` for a pill of news, however far from the bar, and `kApartFromMoneyBar`
/// either side of the bar for a notice that `asks` for a tap.
Rect besideMoneyBar(const Rect& bar, const Rect& screen, bool asks);

/// How opaque `node` is drawn over what lies behind it, of 255: a panel's picture hides it, a colour or a
/// layer of colour by its alpha, with the node's shown opacity; 0 for anything else.
int coverAlpha(const Node& node);
/// Whether a box of `area` square points fills nearly all of `whole`: a shade's, a backdrop's.
bool isBackdropSized(float area, float whole);
/// Whether a box of `area` is no larger than a piece of a screen of `screen` square points.
bool isPieceSized(float area, float screen);
/// Whether a picture or pane of `area` is a backdrop of a frame of `frameArea`, which the content lies on.
bool isFrameBackdrop(float area, float frameArea);

}  // namespace WindowParts

/// Whether `node` is a shade: shown, as large as nearly all of `area` (in square points) and opaque enough
/// that no text reads through it.
bool isShade(const Node& node, float area);
/// Whether `node` is a shade that hides what lies behind it wholly, as a loading screen's picture does.
bool hidesBehind(const Node& node, float area);

/// A popup that stays under a guide and on `GOTO_MAINSCENE`: it closes with its host, or by a tap.
inline WindowOptions popupOptions() {
    return {.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false};
}

/// A view that stands over the world until it is closed: a window, a dialog, a popup. What lies behind it
/// is dimmed, so that no text reads through.
///
///     RoleBagView::RoleBagView() : Window({.guides = {"guide_resolve"}}) {}
class Window : public View {
public:
    explicit Window(WindowOptions options = {}) : options_(std::move(options)) {}

protected:
    /// Builds the window. It does not run when a guide turns the window away.
    virtual void onOpen() = 0;
    /// Runs on leaving the scene, if `onOpen` ran.
    virtual void onClose() {}

private:
    void onEnter() final;
    void onExit() final;
    void dimBehind();

    WindowOptions options_;
    CoverMark coverMark_;
    bool open_ = false;
};
