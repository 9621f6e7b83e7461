#include "tests/harness/tour/OverlayCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/guide/ForcedGuide.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/panels/HRockerView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "app/views/stage/WorldCover.h"
#include "app/views/world/scene/ActorFigure.h"
#include "app/views/world/tips/TipsView.h"
#include "base/Text.h"
#include "core/world/Fighter.h"
#include "engine/animation/Effect.h"
#include "engine/render/Artwork.h"
#include "engine/render/Picture.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "tests/harness/tour/Box.h"
#include "tests/harness/tour/ScreenCheck.h"

namespace {

using WindowParts::kDimmingAlpha;
using WindowParts::kOpaque;
/// A window dims the world and the HUD beside it as far as the money bar's screens do: to about a third of
/// their light, so that the HUD's white texts no longer stand out.
constexpr int kWindowDimmingAlpha = 160;
/// An overlay that covers less of a button than this, and not its middle, only touches its edge.
constexpr float kEdgeShare = 0.15F;
/// How far beyond its tip an arrow's target may lie, in points.
constexpr float kArrowReach = 120;
constexpr float kArrowStep = 8;
constexpr int kQuotedLetters = 16;
/// A panel at least this large each way is a pane, which shows nothing of what lies beneath it; a pill or a
/// tag may be lighter.
constexpr float kPaneSide = 96;
/// How far from its button, or from the button's caption, a bubble's tail may end, in points.
constexpr float kTailReach = 4;
/// What stands in a lane is never shrunk so far that its letters read smaller than this, in points.
constexpr float kLeastLetters = 12;
constexpr float kLetterSlack = 0.25F;
/// A node that holds a hand and is larger than this share of the screen is a layer, not its button or row.
constexpr float kHolderShare = 0.1F;
/// A hand that hides more than this share of its own control's caption leaves it unread: a finger over 报 of
/// 报名参战 leaves 名参战 to read.
constexpr float kMostHidden = 0.5F;
/// A window's title stands in its frame's top band, or on a ribbon over its top edge.
constexpr float kTitleBand = 44;
/// A frame's rim may reach a point onto the foot of a money bar beneath it.
constexpr float kBarEdgeSlack = 1;

enum class Region { World, Overlay, Window };

struct Piece {
    const Node* node;
    Region region;
    Box visible;
    /// The window that it belongs to, if any.
    const Node* window;

    const Label* label() const { return dynamic_cast<const Label*>(node); }
    /// A button or any other control that a player taps, as the lanes and folds know one.
    bool isButton() const { return isControl(*node); }
    bool isRelated(const Piece& other) const {
        return node == other.node || node->isDescendantOf(*other.node) || other.node->isDescendantOf(*node);
    }
    float area() const { return visible.area(); }
    std::string name() const {
        const std::string path = Driver::describe(*node);
        return label() ? fmt::format("\"{}\" ({})", utf8::prefix(label()->getString(), kQuotedLetters), path)
                       : path;
    }
};

bool paints(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !trim(label->getString()).empty();
    if (const auto* panel = dynamic_cast<const Panel*>(&node))
        return panel->hasPicture() || panel->getBackgroundColor().a > 0;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return !sprite->getPictureName().empty();
    if (const auto* layer = dynamic_cast<const ColorLayer*>(&node)) return layer->getFillAlpha() > 0;
    return dynamic_cast<const Effect*>(&node) || dynamic_cast<const Button*>(&node);
}

/// Dims what lies under it: a shade, or a panel's picture, which hides it. (A bare picture over the screen is
/// rather a vignette.)
bool dims(const Node& node, int least = kDimmingAlpha) {
    return WindowParts::coverAlpha(node) >= least;
}

bool isTapHint(const Node& node) {
    const auto* effect = dynamic_cast<const Effect*>(&node);
    if (!effect || !effect->picture()) return false;
    Theme& theme = Theme::getInstance();
    return effect->picture() == theme.picture("effect/arrow") ||
           effect->picture() == theme.picture("effect/hand");
}

/// A table's header row: the strip that names its columns.
bool isHeaderRow(const Node& node) {
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return panel && panel->picture() && panel->picture() == Theme::getInstance().picture("panel/header");
}

bool isBubbleTail(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->getPictureName() == "hud/bubble-tail";
}

/// A part of a forced guide's marker, which frames the one thing to tap and plays its glow about it.
bool isGuideMarker(const Node& node) {
    bool inMarker = false;
    for (const Node* each = &node; each; each = each->getParent()) {
        inMarker |= each->getName() == "marker";
        if (dynamic_cast<const ForcedGuide*>(each)) return inMarker;
    }
    return false;
}

/// A part of a forced guide's shade, which dims the screen about the one thing to tap and leaves that bright:
/// the parts dim as one backdrop.
bool isGuideShade(const Node& node) {
    const Node* parent = node.getParent();
    if (!parent || parent->getName() != "shade") return false;
    for (const Node* each = parent; each; each = each->getParent()) {
        if (dynamic_cast<const ForcedGuide*>(each)) return true;
    }
    return false;
}

Box grown(const Box& box, float by) {
    return {box.left - by, box.bottom - by, box.right + by, box.top + by};
}

class OverlayCheck {
public:
    explicit OverlayCheck(const Json& allowed) : allowed_(allowed) {
        const Node* root = UIRootView::getInstance();
        if (!root || !MainUIView::getInstance()) return;
        std::vector<const Node*> faded;
        for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene())) {
            collect(*node, *root);
            if (isFadedOut(*node)) faded.push_back(node.get());
        }
        fixed_ = &MainUIView::getInstance()->mainUIViewRootLayer();
        // A window over the world takes the top rows out of sight on purpose, and a banner that dims the
        // world the buttons under its texts.
        const bool dimmed =
            WorldCover::getInstance().isCovered() || std::ranges::any_of(pieces_, [this](const Piece& piece) {
                return piece.region == Region::Overlay && isBackdrop(piece) && dims(*piece.node) &&
                       !piece.node->isDescendantOf(*fixed_);
            });
        for (const Piece& piece : pieces_) {
            if (piece.window && isBackdrop(piece) && piece.node->isTouchEnabled())
                modal_.insert(piece.window);
            const bool isPane =
                dynamic_cast<const Panel*>(piece.node) || dynamic_cast<const Sprite*>(piece.node);
            if (!piece.window || isBackdrop(piece) || !isPane || !paints(*piece.node)) continue;
            const auto [frame, added] = frames_.try_emplace(piece.window, piece.visible);
            if (!added && piece.area() > frame->second.area()) frame->second = piece.visible;
        }
        for (const auto& [window, frame] : frames_) {
            if (modal_.contains(window) && WindowParts::isPieceSized(frame.area(), screenBox().area()))
                popUps_.insert(window);
        }
        for (const Node* button : faded) {
            if (button->isDescendantOf(*fixed_) && !dimmed && !isReachedByAShadedWindow(*button))
                checkFolded(*button);
        }
        findFrontFrame();
        for (size_t index = 0; index < pieces_.size(); ++index) {
            const Piece& piece = pieces_[index];
            if (piece.region == Region::Overlay && piece.isButton()) checkButton(index);
            if (piece.region == Region::World && (piece.label() || isTaskMark(*piece.node))) checkName(index);
            if (piece.region == Region::World && isKeptFigure(*piece.node)) checkFigure(index);
            if (piece.region == Region::World && isOfTarget(piece)) checkTarget(index);
            if (piece.region == Region::Overlay && isJoystick(*piece.node)) checkJoystick(index);
            if (piece.region == Region::Overlay && piece.label()) checkOverlays(index);
            if (piece.region == Region::Overlay && piece.label() && isOfHud(piece)) checkHudText(index);
            if (piece.region == Region::Overlay && piece.label()) checkBannerText(index);
            if (piece.region != Region::World && isTapHint(*piece.node)) checkHint(piece);
            if (piece.region != Region::World && isBubbleTail(*piece.node)) checkBubble(index);
            if (piece.region == Region::Overlay && isBanner(index)) checkLane(index);
            if (piece.region == Region::Overlay && piece.label()) checkLetters(piece);
            if (piece.region != Region::World && isSeeThrough(piece)) checkPane(index);
            if (piece.region == Region::Window && piece.isButton()) checkLowerWindow(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkOverFront(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkOverFrontControls(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkInControlRow(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkOverListRows(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkAcrossFrontPanes(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkBesideMoneyBar(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkOverHudTabs(index);
            if (piece.region == Region::Overlay && index > frontShade_ && paints(*piece.node))
                checkInRowBeneath(index);
            if (piece.region == Region::Overlay) checkScreenEdge(index);
            if ((piece.region == Region::Overlay || isFrontMoneyBar(piece)) && index > frontShade_ &&
                paints(*piece.node))
                checkOverTitlesBeneath(index);
            if (dims(*piece.node) && isBackdrop(piece) && isBoxInItsShade(piece)) checkOverBox(index);
        }
        checkBrightAbove();
        checkMoneyBarAbove();
        checkMoneyBarBeneath();
        if (!bright_.empty()) {
            defects.push_back(fmt::format("{} buttons of the HUD stay bright beside a window, such as {}",
                                          bright_.size(), bright_.front()));
        }
    }

    std::vector<std::string> defects;

private:
    /// A control that stands in its row, shown and tappable, but faded out of sight on its own.
    static bool isFadedOut(const Node& node) {
        if (!isControl(node) || dynamic_cast<const Label*>(&node) || node.shownOpacity() != 0 ||
            node.getNumberOfRunningActions() > 0)
            return false;
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (each->shownOpacity() == 0) return false;
        }
        return true;
    }

    /// A window or box over a shade of its own, however light, has the HUD's pieces that it cuts yield whole,
    /// a button with its caption: what it draws reaches the button, or its caption.
    bool isReachedByAShadedWindow(const Node& button) const {
        Box place = Box::of(button.getWorldBox());
        for (const Ref<Node>& part : Driver::shownBelow(button)) {
            const Box box = Box::of(part->getWorldBox());
            place = {std::min(place.left, box.left), std::min(place.bottom, box.bottom),
                     std::max(place.right, box.right), std::max(place.top, box.top)};
        }
        return std::ranges::any_of(pieces_, [&](const Piece& piece) {
            return !isOfHud(piece) && !isBackdrop(piece) && paints(*piece.node) &&
                   overlaps(place.within(piece.visible)) && isOverAShade(*piece.node);
        });
    }

    /// Whether a shade that fills the screen is drawn under `node` in what holds it, or is what holds it, as
    /// the shade that the reconnect's box stands in.
    static bool isOverAShade(const Node& node) {
        const Size screen = Director::getInstance().getVisibleSize();
        const auto fills = [&](const Node& each) {
            const Size size = each.getWorldBox().size;
            return each.isVisible() &&
                   WindowParts::isBackdropSized(size.width * size.height, screen.width * screen.height);
        };
        for (const Node* each = &node; each->getParent(); each = each->getParent()) {
            if (fills(*each->getParent()) && dims(*each->getParent())) return true;
            for (const Ref<Node>& sibling : each->getParent()->getChildren()) {
                if (sibling.get() == each) break;
                if (fills(*sibling) && paints(*sibling)) return true;
            }
        }
        return false;
    }

    /// A HUD button faded out of sight under an overlay is folded away for it: the overlay covers a button
    /// as surely as if the button still showed, and leaves a hole in its row. With nothing over it, it is a
    /// hole all the same.
    void checkFolded(const Node& button) {
        const Box place = Box::of(button.getWorldBox()).within(screenBox());
        for (const Piece& above : pieces_) {
            if (above.region == Region::World || isBackdrop(above) || !paints(*above.node) ||
                above.node == &button || above.node->isDescendantOf(button) ||
                button.isDescendantOf(*above.node))
                continue;
            // A panel of the HUD's own, the main menu in the chat strip's row, folds what it stands over as
            // part of the HUD's layout.
            if (isOfHud(above) && overlaps(place.within(above.visible))) return;
            const Box shared = place.within(above.visible);
            if (overlaps(shared) &&
                (shared.holds(place.middle()) || shared.area() > kEdgeShare * place.area())) {
                defects.push_back(fmt::format("{} lies over the button {}, folded out of sight for it",
                                              above.name(), Driver::describe(button)));
                return;
            }
        }
        defects.push_back(fmt::format("the button {} stays folded out of sight", Driver::describe(button)));
    }

    bool isPassedOver(const Node& node) const {
        for (const Node* each = &node; each; each = each->getParent()) {
            if (each->shownOpacity() == 0) return true;
            for (const Json& name : allowed_) {
                if (name.asText() == each->getName()) return true;
            }
        }
        return false;
    }

    void collect(const Node& node, const Node& root) {
        // The player's figure is a box that a doll's layers stand in.
        if (!paints(node) && !node.isTouchEnabled() && !isKeptFigure(node)) return;
        Piece piece{&node, Region::World, Box::of(node.getWorldBox()), nullptr};
        // An effect is a point that it draws about, scaled as the node is, unless it is given a size.
        const auto* effect = dynamic_cast<const Effect*>(&node);
        if (effect && effect->picture() && piece.visible.isEmpty()) {
            const Size size = effect->picture()->size;
            piece.visible =
                Box::of(node.nodeToWorld().apply(Rect{{-size.width / 2, -size.height / 2}, size}));
        }
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (each->isClippingEnabled()) piece.visible = piece.visible.within(Box::of(each->getWorldBox()));
        }
        piece.visible = piece.visible.within(screenBox());
        for (const Node* each = &node; each; each = each->getParent()) {
            if (!piece.window && dynamic_cast<const Window*>(each)) piece.window = each;
            if (each == &root) piece.region = piece.window ? Region::Window : Region::Overlay;
        }
        if (piece.visible.isEmpty() || isPassedOver(node)) return;
        pieces_.push_back(piece);
    }

    /// What lies dimmed behind a view's shade is out of play, and that view may cover it; a window's own
    /// rules follow below. Behind a clear touch catcher it is still seen.
    bool isShadeBetween(size_t below, size_t above) const {
        if (pieces_[above].window) return false;
        return std::any_of(pieces_.begin() + static_cast<std::ptrdiff_t>(below) + 1,
                           pieces_.begin() + static_cast<std::ptrdiff_t>(above), [&](const Piece& piece) {
                               return dims(*piece.node) && isBackdrop(piece) &&
                                      !pieces_[below].node->isDescendantOf(*piece.node);
                           });
    }

    /// Whether two pieces stand side by side in one row: on one foot line, of one height.
    static bool isLevelWith(const Piece& one, const Piece& other) {
        return std::abs(one.visible.bottom - other.visible.bottom) <= kTolerance &&
               std::abs(one.visible.height() - other.visible.height()) <= kTolerance;
    }

    static bool isBackdrop(const Piece& piece) {
        return WindowParts::isBackdropSized(piece.area(), screenBox().area()) || isGuideShade(*piece.node);
    }

    static bool overlaps(const Box& shared) {
        return shared.width() > kTolerance && shared.height() > kTolerance;
    }

    /// The texts inside a button: its caption.
    std::vector<const Piece*> captionsOf(size_t button) const {
        std::vector<const Piece*> captions;
        for (size_t later = button + 1; later < pieces_.size(); ++later) {
            if (!pieces_[later].node->isDescendantOf(*pieces_[button].node)) break;
            if (pieces_[later].label()) captions.push_back(&pieces_[later]);
        }
        return captions;
    }

    void checkButton(size_t index) {
        const Piece& button = pieces_[index];
        const std::vector<const Piece*> captions = captionsOf(index);
        if (dynamic_cast<const Button*>(button.node)) checkOwnParts(index);
        bool dimmed = false;
        bool underWindow = false;
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            underWindow |= dimsAround(above.window);
            // Under an opaque backdrop the HUD does not show at all, and a catcher of its view drawn over it,
            // a popup's, hides it on purpose.
            if (isBackdrop(above) && dims(*above.node, kOpaque) && !above.isRelated(button)) return;
            if (above.node->isTouchEnabled() && !isControl(*above.node) && !above.isRelated(button) &&
                viewOf(*above.node) == viewOf(*button.node) && above.visible.holds(button.visible.middle()))
                return;
            if (above.window && !above.label() && paints(*above.node) && !isBackdrop(above) &&
                above.visible.within(button.visible).area() >= button.visible.area() - kTolerance)
                return;  // the window hides it
            if (isGuideMarker(*above.node) && above.visible.holds(button.visible.middle())) continue;
            if (above.isRelated(button) || isBackdrop(above) || !paints(*above.node)) {
                dimmed |=
                    dims(*above.node, kWindowDimmingAlpha) && above.visible.holds(button.visible.middle());
                continue;
            }
            if (isShadeBetween(index, later)) continue;
            // A text over a control that is a text (a chat line's name, which its blanks make room for)
            // covers it where their letters meet.
            if (above.label() && button.label() && !inksOverlap(button, above)) continue;
            // A window that takes every touch dims the HUD, and is seen as one with it only where it reaches
            // out of its frame, as a money bar does; any other window lies over the HUD like an overlay.
            const Box shared = button.visible.within(above.visible);
            const bool isModal = modal_.contains(above.window);
            const auto frame = frames_.find(above.window);
            const auto inFrame = [&](const Box& covered) {
                return isModal && (frame == frames_.end() || frame->second.holds(covered.middle()));
            };
            if (overlaps(shared) && inFrame(shared)) continue;
            // What reaches out of a modal window's frame, as its tabs do, may cover the dimmed HUD's
            // pictures, but not its captions, nor lay texts over them.
            if (!isModal || above.label()) {
                if (overlaps(shared) && (shared.holds(button.visible.middle()) ||
                                         shared.width() * shared.height() > kEdgeShare * button.area())) {
                    defects.push_back(fmt::format("{} lies over the button {}", above.name(), button.name()));
                    continue;
                }
            }
            // What a window that takes every touch shows out of its panes over the HUD's texts has its own
            // rule, `checkHudText`.
            for (const Piece* caption : isModal ? std::vector<const Piece*>{} : captions) {
                const Box covered = caption->visible.within(above.visible);
                if (overlaps(covered) && !above.isRelated(*caption) && !inFrame(covered)) {
                    defects.push_back(
                        fmt::format("{} lies over the caption {}", above.name(), caption->name()));
                    break;
                }
            }
        }
        if (underWindow && !dimmed) bright_.push_back(button.name());
    }

    /// A pill or tag of a button stands beside its picture, and its glow stays within it.
    void checkOwnParts(size_t index) {
        const Piece& button = pieces_[index];
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& part = pieces_[later];
            if (!part.node->isDescendantOf(*button.node)) break;
            if (dynamic_cast<const Effect*>(part.node) &&
                Box::of(part.node->getWorldBox()).excessOver(Box::of(button.node->getWorldBox())) > 0) {
                defects.push_back(fmt::format("the glow {} spills out of its button", part.name()));
            }
            const bool isTag =
                dynamic_cast<const Panel*>(part.node) || dynamic_cast<const Sprite*>(part.node);
            const bool holdsText = std::any_of(
                pieces_.begin() + static_cast<std::ptrdiff_t>(later) + 1, pieces_.end(),
                [&](const Piece& inner) { return inner.node->isDescendantOf(*part.node) && inner.label(); });
            const Box shared = part.visible.within(button.visible);
            if (isTag && holdsText && overlaps(shared) &&
                shared.width() * shared.height() > kEdgeShare * button.area()) {
                defects.push_back(fmt::format("{} stands on the picture of its button", part.name()));
            }
        }
    }

    /// The HUD's own panels and buttons stand where they always stand, within their slots or beside them as a
    /// panel's toggle does, and the world is seen around them; what a panel shows out of its slot stands over
    /// the world like any overlay.
    bool isFramed(const Piece& piece) const {
        if (!fixed_ || !piece.node->isDescendantOf(*fixed_)) return false;
        if (dynamic_cast<const Button*>(piece.node)) return true;
        const Node* slot = piece.node;
        while (slot->getParent() && slot->getParent() != fixed_) slot = slot->getParent();
        return piece.visible.excessOver(Box::of(slot->getWorldBox())) == 0;
    }

    /// What stands within the room of a lane of the HUD is framed by it as by a slot, and the monsters' names
    /// pass under it; the player's figure, the players' and the NPCs' names, which every lane keeps clear of,
    /// do not.
    static bool isInLane(const Piece& piece) {
        const std::optional<Rect> lane = HudLanes::laneOf(*piece.node);
        return lane && piece.visible.excessOver(Box::of(*lane)) == 0;
    }

    /// Whether an overlay above the world piece at `index` covers it where it may not: the HUD's slots and
    /// lanes frame what stands within them, unless the piece is one they keep clear of.
    bool coversWorld(size_t index, size_t later, bool lanesFrame = true, bool slotsFrame = true) const {
        const Piece& above = pieces_[later];
        return above.region == Region::Overlay && !isBackdrop(above) && paints(*above.node) &&
               !(slotsFrame && isFramed(above)) && !(lanesFrame && isInLane(above)) &&
               overlaps(pieces_[index].visible.within(above.visible)) && !isShadeBetween(index, later) &&
               !isShadedOver(later);
    }

    /// Under a shade over the whole screen, the world and what stands over it are out of play together.
    bool isShadedOver(size_t index) const {
        return std::any_of(pieces_.begin() + static_cast<std::ptrdiff_t>(index) + 1, pieces_.end(),
                           [&](const Piece& piece) {
                               return dims(*piece.node) && isBackdrop(piece) &&
                                      !pieces_[index].node->isDescendantOf(*piece.node);
                           });
    }

    /// The "!" or "?" over an NPC's head, which says whom a task sends the player to: it is read with his
    /// name, and kept clear as his name is.
    static bool isTaskMark(const Node& node) {
        return node.getName() == "taskMark" && dynamic_cast<const Sprite*>(&node) && isUnderNpc(node);
    }

    void checkName(size_t index) {
        // A lane, or a bubble of the HUD, may let the monsters' names pass under it, not a player's nor an
        // NPC's: people are named to be found and spoken to. The HUD's rows, where they stand aside from
        // their home for a bubble, keep clear of people's names as any overlay does. The village's people
        // stand where the HUD leaves the world open, so that even its panels within their slots, the target
        // panel among them, leave an NPC's name and task mark in sight: a task sends the player to him by
        // name. So does the player himself, whom the view keeps clear of the HUD: his own name and tag.
        const Node& name = *pieces_[index].node;
        const char* what = pieces_[index].label() ? "name" : "task mark";
        const bool isOwn = isUnderPlayer(name);
        const bool isVillager = isUnderNpc(name);
        const bool kept = isOwn || isVillager || isUnderUnit(name, UnitKind::Player);
        const MainUIView* hud = MainUIView::getInstance();
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            const bool stepped = kept && isOfHud(above) && paints(*above.node) &&
                                 hud->standsAside(*above.node) &&
                                 overlaps(pieces_[index].visible.within(above.visible)) &&
                                 !isShadeBetween(index, later) && !isShadedOver(later);
            if (stepped || (coversWorld(index, later, !kept, !isVillager && !isOwn) &&
                            (kept || !isInBubble(*above.node))))
                defects.push_back(
                    fmt::format("{} lies over the {} {}", above.name(), what, pieces_[index].name()));
        }
    }

    static bool isUnderPlayer(const Node& node) {
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (each->getName() == "mainPlayer") return true;
        }
        return false;
    }

    static bool isUnderUnit(const Node& node, UnitKind kind) {
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (const auto* figure = dynamic_cast<const ActorFigure*>(each))
                return figure->actor().getType() == kind;
        }
        return false;
    }

    static bool isUnderNpc(const Node& node) { return isUnderUnit(node, UnitKind::Npc); }

    /// The player's figure, and an NPC's, whom the player walks up to and talks with.
    static bool isKeptFigure(const Node& node) {
        return node.getName() == "figure" && (isUnderPlayer(node) || isUnderNpc(node));
    }

    /// A bubble speaks for a button of the HUD, and stands over the world as the HUD does.
    static bool isInBubble(const Node& node) {
        for (const Node* each = &node; each; each = each->getParent()) {
            for (const Ref<Node>& child : each->getChildren()) {
                if (isBubbleTail(*child)) return true;
            }
        }
        return false;
    }

    /// The HUD's own buttons and panels, which stand where its layout puts them, as the joystick does.
    bool isOfHud(const Piece& piece) const { return fixed_ && piece.node->isDescendantOf(*fixed_); }

    /// The player's figure stands in the middle of the screen, and the HUD keeps it in sight; what floats
    /// over the world keeps clear of the NPCs too, as people walk up to them and talk, though a lane, like
    /// the HUD's panels, may stand over them where the screen has no other room.
    void checkFigure(size_t index) {
        const bool isPlayer = isUnderPlayer(*pieces_[index].node);
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            if (!coversWorld(index, later, !isPlayer) || pieces_[later].label()) continue;
            if (!isPlayer && (isOfHud(pieces_[later]) || isInBubble(*pieces_[later].node))) continue;
            defects.push_back(isPlayer
                                  ? fmt::format("{} lies over the player's figure", pieces_[later].name())
                                  : fmt::format("{} lies over the NPC {}", pieces_[later].name(),
                                                Driver::describe(*pieces_[index].node)));
        }
    }

    /// The figure, name or tag of the unit the player has selected, which the target panel speaks of.
    static bool isOfTarget(const Piece& piece) {
        const int64_t target = Fighter::getInstance().getTargetID();
        if (target == 0 || (!piece.label() && piece.node->getName() != "figure")) return false;
        for (const Node* each = piece.node->getParent(); each; each = each->getParent()) {
            if (const auto* figure = dynamic_cast<const ActorFigure*>(each))
                return figure->actor().getObjID() == target;
        }
        return false;
    }

    /// The selected unit stands where the world is open: nothing over the world covers it, not even the
    /// HUD's own panels, the target panel among them, or the player could not see whom the panel names.
    /// Its texts are kept whole; its figure, whose box holds bare room around the drawing, as a button's
    /// picture is.
    void checkTarget(size_t index) {
        const Piece& target = pieces_[index];
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            const Box shared = target.visible.within(above.visible);
            const bool covers =
                target.label()
                    ? overlaps(shared)
                    : overlaps(shared) && (shared.holds(target.visible.middle()) ||
                                           shared.width() * shared.height() > kEdgeShare * target.area());
            if (above.region != Region::Overlay || isBackdrop(above) || !paints(*above.node) || !covers ||
                isShadeBetween(index, later) || isShadedOver(later))
                continue;
            defects.push_back(
                fmt::format("{} lies over the selected unit's {}", above.name(), target.name()));
            return;
        }
    }

    static const Node* joystickOf(const Node& node) {
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (dynamic_cast<const HRockerView*>(each)) return each;
        }
        return nullptr;
    }

    /// The joystick's ring, which stands in the area where the player's thumb comes down to steer.
    static bool isJoystick(const Node& node) {
        return dynamic_cast<const Sprite*>(&node) && joystickOf(node);
    }

    /// What stands over the world out of the HUD's slots keeps clear of the joystick's whole area, which a
    /// thumb may come down on anywhere, edges and all.
    void checkJoystick(size_t index) {
        const Node* joystick = joystickOf(*pieces_[index].node);
        if (!checkedJoysticks_.insert(joystick).second) return;
        const Box area = Box::of(joystick->getWorldBox()).within(screenBox());
        // Its area is bare but for the ring: what is drawn under it covers it as much as what is drawn over.
        for (size_t other = 0; other < pieces_.size(); ++other) {
            const Piece& above = pieces_[other];
            if (above.region != Region::Overlay || isBackdrop(above) || !paints(*above.node) ||
                joystickOf(*above.node) || isOfHud(above) ||
                isShadeBetween(std::min(index, other), std::max(index, other)) || isShadedOver(other))
                continue;
            if (overlaps(area.within(above.visible)))
                defects.push_back(fmt::format("{} lies over the joystick", above.name()));
        }
    }

    /// What a text covers: a text that blanks indent, only its inked lines.
    static std::vector<Box> inkOf(const Piece& piece) {
        const Label* label = piece.label();
        if (!label || !label->getString().starts_with(' ')) return {piece.visible};
        std::vector<Box> lines;
        for (const Rect& line : label->getInkedLines())
            lines.push_back(Box::of(piece.node->nodeToWorld().apply(line)).within(piece.visible));
        return lines;
    }

    bool inksOverlap(const Piece& below, const Piece& above) const {
        for (const Box& lower : inkOf(below)) {
            for (const Box& upper : inkOf(above)) {
                if (overlaps(lower.within(upper))) return true;
            }
        }
        return false;
    }

    /// Texts of two overlays that overlap, neither inside the other.
    void checkOverlays(size_t index) {
        const Piece& below = pieces_[index];
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            if (above.region != Region::Overlay || !above.label() || above.isRelated(below)) continue;
            if (inksOverlap(below, above) && !isShadeBetween(index, later))
                defects.push_back(fmt::format("{} overlaps {}", above.name(), below.name()));
        }
    }

    /// A panel of a window that hides what lies beneath it, large enough to be a frame and no pill or tag.
    static bool isPane(const Piece& piece) {
        const bool drawn = dynamic_cast<const Panel*>(piece.node) || dynamic_cast<const Sprite*>(piece.node);
        return drawn && !isBackdrop(piece) && dims(*piece.node, kWindowDimmingAlpha) &&
               piece.visible.width() >= kPaneSide && piece.visible.height() >= kPaneSide;
    }

    /// A window that takes every touch may stand its frame over the HUD's texts (the chat's lines, the task
    /// list), which its shade dims; what it shows out of its panes (a result's button or countdown under its
    /// panel) may not, or the two read as one line.
    void checkHudText(size_t index) {
        const Piece& text = pieces_[index];
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            // Under an opaque backdrop the HUD does not show at all.
            if (isBackdrop(above) && dims(*above.node, kOpaque)) return;
            if (!modal_.contains(above.window) || isBackdrop(above) || !paints(*above.node)) continue;
            const auto onPane = [&](const Box& covered) {
                // A pop-up's frame is its pane, however short a list it holds.
                const auto frame = frames_.find(above.window);
                if (popUps_.contains(above.window) && frame->second.holds(covered.middle())) return true;
                return std::ranges::any_of(pieces_, [&](const Piece& pane) {
                    return pane.window == above.window && isPane(pane) &&
                           pane.visible.holds(covered.middle());
                });
            };
            for (const Box& ink : inkOf(text)) {
                const Box covered = ink.within(above.visible);
                if (!overlaps(covered) || onPane(covered)) continue;
                defects.push_back(fmt::format("{} lies over the HUD's text {} out of its window's panes",
                                              above.name(), text.name()));
                return;
            }
        }
    }

    /// The view that holds `node` among the game layer's views.
    static const Node* holderOf(const Node& node) {
        const Node* root = UIRootView::getInstance();
        for (const Node* each = &node; each; each = each->getParent()) {
            if (each->getParent() == root) return each;
        }
        return nullptr;
    }

    /// What a player may tap or is pointed to on the HUD: a pushed button, a hand, a bubble.
    static bool isHudCall(const Piece& piece) {
        return piece.isButton() || isTapHint(*piece.node) || isInBubble(*piece.node);
    }

    /// Where a button draws: its box, with the glows and rings about it, which draw about their points.
    static Box drawnBox(const Node& node, Box box) {
        for (const Ref<Node>& child : node.getChildren()) {
            if (!child->isVisible() || child->shownOpacity() == 0) continue;
            const auto* effect = dynamic_cast<const Effect*>(child.get());
            if (effect && child->getContentSize().width <= 0) {
                const Vec2 at = child->convertToWorldSpace({});
                const Size size = effect->extent();
                const Box drawn = Box::of({{at.x - size.width / 2, at.y - size.height / 2}, size});
                box = {std::min(box.left, drawn.left), std::min(box.bottom, drawn.bottom),
                       std::max(box.right, drawn.right), std::max(box.top, drawn.top)};
            }
            box = drawnBox(*child, box);
        }
        return box;
    }

    /// A banner's text is drawn on its band, an effect; a popup's stands in a pane.
    static bool isDrawnOn(const Node& text, const Node& holder) {
        for (const Node* each = text.getParent(); each && each != &holder; each = each->getParent()) {
            if (dynamic_cast<const Effect*>(each)) return true;
        }
        return false;
    }

    /// A banner that dims the world says something the player must read at once: the HUD's buttons, hands
    /// and bubbles neither stand over its texts nor read through its shade under them, as a lit glow does.
    void checkBannerText(size_t index) {
        const Piece& text = pieces_[index];
        const Node* holder = holderOf(*text.node);
        if (!holder || (fixed_ && fixed_->isDescendantOf(*holder)) || !isDrawnOn(*text.node, *holder)) return;
        const auto shade = std::find_if(
            pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(index), [&](const Piece& piece) {
                return holderOf(*piece.node) == holder && dims(*piece.node) && isBackdrop(piece);
            });
        if (shade == pieces_.begin() + static_cast<std::ptrdiff_t>(index)) return;
        for (size_t other = 0; other < pieces_.size(); ++other) {
            const Piece& piece = pieces_[other];
            if (other == index || piece.region != Region::Overlay || holderOf(*piece.node) == holder ||
                !isHudCall(piece))
                continue;
            const Box drawn = piece.isButton() ? drawnBox(*piece.node, piece.visible) : piece.visible;
            if (!overlaps(text.visible.within(drawn.within(screenBox())))) continue;
            defects.push_back(fmt::format("{} {} the dimming banner's text {}", piece.name(),
                                          other < index ? "shows through" : "lies over", text.name()));
        }
    }

    /// An arrow points along its length from its middle, a hand at its own middle.
    void checkHint(const Piece& hint) {
        const Affine toWorld = hint.node->nodeToWorld();
        const Vec2 middle = hint.visible.middle();
        const auto* effect = static_cast<const Effect*>(hint.node);
        const bool isArrow = effect->picture() == Theme::getInstance().picture("effect/arrow");
        Vec2 way = toWorld.apply(Vec2{0, -1}) - toWorld.apply(Vec2{0, 0});
        const float length = std::hypot(way.x, way.y);
        way = length > 0 ? Vec2{way.x / length, way.y / length} : Vec2{0, -1};
        // Under a view in front of its own (a window over the HUD), a hint points at what the player cannot
        // reach; under a shade of its own view it is out of play.
        const auto* after = &hint + 1;
        const auto* cover =
            std::find_if(after, std::as_const(pieces_).data() + pieces_.size(), [&](const Piece& each) {
                return dims(*each.node) && !each.node->isDescendantOf(*hint.node) &&
                       each.visible.holds(middle);
            });
        if (cover != std::as_const(pieces_).data() + pieces_.size()) {
            if (holderOf(*cover->node) != holderOf(*hint.node)) {
                defects.push_back(
                    fmt::format("the tap hint {} shows under {}, which covers what it points at", hint.name(),
                                cover->name()));
            }
            return;
        }
        for (float reach = 0; reach <= (isArrow ? kArrowReach : 0); reach += kArrowStep) {
            const Vec2 point{middle.x + way.x * reach, middle.y + way.y * reach};
            std::vector<const Piece*> aimed;
            for (const Piece& piece : pieces_) {
                if (piece.node->isTouchEnabled() && !isBackdrop(piece) && piece.node != hint.node &&
                    !piece.node->isDescendantOf(*hint.node) && piece.visible.holds(point))
                    aimed.push_back(&piece);
            }
            if (aimed.empty()) continue;
            if (const Piece* locked = lockedAt(aimed, point)) {
                defects.push_back(fmt::format("the tap hint {} points at {}, which is locked", hint.name(),
                                              locked->name()));
            } else if (!isArrow) {
                checkHandCovers(hint, *aimed.back());
            }
            return;
        }
        defects.push_back(fmt::format("the tap hint {} points at nothing that can be tapped", hint.name()));
    }

    /// What holds the control that a hand points at with the control's own texts: the largest small node
    /// about it that holds nothing else that takes touches, as a HUD button's caption stands under its
    /// picture and a row's texts in its row.
    const Node& controlOf(const Node& aimed, const Node& hint) const {
        const Node* own = &aimed;
        for (const Node* each = aimed.getParent(); each && !isStageLayer(*each); each = each->getParent()) {
            if (Box::of(each->getWorldBox()).area() > kHolderShare * screenBox().area()) break;
            const bool holdsAnother =
                std::ranges::any_of(Driver::shownBelow(*each), [&](const Ref<Node>& node) {
                    return node->isTouchEnabled() && node.get() != &aimed && !node->isDescendantOf(aimed) &&
                           !aimed.isDescendantOf(*node) && node.get() != &hint && !node->isDescendantOf(hint);
                });
            if (holdsAnother) break;
            own = each;
        }
        return *own;
    }

    /// Whether a shade or a pane drawn between `piece` and `front` hides the piece's middle.
    bool isHiddenBefore(const Piece& piece, const Piece& front) const {
        const auto at = [this](const Piece& each) { return &each - pieces_.data(); };
        for (auto index = at(piece) + 1; index < at(front); ++index) {
            const Piece& cover = pieces_[index];
            if (dims(*cover.node) && !piece.node->isDescendantOf(*cover.node) &&
                cover.visible.holds(piece.visible.middle()))
                return true;
        }
        return false;
    }

    /// What the hint points at reads as locked: a disabled button, or a greyed node, or a greyed picture of
    /// it under the tip.
    const Piece* lockedAt(const std::vector<const Piece*>& aimed, Vec2 point) const {
        for (const Piece* target : aimed) {
            if (!target->node->isEnabled() || target->node->isGrey()) return target;
        }
        for (const Piece& piece : pieces_) {
            if (!piece.node->isGrey() || !paints(*piece.node) || !piece.visible.holds(point)) continue;
            for (const Piece* target : aimed) {
                if (piece.node->isDescendantOf(*target->node)) return &piece;
            }
        }
        return nullptr;
    }

    /// A hand in a row of a list stays in its row: reaching into the next one, it reads as pointing there.
    bool reachesAnotherRow(const Box& hand, const Node& holder, const Node& hint) {
        const Node* row = &holder;
        while (row->getParent() && !dynamic_cast<const ScrollView*>(row->getParent()->getParent()) &&
               !dynamic_cast<const ScrollView*>(row->getParent()))
            row = row->getParent();
        const Node* rows = row->getParent();
        if (!rows) return false;
        for (const Ref<Node>& other : rows->getChildren()) {
            if (other.get() == row || !other->isVisible() || hint.isDescendantOf(*other)) continue;
            if (!overlaps(hand.within(Box::of(other->getWorldBox())))) continue;
            defects.push_back(fmt::format("the hand {} reaches into the row {}", Driver::describe(hint),
                                          Driver::describe(*other)));
            return true;
        }
        return false;
    }

    /// The share of a text's letters whose middles lie under the ink of the hand, which hangs from its
    /// finger's tip at the middle of the hint.
    static float hiddenShare(const Label& text, const Effect& hand, const Node& hint) {
        const Picture& picture = *hand.picture();
        const std::vector<Label::ShownLetter> letters = text.getShownLetters();
        if (!picture.artwork || letters.empty()) return 0;
        const Size size = picture.size;
        const Artwork::Ink ink = picture.artwork->inkAt(static_cast<int>(std::ceil(size.width)),
                                                        static_cast<int>(std::ceil(size.height)));
        if (ink.width <= 0 || ink.height <= 0) return 0;
        const Vec2 tip = hint.getContentSize().center();
        const Affine toWorld = text.nodeToWorld();
        const auto hidden = std::ranges::count_if(letters, [&](const Label::ShownLetter& letter) {
            const Vec2 at = hint.convertToNodeSpace(toWorld.apply(letter.square.center()));
            const auto x = static_cast<int>(std::floor((at.x - tip.x) / size.width * ink.width));
            const auto y = static_cast<int>(std::floor((tip.y - at.y) / size.height * ink.height));
            return x >= 0 && y >= 0 && x < ink.width && y < ink.height &&
                   ink.shown[static_cast<size_t>(y) * ink.width + x];
        });
        return static_cast<float>(hidden) / static_cast<float>(letters.size());
    }

    /// A hand hangs from its finger's tip, at the middle of the hint, to the sides that its scale turns it
    /// to; it covers no text but those of what holds it (a button, a row) and of what it points at, its
    /// caption included. A list that holds the row is no part of it. Another control's caption and the
    /// HUD's own texts count as any text: a hand over them reads as pointing at them.
    void checkHandCovers(const Piece& hint, const Piece& aimed) {
        const auto* effect = static_cast<const Effect*>(hint.node);
        const Size size = effect->picture()->size;
        const Vec2 tip = hint.node->getContentSize().center();
        const Box hand = Box::of(hint.node->nodeToWorld().apply(Rect{{tip.x, tip.y - size.height}, size}));
        // A hint's own layer that takes touches, as large as what it stands on, is part of that; a layer or a
        // window that holds the hand is no button or row.
        const Node* holder = hint.node->getParent();
        while (holder && holder->isTouchEnabled() && holder->getParent() &&
               holder->getWorldBox() == holder->getParent()->getWorldBox())
            holder = holder->getParent();
        if (holder && Box::of(holder->getWorldBox()).area() > kHolderShare * screenBox().area())
            holder = nullptr;
        if (holder && reachesAnotherRow(hand, *holder, *hint.node)) return;
        const Node& control = controlOf(*aimed.node, *hint.node);
        for (const Piece& piece : pieces_) {
            const bool isOwn = (holder && piece.node->isDescendantOf(*holder)) ||
                               piece.node->isDescendantOf(control) || piece.node == &control;
            if (!piece.label() || piece.region == Region::World || isPassedOver(*piece.node) ||
                isHiddenBefore(piece, hint) || piece.node->isDescendantOf(*hint.node))
                continue;
            // A button's caption, on it or under its picture, says what the hand points at; a row's texts are
            // its lines, which a hand in its row may cover.
            if (isOwn) {
                if (!dynamic_cast<const Button*>(aimed.node) || &piece > &hint ||
                    !piece.node->isDescendantOf(control))
                    continue;
                const float hidden = hiddenShare(*piece.label(), *effect, *hint.node);
                if (hidden > kMostHidden)
                    defects.push_back(fmt::format("the hand {} hides {:.0f}% of its own control's caption {}",
                                                  Driver::describe(*hint.node), 100 * hidden, piece.name()));
                continue;
            }
            if (overlaps(hand.within(piece.visible))) {
                defects.push_back(fmt::format("the hand {} covers the text {}", Driver::describe(*hint.node),
                                              piece.name()));
                return;
            }
        }
    }

    /// A bubble's tail ends at the button that the bubble speaks for: the button that holds it, or else
    /// any button. The tip is the side of the tail farthest from the middle of its bubble.
    void checkBubble(size_t index) {
        const Piece& tail = pieces_[index];
        const Node* bubble = tail.node->getParent();
        if (!bubble) return;
        const Box box = Box::of(tail.node->getWorldBox());
        const Vec2 middle = Box::of(bubble->getWorldBox()).middle();
        const Vec2 away{box.middle().x - middle.x, box.middle().y - middle.y};
        Vec2 tip = box.middle();
        if (std::abs(away.y) >= std::abs(away.x)) {
            tip.y = away.y >= 0 ? box.top : box.bottom;
        } else {
            tip.x = away.x >= 0 ? box.right : box.left;
        }
        const Node* own = nullptr;
        for (const Node* each = bubble; each && !own; each = each->getParent()) {
            if (dynamic_cast<const Button*>(each)) own = each;
        }
        // A button's reach takes in its caption, which a bubble that hangs below it points past.
        const auto reaches = [&](const Node& button) {
            Box reach = Box::of(button.getWorldBox());
            for (const Piece& caption : pieces_) {
                if (!caption.label() || !caption.node->isDescendantOf(button) ||
                    caption.node->isDescendantOf(*bubble))
                    continue;
                reach = {std::min(reach.left, caption.visible.left),
                         std::min(reach.bottom, caption.visible.bottom),
                         std::max(reach.right, caption.visible.right),
                         std::max(reach.top, caption.visible.top)};
            }
            return grown(reach, kTailReach).holds(tip);
        };
        if (own && reaches(*own)) return;
        if (!own && std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& button) {
                return button.isButton() && !button.isRelated(tail) && reaches(*button.node);
            }))
            return;
        defects.push_back(fmt::format("the bubble {} points at {}", Driver::describe(*bubble),
                                      own ? "a place beside its button" : "no button"));
    }

    /// A drawn banner, or a pane with a text of its own, outside any button: a banner, a notice, a pill.
    bool isBanner(size_t index) const {
        const Piece& piece = pieces_[index];
        const auto* panel = dynamic_cast<const Panel*>(piece.node);
        const bool isDrawn = dynamic_cast<const Effect*>(piece.node) && !isTapHint(*piece.node);
        if (!(isDrawn || (panel && panel->hasPicture())) || isBackdrop(piece)) return false;
        for (const Node* each = piece.node->getParent(); each; each = each->getParent()) {
            if (dynamic_cast<const Button*>(each)) return false;
        }
        return std::any_of(
            pieces_.begin() + static_cast<std::ptrdiff_t>(index) + 1, pieces_.end(),
            [&](const Piece& inner) { return inner.label() && inner.node->isDescendantOf(*piece.node); });
    }

    /// A text of a lane's tenant reads at no less than 12 points, however little room the screen leaves it.
    void checkLetters(const Piece& piece) {
        if (!HudLanes::laneOf(*piece.node)) return;
        const Affine toWorld = piece.node->nodeToWorld();
        const Vec2 up = toWorld.apply(Vec2{0, 1}) - toWorld.apply(Vec2{0, 0});
        const float letters = piece.label()->getFontSize() * std::hypot(up.x, up.y);
        if (letters < kLeastLetters - kLetterSlack)
            defects.push_back(fmt::format("{} shows its letters at {:.0f} points, under {:.0f}", piece.name(),
                                          letters, kLeastLetters));
    }

    /// The front-most window that dims what lies behind it: its shade, and the largest pane drawn over that,
    /// with its pieces that stand out of it (a ribbon, a title over its edge).
    void findFrontFrame() {
        for (size_t index = pieces_.size(); index-- > 0;) {
            const Piece& piece = pieces_[index];
            if (piece.region != Region::Overlay && isBackdrop(piece) && dims(*piece.node)) {
                frontShade_ = index;
                break;
            }
        }
        if (frontShade_ == kNone) return;
        const Piece* frame = nullptr;
        for (size_t index = frontShade_ + 1; index < pieces_.size(); ++index) {
            const Piece& piece = pieces_[index];
            if (piece.region != Region::Overlay && dynamic_cast<const Panel*>(piece.node) &&
                paints(*piece.node) && !isBackdrop(piece) && (!frame || piece.area() > frame->area()))
                frame = &piece;
        }
        if (!frame) return;
        frontFrame_ = frame->visible;
        frontWindow_ = frame->window;
        frontFrameNode_ = frame->node;
    }

    static bool isFloatingText(const Node& node) {
        for (const Node* each = &node; each; each = each->getParent()) {
            if (dynamic_cast<const TipsView*>(each)) return true;
        }
        return false;
    }

    /// What the HUD's lanes hold, and the floating hints.
    static bool isNotice(const Node& node) { return HudLanes::laneOf(node) || isFloatingText(node); }

    /// What stands over the front window keeps clear of its frame's edges and of its title, with what the
    /// window shows over its top edge (the money bar): wholly within the frame below the title, or wholly out
    /// of it, where the room beside what stands over the top edge is out of it too.
    void checkOverFront(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        const Box& frame = *frontFrame_;
        const Box title{frame.left, frame.top - kTitleBand, frame.right, frame.top};
        const Box body{frame.left, frame.bottom, frame.right, frame.top - kTitleBand};
        const bool overTopEdge = std::ranges::any_of(pieces_, [&](const Piece& part) {
            return part.window == frontWindow_ && !isNotice(*part.node) && !isBackdrop(part) &&
                   paints(*part.node) && part.visible.top > frame.top + kTolerance &&
                   overlaps(part.visible.within(over.visible));
        });
        if (!overTopEdge &&
            !overlaps(over.visible.within(Box{frame.left, frame.bottom, frame.right, frame.top})))
            return;
        if (overTopEdge || overlaps(over.visible.within(title))) {
            defects.push_back(fmt::format("{} lies over the title of the front window", over.name()));
        } else if (over.visible.excessOver(body) > kTolerance) {
            defects.push_back(fmt::format("{} lies over the frame's edge of the front window", over.name()));
        }
    }

    /// A part of the front window's money bar, which stands over that window's top edge.
    bool isFrontMoneyBar(const Piece& piece) const {
        if (!frontWindow_ || piece.window != frontWindow_) return false;
        return WindowParts::isMoneyBar(*piece.node);
    }

    /// A notice shown while windows stand open keeps clear of the title bar of each window beneath the front
    /// one, with what stands over its top edge (the money bar): they still say where the player is. So does
    /// the front window's own money bar. Nor does a notice stand across the edge of such a window's frame,
    /// half over it and half out of it.
    void checkOverTitlesBeneath(size_t index) {
        const Piece& over = pieces_[index];
        const bool isBar = isFrontMoneyBar(over);
        if (!frontFrame_ || (!isNotice(*over.node) && !isBar) || (isBar && barOverTitle_)) return;
        std::map<const Node*, float> tops;
        for (size_t below = 0; below < frontShade_; ++below) {
            const Piece& part = pieces_[below];
            const auto frame = part.window ? frames_.find(part.window) : frames_.end();
            if (part.window == frontWindow_ || frame == frames_.end()) continue;
            float& top = tops.try_emplace(part.window, frame->second.top).first->second;
            if (part.visible.left >= frame->second.left && part.visible.right <= frame->second.right)
                top = std::max(top, part.visible.top);
        }
        for (const auto& [window, top] : tops) {
            const Box& frame = frames_.at(window);
            if (overlaps(over.visible.within(Box{frame.left, frame.top - kTitleBand, frame.right, top}))) {
                defects.push_back(fmt::format("{} lies over the title bar of the window beneath, {}",
                                              over.name(), Driver::describe(*window)));
                barOverTitle_ |= isBar;
                return;
            }
            if (!isBar && overlaps(over.visible.within(frame)) && over.visible.excessOver(frame) > 0) {
                defects.push_back(fmt::format("{} lies over the frame's edge of the window beneath, {}",
                                              over.name(), Driver::describe(*window)));
                return;
            }
        }
    }

    /// What a player taps in the front window: a button or a tab, not the frame or a list that holds them.
    bool isFrontControl(const Piece& piece) const {
        return piece.node->isTouchEnabled() && !isBackdrop(piece) && paintsWithin(piece) &&
               !WindowParts::isFrameBackdrop(piece.area(), frontFrame_->area());
    }

    /// No larger than a piece of the screen: a cell, a pill, an icon.
    static bool isPiece(const Piece& piece) {
        return WindowParts::isPieceSized(piece.area(), screenBox().area());
    }

    /// A pane in the front window's frame, larger than a piece: a well, a card, or a backdrop of the frame
    /// that its content lies on. Not the frame itself.
    bool isFrontPane(const Piece& piece) const {
        const auto* panel = dynamic_cast<const Panel*>(piece.node);
        return panel && panel->hasPicture() && piece.node != frontFrameNode_ &&
               piece.region != Region::Overlay && !isNotice(*piece.node) && !isInList(*piece.node) &&
               !isPiece(piece) && !isBackdrop(piece) && frontFrame_->holds(piece.visible.middle());
    }

    /// Whether something below `piece` is drawn: a tab's picture, a button's caption.
    bool paintsWithin(const Piece& piece) const {
        if (paints(*piece.node)) return true;
        return std::ranges::any_of(pieces_, [&](const Piece& inner) {
            return inner.node->isDescendantOf(*piece.node) && paints(*inner.node);
        });
    }

    /// A list's rows, empty ones too, have their rule in `checkOverListRows`.
    static bool isInList(const Node& node) {
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (dynamic_cast<const ScrollView*>(each)) return true;
        }
        return false;
    }

    /// A picture that the front window shows in its frame (an item's cell, an icon, a prize's frame, a text's
    /// pill), which a player reads as its content; one as large as half the frame is a backdrop that the
    /// content lies on, and a pane larger than a twentieth of the screen (a well, a card) holds what is read.
    bool isFrontPicture(const Piece& piece) const {
        const auto* sprite = dynamic_cast<const Sprite*>(piece.node);
        const auto* panel = dynamic_cast<const Panel*>(piece.node);
        const bool drawn = (sprite && !sprite->getPictureName().empty()) ||
                           (panel && panel->hasPicture() && isPiece(piece) && !isInList(*piece.node));
        return drawn && !WindowParts::isFrameBackdrop(piece.area(), frontFrame_->area()) &&
               frontFrame_->holds(Box::of(piece.node->getWorldBox()).middle());
    }

    /// A floating text or a lane's notice over the front window covers none of its buttons and tabs, nor any
    /// text it shows (a caption, a heading, a label, a list's row, the money bar's counts), nor a picture in
    /// its frame, nor the header rows that name its columns, unless a popup's shade dims them between: over
    /// a text or a prize's icon of the window, a notice reads as part of it.
    void checkOverFrontControls(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        for (size_t below = frontShade_ + 1; below < index; ++below) {
            const Piece& part = pieces_[below];
            if (part.region == Region::Overlay || isNotice(*part.node) || !paints(*part.node) ||
                isShadeBetween(below, index))
                continue;
            const bool read =
                part.label() || isFrontControl(part) || isHeaderRow(*part.node) || isFrontPicture(part);
            if (read && overlaps(part.visible.within(over.visible))) {
                defects.push_back(
                    fmt::format("{} lies over the front window's {}", over.name(), part.name()));
                return;
            }
        }
    }

    /// A notice over the front window never stands in a row of its tabs or buttons, nor in a row of its
    /// texts (the names under a result's prizes), where it would read as one of them: a row is two controls
    /// or two texts or more side by side, of one height, and takes the width of the pane that holds it.
    void checkInControlRow(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        if (!overlaps(over.visible.within(*frontFrame_))) return;
        std::vector<const Piece*> controls;
        std::vector<const Piece*> texts;
        for (size_t below = frontShade_ + 1; below < index; ++below) {
            const Piece& part = pieces_[below];
            if (part.region == Region::Overlay || isNotice(*part.node) || isShadeBetween(below, index))
                continue;
            if (isFrontControl(part)) controls.push_back(&part);
            if (part.label() && paints(*part.node) && overlaps(part.visible.within(*frontFrame_)))
                texts.push_back(&part);
        }
        if (!standsInRow(over, controls, index) && !standsInRow(over, texts, index))
            standsInFootRow(over, index);
    }

    /// A pill: a small pane drawn with a picture that holds a text, as a countdown's or a count's backing.
    static bool isPill(const Piece& piece) {
        const auto* panel = dynamic_cast<const Panel*>(piece.node);
        if (!panel || !panel->hasPicture() || !isPiece(piece)) return false;
        const auto holdsText = [](const auto& self, const Node& node) -> bool {
            return std::ranges::any_of(node.getChildren(), [&](const Ref<Node>& child) {
                return child->isVisible() &&
                       ((dynamic_cast<const Label*>(child.get()) && paints(*child)) || self(self, *child));
            });
        };
        return holdsText(holdsText, *piece.node);
    }

    /// Nor does a notice over the front window stand level with the lowest of its controls and pills outside
    /// its lists, its foot row, where a single one stands there as well as a row: beside a dialog's one
    /// button, or the pill of its countdown, it reads as one more of the dialog's own lines.
    void standsInFootRow(const Piece& over, size_t index) {
        const Piece* foot = nullptr;
        for (size_t below = frontShade_ + 1; below < index; ++below) {
            const Piece& part = pieces_[below];
            if (part.region == Region::Overlay || isNotice(*part.node) || isShadeBetween(below, index) ||
                isInList(*part.node) || dynamic_cast<const ScrollView*>(part.node) ||
                !frontFrame_->holds(part.visible.middle()))
                continue;
            if (!isFrontControl(part) && !isPill(part)) continue;
            if (!foot || part.visible.bottom < foot->visible.bottom) foot = &part;
        }
        if (!foot) return;
        if (overlaps(over.visible.within(rowBand(*foot, index))))
            defects.push_back(fmt::format("{} stands level with the front window's foot row, {}", over.name(),
                                          foot->name()));
    }

    /// A notice over the front window never stands over the rows of one of its lists, the empty rows that
    /// keep a list's page full included: there it reads as one more row. A row is what the list's view
    /// holds across at least half its width; the view's room beyond its rows is free.
    void checkOverListRows(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        for (size_t below = frontShade_ + 1; below < index; ++below) {
            const Piece& part = pieces_[below];
            const auto* list = dynamic_cast<const ScrollView*>(part.node);
            if (!list || part.window != frontWindow_ || isShadeBetween(below, index)) continue;
            for (const Ref<Node>& row : list->getInnerContainer().getChildren()) {
                const Box box = Box::of(row->getWorldBox()).within(part.visible);
                if (!row->isVisible() || box.width() < part.visible.width() / 2) continue;
                if (overlaps(box.within(over.visible))) {
                    defects.push_back(fmt::format("{} lies over a row of the front window's list {}",
                                                  over.name(), part.name()));
                    return;
                }
            }
        }
    }

    /// Nor does a notice over the front window stand in one of the panes in its frame (a well, a card):
    /// across its edge, half in and half out, it reads as laid out with the panes it spans, and wholly within
    /// one as the pane's own caption or heading (a gain at the top of a prize's well, a lock's date under the
    /// drops of another page than its tab's). It stands on the frame's own ground, or out of the frame; in
    /// the frame's inner backdrop, which holds all its content, below its top band.
    void checkAcrossFrontPanes(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        if (!overlaps(over.visible.within(*frontFrame_))) return;
        for (size_t below = frontShade_ + 1; below < index; ++below) {
            const Piece& part = pieces_[below];
            if (!isFrontPane(part) || isShadeBetween(below, index)) continue;
            if (!overlaps(over.visible.within(part.visible))) continue;
            const bool backdrop = WindowParts::isBackdropSized(part.area(), frontFrame_->area());
            const Box top{part.visible.left, part.visible.top - kTitleBand, part.visible.right,
                          part.visible.top};
            if (over.visible.excessOver(part.visible) > 0) {
                defects.push_back(fmt::format("{} lies across the edge of the front window's pane {}",
                                              over.name(), part.name()));
            } else if (!backdrop) {
                defects.push_back(fmt::format("{} stands in the front window's pane {}, as its own",
                                              over.name(), part.name()));
            } else if (overlaps(over.visible.within(top))) {
                defects.push_back(
                    fmt::format("{} stands at the top of the front window's pane {}, as its heading",
                                over.name(), part.name()));
            } else {
                continue;
            }
            return;
        }
    }

    /// Nor does a notice stand by the money bar that the front window, or a window beneath it, shows: level
    /// with the bar, anywhere in its row, it reads as one more of its pills (near it, where it asks for a tap
    /// as a box of its own), and just above or below it as laid on it.
    void checkBesideMoneyBar(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        for (size_t below = 0; below < index; ++below) {
            const Piece& part = pieces_[below];
            const bool ofAWindow = part.window == frontWindow_ || (part.window && below < frontShade_);
            if (!ofAWindow || !WindowParts::isMoneyBar(*part.node) || !paints(*part.node) ||
                isShadeBetween(std::max(below, frontShade_), index))
                continue;
            const Node* bar = moneyBarOf(*part.node);
            const Rect screen{{}, Director::getInstance().getVisibleSize()};
            const Node* notice = over.node;
            while (notice->getParent() && isNotice(*notice->getParent())) notice = notice->getParent();
            const Box room = Box::of(
                WindowParts::besideMoneyBar(bar->getWorldBox(), screen, WindowParts::asksForTap(*notice)));
            if (overlaps(room.within(over.visible))) {
                defects.push_back(
                    fmt::format("{} stands by the money bar {}", over.name(), Driver::describe(*bar)));
                return;
            }
        }
    }

    /// Out of the front window's frame, a notice keeps clear of the tabs of the HUD's panels that the window
    /// dims, as it does of the HUD beside no window: touching them, it reads as one more tab. Tabs are
    /// controls side by side under one node, of one height.
    void checkOverHudTabs(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        const auto isTab = [&](const Piece& part) {
            return isOfHud(part) && part.node->isTouchEnabled() && !isBackdrop(part) && paintsWithin(part);
        };
        for (size_t below = 0; below < frontShade_; ++below) {
            const Piece& tab = pieces_[below];
            if (!isTab(tab)) continue;
            const Box covered = tab.visible.within(over.visible);
            if (!overlaps(covered) || frontFrame_->holds(covered.middle())) continue;
            const bool inRow = std::ranges::any_of(pieces_, [&](const Piece& other) {
                return &other != &tab && other.node->getParent() == tab.node->getParent() && isTab(other) &&
                       isLevelWith(other, tab);
            });
            if (!inRow) continue;
            defects.push_back(
                fmt::format("{} stands in the HUD's row of tabs, by {}", over.name(), tab.name()));
            return;
        }
    }

    /// Out of the front window's frame, a notice never stands in the band of a row of tabs or buttons of a
    /// window beneath (its tab row beside a result's crown), across that window's frame: there it reads as
    /// one more tab of that window. What its lists hold is no such row.
    void checkInRowBeneath(size_t index) {
        const Piece& over = pieces_[index];
        if (!frontFrame_ || !isNotice(*over.node)) return;
        const auto isTab = [&](size_t below) {
            const Piece& part = pieces_[below];
            const auto frame = part.window ? frames_.find(part.window) : frames_.end();
            return part.window != frontWindow_ && frame != frames_.end() && part.node->isTouchEnabled() &&
                   !isBackdrop(part) && !isInList(*part.node) && paintsWithin(part) &&
                   !WindowParts::isFrameBackdrop(part.area(), frame->second.area());
        };
        for (size_t below = 0; below < frontShade_; ++below) {
            if (!isTab(below)) continue;
            const Piece& tab = pieces_[below];
            const Box& frame = frames_.at(tab.window);
            const Box covered =
                Box{frame.left, tab.visible.bottom, frame.right, tab.visible.top}.within(over.visible);
            if (!overlaps(covered) || frontFrame_->holds(covered.middle())) continue;
            bool inRow = false;
            for (size_t other = 0; other < frontShade_ && !inRow; ++other) {
                const Piece& next = pieces_[other];
                inRow = other != below && next.window == tab.window && !next.isRelated(tab) && isTab(other) &&
                        isLevelWith(next, tab);
            }
            if (!inRow) continue;
            defects.push_back(fmt::format("{} stands in the row of tabs of the window beneath, by {}",
                                          over.name(), tab.name()));
            return;
        }
    }

    /// A floating hint stands some points in from the screen's edges, as the HUD does: against an edge its
    /// round end reads as cut.
    void checkScreenEdge(size_t index) {
        const Piece& over = pieces_[index];
        if (!isFloatingText(*over.node) || !paints(*over.node) || over.label()) return;
        for (const Node* each = over.node->getParent(); each; each = each->getParent()) {
            if (isFloatingText(*each) && paints(*each)) return;
        }
        const Box screen = screenBox();
        const Box drawn = Box::of(over.node->getWorldBox());
        if (drawn.width() >= screen.width() - 2 * HudLanes::kFromScreenEdge) return;
        const float least = std::min({drawn.left - screen.left, screen.right - drawn.right,
                                      drawn.bottom - screen.bottom, screen.top - drawn.top});
        if (least < HudLanes::kFromScreenEdge - kTolerance / 2)
            defects.push_back(
                fmt::format("the notice {} stands {:.0f} points from the screen's edge", over.name(), least));
    }

    /// The band of the row that `part` of the front window stands in, as seen from the notice at `index`:
    /// across the smallest pane in the frame that holds it (a well, a card), or across the frame where none
    /// does. Beside that pane a notice stands apart from the row.
    Box rowBand(const Piece& part, size_t index) const {
        Box across = *frontFrame_;
        for (size_t below = frontShade_ + 1; below < index; ++below) {
            const Piece& pane = pieces_[below];
            if (isFrontPane(pane) && !isShadeBetween(below, index) &&
                pane.visible.holds(part.visible.middle()) && pane.visible.area() < across.area())
                across = pane.visible;
        }
        return {across.left, part.visible.bottom, across.right, part.visible.top};
    }

    /// Reports `over` where it stands in the band of a row of `parts`.
    bool standsInRow(const Piece& over, const std::vector<const Piece*>& parts, size_t index) {
        for (const Piece* one : parts) {
            if (!overlaps(over.visible.within(rowBand(*one, index)))) continue;
            const bool isRow = std::ranges::any_of(parts, [&](const Piece* other) {
                return other != one && !other->isRelated(*one) && isLevelWith(*other, *one);
            });
            if (!isRow) continue;
            defects.push_back(
                fmt::format("{} stands in the front window's row of {}", over.name(), one->name()));
            return true;
        }
        return false;
    }

    /// A window or a banner that dims the world dims the HUD with it: nothing of the HUD, and nothing that a
    /// player is pointed to or may tap for it (a pushed button, a hand, a bubble), stays bright over its
    /// shade. What the lanes hold over it (a notice, a banner that asks) is news that keeps clear of its
    /// frame, and the guide's marker frames what to tap on purpose.
    void checkBrightAbove() {
        // The front-most shade: what lies under a later one is dimmed by that.
        const auto shade = std::find_if(pieces_.rbegin(), pieces_.rend(), [this](const Piece& piece) {
            return piece.region != Region::World && isBackdrop(piece) && dims(*piece.node) &&
                   !(fixed_ && piece.node->isDescendantOf(*fixed_));
        });
        if (shade == pieces_.rend()) return;
        const Node* holder = holderOf(*shade->node);
        std::vector<std::string> bright;
        for (auto above = shade.base(); above != pieces_.end(); ++above) {
            const Piece& piece = *above;
            if ((holder && piece.node->isDescendantOf(*holder)) || isBackdrop(piece) ||
                !paints(*piece.node) || isGuideMarker(*piece.node) || isNotice(*piece.node))
                continue;
            if (isOfHud(piece) || (piece.region == Region::Overlay && isHudCall(piece)))
                bright.push_back(piece.name());
        }
        if (!bright.empty())
            defects.push_back(
                fmt::format("{} pieces of the HUD stay bright above the shade of {}, such as {}",
                            bright.size(), Driver::describe(*shade->node), bright.front()));
    }

    /// A dialog's shade dims the whole window that opened it, the money bar over the window's frame among the
    /// rest: a bar left bright, drawn over that shade or beside a shade that stops at the frame, reads as the
    /// dialog's own purse over a dimmed window. (A front window's bar over the shade that dims what lies
    /// behind it is its own.)
    void checkMoneyBarAbove() {
        for (size_t index = 0; index < pieces_.size(); ++index) {
            const Piece& shade = pieces_[index];
            if (shade.region == Region::World || !isShade(*shade.node)) continue;
            const Node* view = viewOf(*shade.node);
            for (size_t other = 0; other < pieces_.size(); ++other) {
                const Piece& part = pieces_[other];
                const Node* bar = moneyBarOf(*part.node);
                // Only a shade that the view holding the bar laid over itself, that of a dialog it opened; a
                // dialog with a bar of its own shows it over the shade of the window beneath.
                const Node* owner = bar ? viewOf(*bar->getParent()) : nullptr;
                if (!owner || !paints(*part.node) || !shade.node->isDescendantOf(*owner) ||
                    (view && bar->isDescendantOf(*view)))
                    continue;
                const auto frame = part.window ? frames_.find(part.window) : frames_.end();
                const bool dimsWindow = frame != frames_.end() &&
                                        WindowParts::isBackdropSized(
                                            frame->second.within(shade.visible).area(), frame->second.area());
                const bool above = other > index && (isBackdrop(shade) || dimsWindow);
                const bool beside =
                    other < index && dimsWindow && !shade.visible.holds(part.visible.middle());
                if (!above && !beside) continue;
                defects.push_back(fmt::format("the money bar {} stays bright {} the shade of {}",
                                              Driver::describe(*bar), above ? "above" : "beside",
                                              Driver::describe(*shade.node)));
                return;
            }
        }
    }

    /// A window opened over another without a money bar of its own leaves the lower one's bar in sight,
    /// dimmed: the player still reads what he has while it asks him to spend or open. The usual window's
    /// frame stands below it, and a frame taller than that covers the bar but for a sliver; one whose top
    /// stands across the bar, over its pills' feet, cuts them.
    void checkMoneyBarBeneath() {
        if (!frontFrame_ || frontShade_ == kNone) return;
        std::set<const Node*> bars;
        for (size_t index = 0; index < pieces_.size(); ++index) {
            const Piece& part = pieces_[index];
            const Node* bar = moneyBarOf(*part.node);
            if (!bar) continue;
            // The front window's own bar says what the lower one's would.
            if (part.window == frontWindow_) return;
            if (index < frontShade_ && part.window) bars.insert(bar);
        }
        for (size_t index = frontShade_; index < pieces_.size(); ++index) {
            // Behind an opaque backdrop the lower window is out of sight whole.
            if (isBackdrop(pieces_[index]) && dims(*pieces_[index].node, kOpaque)) return;
        }
        for (const Node* bar : bars) {
            const Box box = Box::of(bar->getWorldBox()).within(screenBox());
            const Box covered = box.within(*frontFrame_);
            if (covered.area() > box.area() / 2) {
                defects.push_back(
                    fmt::format("the frame of the front window covers the money bar {} of the "
                                "window beneath",
                                Driver::describe(*bar)));
                return;
            }
            if (!covered.isEmpty() && covered.height() > kBarEdgeSlack) {
                defects.push_back(
                    fmt::format("the frame of the front window stands across the money bar {} "
                                "of the window beneath, {:.0f} points over its foot",
                                Driver::describe(*bar), covered.height()));
                return;
            }
        }
    }

    /// A layer of colour that dims what lies beneath it, not a pane of the frame.
    static bool isShade(const Node& node) {
        const auto* panel = dynamic_cast<const Panel*>(&node);
        if (panel && panel->hasPicture()) return false;
        return dims(node);
    }

    static const Node* moneyBarOf(const Node& node) {
        for (const Node* each = &node; each; each = each->getParent()) {
            if (dynamic_cast<const WindowParts::MoneyBar*>(each)) return each;
        }
        return nullptr;
    }

    /// A message box, or a result or a reveal laid over the screen outside any window, in a shade of its own:
    /// the window's rules do not reach it, as it is none.
    bool isBoxInItsShade(const Piece& shade) const {
        const Node* view = viewOf(*shade.node);
        if (dynamic_cast<const MessageBoxView*>(view)) return true;
        return view && shade.region == Region::Overlay && !isNotice(*shade.node) &&
               !(fixed_ && shade.node->isDescendantOf(*fixed_));
    }

    /// Such a box asks for an answer or a tap at once: what stands over it keeps clear of its texts and
    /// buttons, in its frame or on its shade (a result's "tap anywhere" line), wherever its frame leaves no
    /// room.
    void checkOverBox(size_t shade) {
        const Node* box = viewOf(*pieces_[shade].node);
        for (size_t index = shade + 1; index < pieces_.size(); ++index) {
            const Piece& part = pieces_[index];
            if (!part.node->isDescendantOf(*box) || !(part.label() || part.isButton())) continue;
            for (size_t later = index + 1; later < pieces_.size(); ++later) {
                const Piece& over = pieces_[later];
                if (over.node->isDescendantOf(*box) || !paints(*over.node) || !isNotice(*over.node) ||
                    isShadedOver(later))
                    continue;
                if (overlaps(part.visible.within(over.visible)) && !isShadeBetween(index, later)) {
                    defects.push_back(fmt::format("{} lies over the box's {} {}", over.name(),
                                                  part.label() ? "text" : "button", part.name()));
                    break;
                }
            }
        }
    }

    /// Banners of one lane, the children of one node, stack without overlapping.
    void checkLane(size_t index) {
        const Piece& below = pieces_[index];
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            if (above.node->getParent() != below.node->getParent() || !isBanner(later)) continue;
            if (overlaps(below.visible.within(above.visible)))
                defects.push_back(
                    fmt::format("{} overlaps the banner {} of its lane", above.name(), below.name()));
        }
    }

    static bool isSeeThrough(const Piece& piece) {
        const auto* panel = dynamic_cast<const Panel*>(piece.node);
        if (!panel || !panel->picture() || !panel->picture()->artwork || isBackdrop(piece)) return false;
        const Size size = piece.node->getContentSize();
        if (size.width < kPaneSide || size.height < kPaneSide) return false;
        const int opacity = panel->picture()->artwork->opacityAtMiddle(static_cast<int>(size.width),
                                                                       static_cast<int>(size.height));
        return opacity * piece.node->shownOpacity() / kOpaque < kOpaque;
    }

    /// What reads through a light pane: a text, a button, a drawn effect or a picture smaller than the pane,
    /// rather than a surface that it lies on.
    static bool isContent(const Piece& under, const Piece& pane) {
        if (!paints(*under.node) || dynamic_cast<const Panel*>(under.node)) return false;
        if (dynamic_cast<const Sprite*>(under.node) && !dynamic_cast<const Button*>(under.node))
            return under.visible.within(pane.visible).area() < pane.area() - kTolerance;
        return true;
    }

    /// An opaque panel under the whole pane, which hides whatever lies below it.
    static bool hides(const Piece& under, const Piece& pane) {
        const auto* panel = dynamic_cast<const Panel*>(under.node);
        if (!panel || under.visible.within(pane.visible).area() < pane.area() - kTolerance) return false;
        if (panel->getBackgroundColor().a == kOpaque && under.node->shownOpacity() == kOpaque) return true;
        if (!panel->picture() || !panel->picture()->artwork) return false;
        const Size size = under.node->getContentSize();
        return panel->picture()->artwork->opacityAtMiddle(static_cast<int>(size.width),
                                                          static_cast<int>(size.height)) *
                   under.node->shownOpacity() / kOpaque ==
               kOpaque;
    }

    static const Node* viewOf(const Node& node) {
        for (const Node* each = &node; each; each = each->getParent()) {
            if (dynamic_cast<const View*>(each)) return each;
        }
        return nullptr;
    }

    /// What a pane covers of another view reads through it, unless a shade lies between; the wells of a
    /// view's own layout may be lighter than what they lie on.
    void checkPane(size_t index) {
        const Piece& pane = pieces_[index];
        const Node* view = viewOf(*pane.node);
        for (size_t below = index; below-- > 0;) {
            const Piece& under = pieces_[below];
            if (dims(*under.node) && isBackdrop(under)) return;
            if (hides(under, pane)) return;
            if (pane.node->isDescendantOf(*under.node) || viewOf(*under.node) == view) continue;
            if (!isContent(under, pane) || !overlaps(under.visible.within(pane.visible))) continue;
            defects.push_back(fmt::format("the panel {} shows {} through it", pane.name(), under.name()));
            return;
        }
    }

    /// A window opened over another, and taking every touch, hides the lower one's buttons, its close box and
    /// tabs among them, or dims them.
    void checkLowerWindow(size_t index) {
        const Piece& button = pieces_[index];
        const auto isOther = [&](const Node* window) {
            return window && window != button.window && !window->isDescendantOf(*button.window) &&
                   !button.window->isDescendantOf(*window);
        };
        bool covered = false;
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            if (!isOther(above.window)) continue;
            if (dims(*above.node) && above.visible.holds(button.visible.middle())) return;
            if (!above.label() && paints(*above.node) &&
                above.visible.within(button.visible).area() >= button.visible.area() - kTolerance)
                return;
            covered |= dimsAround(above.window);
        }
        if (covered)
            defects.push_back(fmt::format("{} of a lower window stays bright under another", button.name()));
    }

    /// Whether `window` takes every touch and stands over the screen as a window, so that what lies beside
    /// it is dimmed: not a pop-up as small as a control, a menu beside a name, whose clear layer takes the
    /// touches only so that a tap beside it closes it.
    bool dimsAround(const Node* window) const { return modal_.contains(window) && !popUps_.contains(window); }

    const Json& allowed_;
    const Node* fixed_ = nullptr;
    /// Windows with a backdrop that takes every touch.
    std::set<const Node*> modal_;
    /// Of those, the ones whose frame is no larger than a piece of the screen.
    std::set<const Node*> popUps_;
    /// The HUD's buttons that no shade dims while a window takes every touch.
    std::vector<std::string> bright_;
    std::set<const Node*> checkedJoysticks_;
    /// The front window's money bar is reported over a title beneath once, not for each of its parts.
    bool barOverTitle_ = false;
    static constexpr size_t kNone = SIZE_MAX;
    /// The shade of the front-most window that dims the rest, and the frame over it.
    size_t frontShade_ = kNone;
    std::optional<Box> frontFrame_;
    const Node* frontWindow_ = nullptr;
    const Node* frontFrameNode_ = nullptr;
    /// The largest panel of each window.
    std::map<const Node*, Box> frames_;
    /// In drawing order.
    std::vector<Piece> pieces_;
};

}  // namespace

std::vector<std::string> overlayDefects(const Json& allowed) {
    return OverlayCheck(allowed).defects;
}
