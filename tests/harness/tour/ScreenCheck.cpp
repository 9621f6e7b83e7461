#include "tests/harness/tour/ScreenCheck.h"

#include <cxxabi.h>

#include <map>
#include <optional>
#include <tuple>

#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/ItemFace.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/stage/Window.h"
#include "base/Text.h"
#include "engine/animation/Effect.h"
#include "engine/render/Artwork.h"
#include "engine/services/Disk.h"
#include "engine/services/FileUtils.h"
#include "engine/testing/Driver.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Font.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeTable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "tests/harness/tour/Box.h"

namespace {

/// A line's box is taller than its letters, so neighbours may share this much of it.
constexpr float kLineSlack = 0.3F;
constexpr int kQuotedLetters = 16;
/// The least size, in points, at which a count or a short label reads, and one with words in it.
constexpr float kLeastCountLetters = 10;
constexpr float kLeastSentenceLetters = 12;
/// A text of this many letters or more, digits and signs aside, reads as words rather than a count.
constexpr int kSentenceLetters = 4;
constexpr float kLetterSlack = 0.25F;
constexpr int kOpaque = 255;
/// A window dims what lies behind it to about a third of its light.
constexpr int kWindowDimmingAlpha = 160;
/// A drawn effect with a picture of its own, at least this wide and this many times as wide as high, is a
/// banner, which reads over the window; a glowing figure is not.
constexpr float kBannerWidth = 200;
constexpr float kBannerShape = 3;
/// Every window shows its money bar at one place on the screen: where the usual window, a content of 864 by
/// 509 framed 934 by 569 under a band of 43 and centred on the screen, shows it, this far in from its frame's
/// right edge and this far above its top edge.
constexpr Size kUsualFrame{934, 569};
constexpr float kMoneyBand = 43;
constexpr float kMoneyBarInset = 8;
constexpr float kMoneyBarLift = 7;
/// Half-point frame sizes centre on half points.
constexpr float kMoneyBarSlack = 1;
/// A frame at least this much wider than a button leaves it a margin on each side.
constexpr float kLeastFrameRoom = 48;
/// A figure is measured by its ink every few pixels, an icon at a grid of points.
constexpr int kInkStep = 2;
constexpr int kIconSamples = 8;
/// A cover over less of a figure than this share brushes its edge; one over more than all but this hides it.
constexpr float kLeastCut = 0.03F;
/// Glyphs are measured painted at this many pixels a point.
constexpr float kInkPixels = 2;
/// A glyph's ink is measured in half points, and the draw sets each pen on a whole pixel, as wide as a point
/// on the smallest screens: each may move an edge by half a point. Within this a text's ink, its outline's
/// with it, stands in its frame.
constexpr float kInkSlack = 1.25F;
/// A frame's rim is a line of a point or two: a tile that reaches onto it, as a close box a point over its
/// title bar's foot, stands in the frame.
constexpr float kTileSlack = 1.25F;
/// A picture whose axes lean by more than this is turned.
constexpr float kTurned = 1e-3F;

/// A shown node that matters: a text, or something that takes touches.
struct Piece {
    const Node* node;
    const Label* label;
    Box whole;
    /// What the clipping ancestors leave of it.
    Box visible;

    bool isButton() const { return dynamic_cast<const Button*>(node) && node->isTouchEnabled(); }
    bool isCatcher() const { return !label && !dynamic_cast<const Button*>(node); }
    float slack() const {
        return label ? kLineSlack * whole.height() / std::max(1, label->getLineCount()) : 0;
    }
    std::string name() const {
        const std::string path = Driver::describe(*node);
        return label ? fmt::format("\"{}\" ({})", utf8::prefix(label->getString(), kQuotedLetters), path)
                     : path;
    }
};

class ScreenCheck {
public:
    ScreenCheck(const Node& view, Json allowed) : allowed_(std::move(allowed)) {
        for (const Ref<Node>& node : Driver::shownBelow(view)) {
            checkBanner(*node);
            collect(*node);
            collectFramed(*node);
            collectMoneyBar(*node);
            checkCoveredWholes(*node);
            collectWhole(*node);
            checkTileFrame(*node);
            collectTextFrame(*node);
            collectMarks(*node);
        }
        for (const Node* bar : moneyBars_) checkMoneyBar(*bar);
        for (const Node* dot : redDots_) checkRedDot(*dot);
        for (size_t index = 0; index < pieces_.size(); ++index) {
            if (pieces_[index].isCatcher()) continue;
            checkBounds(pieces_[index]);
            checkCover(index);
            checkLetters(pieces_[index]);
            checkMargin(pieces_[index]);
        }
        for (const Piece& piece : framed_) checkFramed(piece);
    }

    std::vector<std::string> defects;

private:
    bool isPassedOver(const Node& node) const {
        for (const Node* each = &node; each; each = each->getParent()) {
            if (each->shownOpacity() == 0 || (each != &node && dynamic_cast<const EditBox*>(each)))
                return true;
            for (const Json& name : allowed_) {
                if (name.asText() == each->getName()) return true;
            }
        }
        return false;
    }

    void collect(const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label ? trim(label->getString()).empty() : !node.isTouchEnabled()) return;
        // A text that blanks indent stands clear of the name before it: each of its lines counts from its
        // ink.
        if (label && label->getString().starts_with(' ')) {
            for (const Rect& line : label->getInkedLines())
                collect(node, Box::of(node.nodeToWorld().apply(line)));
            return;
        }
        collect(node, Box::of(label ? node.nodeToWorld().apply(label->getTextBox()) : node.getWorldBox()));
    }

    void collect(const Node& node, const Box& whole) {
        const auto* label = dynamic_cast<const Label*>(&node);
        Piece piece{&node, label, whole, whole};
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (each->isClippingEnabled()) piece.visible = piece.visible.within(Box::of(each->getWorldBox()));
        }
        if (piece.isCatcher() && screenBox().excessOver(piece.visible) == 0) {
            checkShade(node);
            pieces_.clear();
            wholes_.clear();
            redDots_.clear();
            marks_.clear();
        }
        if (label && !isPassedOver(node)) checkTextFrame(piece);
        if (piece.isCatcher() || !isPassedOver(node)) pieces_.push_back(piece);
    }

    void checkBounds(const Piece& piece) {
        const auto check = [&](const Box& box, const Box& outer, const std::string& where) {
            const float excess = box.excessOver(outer, piece.slack());
            if (excess == 0) return;
            defects.push_back(fmt::format("{} {} sticks {:.0f} points out of {}",
                                          piece.label ? "text" : "button", piece.name(), excess, where));
        };
        if (piece.label) check(piece.whole, Box::of(piece.node->getWorldBox()), "its own area");

        Box box = piece.whole;
        for (const Node* each = piece.node; each && !box.isEmpty(); each = each->getParent()) {
            if (each->getNumberOfRunningActions() > 0 && !each->isClippingEnabled())
                return;  // it is on its way
            if (each == piece.node || !each->isClippingEnabled()) continue;
            const auto* scroll = dynamic_cast<const ScrollView*>(each);
            const Box reach = Box::of((scroll ? scroll->getInnerContainer() : *each).getWorldBox());
            if (piece.label && (scroll || !box.within(reach).isEmpty()))
                check(box, reach, Driver::describe(*each));
            box = box.within(Box::of(each->getWorldBox()));
        }
        if (!box.isEmpty()) check(box, screenBox(), "the screen");
    }

    /// A picture, a badge, a tab or anything else that takes touches shows whole: neither the screen's edge
    /// nor a frame that clips it cuts it. What a scroll view clips is scrolled out, and passed over.
    void collectFramed(const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const auto* panel = dynamic_cast<const Panel*>(&node);
        const bool isPicture =
            (sprite && !sprite->getPictureName().empty()) || (panel && panel->hasPicture());
        if (dynamic_cast<const Label*>(&node) || (!isPicture && !node.isTouchEnabled())) return;
        const Box whole = Box::of(node.getWorldBox());
        // A shade or a backdrop over the whole screen hides what lies behind it.
        if (screenBox().excessOver(whole) == 0) {
            if (node.isTouchEnabled()) framed_.clear();
            return;
        }
        // A backdrop as wide or as high as the screen, or a translucent wash over it, may drift past its
        // edges.
        const Box screen = screenBox();
        const bool isWash = !node.isTouchEnabled() && node.shownOpacity() < kOpaque;
        if (whole.isEmpty() || whole.width() >= screen.width() || whole.height() >= screen.height() ||
            isWash || isPassedOver(node) || isInFigure(node))
            return;
        framed_.push_back({&node, nullptr, whole, whole});
    }

    void checkFramed(const Piece& piece) {
        const char* kind = piece.node->isTouchEnabled() ? "touchable" : "picture";
        const auto check = [&](const Box& box, const Box& outer, const std::string& where) {
            const float excess = box.excessOver(outer);
            if (excess > 0)
                defects.push_back(fmt::format("{} {} sticks {:.0f} points out of {}", kind,
                                              Driver::describe(*piece.node), excess, where));
            return excess > 0;
        };
        // An unnamed picture that takes no touches is a piece of a drawn scene, which its frame may crop; not
        // so a tile's own frame, the picture of what takes touches or of an item's face.
        const Node* holder = piece.node->getParent();
        const bool isTileFrame =
            holder && (holder->isTouchEnabled() || dynamic_cast<const ItemFace*>(holder) != nullptr);
        const bool isScenery = piece.node->getName().empty() && !piece.node->isTouchEnabled() && !isTileFrame;
        Box box = piece.whole;
        for (const Node* each = piece.node; each; each = each->getParent()) {
            if (each->getNumberOfRunningActions() > 0) return;  // it is on its way
            if (each == piece.node || !each->isClippingEnabled()) continue;
            if (isScenery) {
                box = box.within(Box::of(each->getWorldBox()));
                if (box.isEmpty()) return;
                continue;
            }
            if (const auto* scroll = dynamic_cast<const ScrollView*>(each)) {
                const Box reach = Box::of(scroll->getInnerContainer().getWorldBox());
                if (check(box, reach, Driver::describe(*each))) return;
                box = box.within(Box::of(each->getWorldBox()));
                if (box.isEmpty()) return;  // scrolled out
                continue;
            }
            const Box frame = Box::of(each->getWorldBox());
            if (box.within(frame).isEmpty()) return;  // slid or turned out of sight
            if (check(box, frame, Driver::describe(*each))) return;
        }
        // A button's edges have their check in `checkBounds`.
        if (!isButtonNode(*piece.node)) check(box, screenBox(), "the screen");
    }

    /// The money bars of the window.
    void collectMoneyBar(const Node& node) {
        if (dynamic_cast<const Widget_GameMoneyPlusList*>(&node) && !isPassedOver(node))
            moneyBars_.push_back(&node);
    }

    /// Wherever a window's frame stands, its bar stands where the usual window's does.
    void checkMoneyBar(const Node& bar) {
        const Box screen = screenBox();
        const float frameTop = (screen.height() - kUsualFrame.height - kMoneyBand) / 2 + kUsualFrame.height;
        const float right = (screen.width() + kUsualFrame.width) / 2 - kMoneyBarInset;
        const Box box = Box::of(bar.getWorldBox());
        if (std::abs(box.right - right) <= kMoneyBarSlack &&
            std::abs(box.bottom - (frameTop + kMoneyBarLift)) <= kMoneyBarSlack)
            return;
        defects.push_back(
            fmt::format("the money bar {} stands at [{:.0f},{:.0f} {:.0f}x{:.0f}], not at its "
                        "place [{:.0f},{:.0f}] (its right, its foot) in every window",
                        Driver::describe(bar), box.left, box.bottom, box.width(), box.height(), right,
                        frameTop + kMoneyBarLift));
    }

    /// A shade that a window lays over what it showed (a result, a reveal) dims that as a window dims what
    /// lies behind it, so that the old texts do not read through the new ones.
    void checkShade(const Node& node) {
        int alpha = -1;
        if (const auto* panel = dynamic_cast<const Panel*>(&node)) {
            alpha = panel->hasPicture() ? kOpaque : panel->getBackgroundColor().a;
        } else if (const auto* layer = dynamic_cast<const ColorLayer*>(&node)) {
            alpha = layer->getFillAlpha();
        }
        alpha = alpha * node.shownOpacity() / kOpaque;
        const bool coversAny =
            std::ranges::any_of(pieces_, [](const Piece& piece) { return !piece.isCatcher(); });
        if (alpha <= 0 || alpha >= kWindowDimmingAlpha || !coversAny) return;
        defects.push_back(fmt::format("the shade {} dims what it covers only to {:.0f}% of its light",
                                      Driver::describe(node), 100.0 * (kOpaque - alpha) / kOpaque));
    }

    /// The pictures that may frame a text: a stretched picture or a panel's, neither a button, nor a bar,
    /// whose marks stand at its stops and so at its ends, nor a backdrop as large as the screen.
    void collectTextFrame(const Node& node) {
        const auto* image = dynamic_cast<const Image*>(&node);
        const auto* panel = dynamic_cast<const Panel*>(&node);
        const bool isFrame = (image && !dynamic_cast<const Button*>(&node) &&
                              !dynamic_cast<const ProgressBar*>(&node) && !image->getPictureName().empty()) ||
                             (panel && panel->hasPicture());
        const Box whole = Box::of(node.getWorldBox());
        if (!isFrame || whole.isEmpty() || whole.width() >= screenBox().width() ||
            whole.height() >= screenBox().height() || isPassedOver(node))
            return;
        textFrames_.push_back(&node);
    }

    /// A glyph's ink, in pixels from the pen and y down: the pixels that it covers half or more of, as its
    /// painting's edges fade out and a clear pixel rims them.
    struct Ink {
        int left, top, width, height;
    };
    static Ink inkOf(const Font::PaintedGlyph& glyph) {
        constexpr int kHalfCovered = 128;
        const Bitmap& bitmap = glyph.bitmap;
        int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.at(x, y).a < kHalfCovered) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        if (right <= left) return {0, 0, 0, 0};
        return {glyph.left + left, glyph.top + top, right - left, bottom - top};
    }

    /// What the ink of a text's letters covers on the screen, their outline's included, of those whose
    /// squares stand in `within`. A line's box is taller than its letters, and a digit's ink is shorter than
    /// its square: a player sees the ink.
    static Box inkOf(const Label& label, const Box& within) {
        static std::map<std::tuple<FontFace, char32_t, int, int>, Ink> painted;
        const Affine toWorld = label.nodeToWorld();
        // An outline is as wide in points whatever the letters' size, and shrinks with them.
        const float shrink = label.getFontSize() > 0 ? label.getDrawnFontSize() / label.getFontSize() : 1;
        const int outline = static_cast<int>(std::lround(label.getOutlineWidth() * shrink * kInkPixels));
        std::optional<Box> ink;
        for (const Label::ShownLetter& letter : label.getShownLetters()) {
            const Rect& square = letter.square;
            if (!within.holds(Box::of(toWorld.apply(square)).middle())) continue;
            const int pixels = std::max(1, static_cast<int>(std::lround(square.size.height * kInkPixels)));
            const auto key = std::make_tuple(label.getFontFace(), letter.code, pixels, outline);
            auto found = painted.find(key);
            if (found == painted.end()) {
                const Font::PaintedGlyph glyph =
                    Font::paint({label.getFontFace(), letter.code, static_cast<float>(pixels),
                                 static_cast<float>(outline)});
                found = painted.emplace(key, inkOf(glyph)).first;
            }
            const Ink& glyph = found->second;
            if (glyph.width == 0 || glyph.height == 0) continue;
            const float unit = square.size.height / static_cast<float>(pixels);
            const float baseline = square.center().y - Font::kBaselineBelowMiddle * square.size.height;
            const Rect drawn{
                {square.left() + glyph.left * unit, baseline - (glyph.top + glyph.height) * unit},
                {glyph.width * unit, glyph.height * unit}};
            const Box box = Box::of(toWorld.apply(drawn));
            ink = ink ? Box{std::min(ink->left, box.left), std::min(ink->bottom, box.bottom),
                            std::max(ink->right, box.right), std::max(ink->top, box.top)}
                      : box;
        }
        return ink.value_or(Box{0, 0, 0, 0});
    }

    /// A text drawn over a box of its own part of the view (a bubble, a card, a panel) stands within it: the
    /// innermost such picture, drawn before it, that holds the middle of what shows of it is its frame, and
    /// the ink of its letters stays inside.
    void checkTextFrame(const Piece& piece) {
        if (piece.visible.isEmpty()) return;
        const Node* frame = nullptr;
        for (const Node* each : textFrames_) {
            const Node* holder = each->getParent();
            if (!holder || !piece.node->isDescendantOf(*holder)) continue;
            const Box box = Box::of(each->getWorldBox());
            if (!box.holds(piece.visible.middle())) continue;
            if (!frame || box.area() < Box::of(frame->getWorldBox()).area()) frame = each;
        }
        if (!frame) return;
        const Box ink = inkOf(*piece.label, piece.whole).within(piece.visible);
        if (ink.isEmpty()) return;
        const float excess = ink.excessOver(Box::of(frame->getWorldBox()), 0, kInkSlack);
        if (excess > 0)
            defects.push_back(fmt::format("text {} runs {:.1f} points out of its frame {}", piece.name(),
                                          excess, Driver::describe(*frame)));
    }

    /// Where a picture's ink lies, as shares of the picture painted at that many points, y up.
    static Box inkShare(const Artwork& artwork, int width, int height) {
        static std::map<std::tuple<const Artwork*, int, int>, Box> inks;
        const auto key = std::make_tuple(&artwork, width, height);
        if (const auto found = inks.find(key); found != inks.end()) return found->second;
        const Artwork::Ink ink = artwork.inkAt(width, height);
        int left = ink.width, top = ink.height, right = 0, bottom = 0;
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                if (!ink.shown[static_cast<size_t>(y) * ink.width + x]) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        const auto across = static_cast<float>(std::max(1, ink.width));
        const auto down = static_cast<float>(std::max(1, ink.height));
        return inks[key] = right <= left
                               ? Box{0, 0, 0, 0}
                               : Box{left / across, 1 - bottom / down, right / across, 1 - top / down};
    }

    /// What a picture draws on the screen, by its ink: a sprite's, which may be smaller than its box, a
    /// stretched picture's or a panel's frame, which may fade out before its edges (a wash has none). Empty
    /// for what draws no picture.
    static Box pictureBoxOf(const Node& node) {
        std::optional<Drawn> picture;
        if (const auto* panel = dynamic_cast<const Panel*>(&node)) {
            if (panel->hasPicture() && panel->picture()->artwork)
                picture = Drawn{panel->picture(), {{}, node.getContentSize()}};
        } else {
            picture = drawnPicture(node);
        }
        if (!picture || picture->place.size.width < 1 || picture->place.size.height < 1) return {0, 0, 0, 0};
        const Rect& place = picture->place;
        const Box share = inkShare(*picture->picture->artwork, static_cast<int>(std::ceil(place.size.width)),
                                   static_cast<int>(std::ceil(place.size.height)));
        if (share.isEmpty()) return {0, 0, 0, 0};
        return Box::of(node.nodeToWorld().apply(
            Rect{{place.origin.x + share.left * place.size.width,
                  place.origin.y + share.bottom * place.size.height},
                 {share.width() * place.size.width, share.height() * place.size.height}}));
    }

    /// What a tile draws, of what its clipping ancestors leave: its pictures' ink and frames, its own
    /// picture's and those of its parts but the parts that take touches themselves, which are tiles of their
    /// own. Its texts have their own frame rule.
    std::optional<Box> tileDrawn(const Node& tile) const {
        std::optional<Box> drawn;
        const auto add = [&](const Node& part) {
            if (isPassedOver(part)) return;
            Box box = pictureBoxOf(part);
            for (const Node* each = part.getParent(); each && !box.isEmpty(); each = each->getParent()) {
                if (each->isClippingEnabled()) box = box.within(Box::of(each->getWorldBox()));
            }
            if (box.isEmpty()) return;
            drawn = drawn ? Box{std::min(drawn->left, box.left), std::min(drawn->bottom, box.bottom),
                                std::max(drawn->right, box.right), std::max(drawn->top, box.top)}
                          : box;
        };
        add(tile);
        const Node* inner = nullptr;
        for (const Ref<Node>& part : Driver::shownBelow(tile)) {
            if (inner && part->isDescendantOf(*inner)) continue;
            inner = part->isTouchEnabled() ? part.get() : nullptr;
            if (!inner) add(*part);
        }
        return drawn;
    }

    /// A tab, or a part of a column or row of tabs, is named so.
    static bool isTabOf(const Node& node, const Node& frame) {
        for (const Node* each = &node; each && each != &frame; each = each->getParent()) {
            if (each->getName().starts_with("tab")) return true;
        }
        return false;
    }

    /// A tile (what takes touches, an item's face) stands in the card or panel drawn behind it as its frame,
    /// as a text does, measured by what it draws: its part that stands past the frame's edge shows cut off
    /// from it, though it holds no text.
    void checkTileFrame(const Node& node) {
        const bool isIcon = dynamic_cast<const ItemFace*>(&node) != nullptr;
        if ((!node.isTouchEnabled() && !isIcon) || isPassedOver(node) || isInFigure(node)) return;
        if (screenBox().excessOver(Box::of(node.getWorldBox())) == 0) return;  // a catcher over the screen
        for (const Node* each = &node; each; each = each->getParent()) {
            if (each->getNumberOfRunningActions() > 0) return;  // it is on its way
        }
        const std::optional<Box> drawn = tileDrawn(node);
        if (!drawn) return;
        // A tile on a pane that takes touches of its own (a drawer, a popup, a card) stands in a frame of
        // that pane: what lies behind it is no frame of the tile's, as the handle of a drawer over a panel
        // shows.
        const Node* pane = node.getParent();
        while (pane && !pane->isTouchEnabled()) pane = pane->getParent();
        const Node* frame = nullptr;
        Box edges{0, 0, 0, 0};
        for (const Node* each : textFrames_) {
            const Node* holder = each->getParent();
            if (!holder || !node.isDescendantOf(*holder) ||
                (pane && each != pane && !each->isDescendantOf(*pane)) ||
                !Box::of(each->getWorldBox()).holds(drawn->middle()))
                continue;
            // A frame stands upright and is larger than the tile each way: a chart's line drawn under a
            // point is none.
            const Affine toWorld = each->nodeToWorld();
            if (std::abs(toWorld.b) > kTurned || std::abs(toWorld.c) > kTurned) continue;
            const Box box = pictureBoxOf(*each);
            if (!box.holds(drawn->middle()) || box.width() <= drawn->width() ||
                box.height() <= drawn->height())
                continue;
            if (!frame || box.area() < edges.area()) {
                frame = each;
                edges = box;
            }
        }
        // A frame's side tabs hang over its edge, as a folder's do.
        if (!frame || isTabOf(node, *frame)) return;
        const float excess = drawn->excessOver(edges, 0, kTileSlack);
        if (excess > 0)
            defects.push_back(fmt::format("{} {} stands {:.1f} points out of its frame {}",
                                          isIcon ? "icon" : "touchable", Driver::describe(node), excess,
                                          Driver::describe(*frame)));
    }

    /// A figure, a portrait or an item's icon, which is meant to be seen whole, by the points of it that
    /// show: a figure's or a portrait's ink, as pictures stand in boxes larger than they; an icon's square.
    struct Whole {
        const Node* node;
        std::vector<Vec2> points;
    };

    void collectWhole(const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const bool isPortrait = sprite && !isButtonNode(node) && isPortraitPicture(sprite->getPictureName());
        const bool isFigure = dynamic_cast<const RoleFigure*>(&node) != nullptr;
        if ((!isFigure && !isPortrait && !dynamic_cast<const ItemFace*>(&node)) || isPassedOver(node)) return;
        Whole whole{&node, {}};
        if (isFigure) {
            for (const Ref<Node>& part : Driver::shownBelow(node)) addInk(*part, whole.points);
        } else if (isPortrait) {
            addInk(node, whole.points);
        } else {
            const Box box = Box::of(node.getWorldBox());
            for (int i = 0; i < kIconSamples; ++i) {
                for (int j = 0; j < kIconSamples; ++j)
                    whole.points.push_back({box.left + box.width() * (i + 0.5F) / kIconSamples,
                                            box.bottom + box.height() * (j + 0.5F) / kIconSamples});
            }
        }
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (!each->isClippingEnabled()) continue;
            const Box clip = Box::of(each->getWorldBox());
            std::erase_if(whole.points, [&](Vec2 point) { return !clip.holds(point); });
        }
        if (!whole.points.empty()) wholes_.push_back(std::move(whole));
    }

    /// A portrait: a picture drawn from an artwork file whose title names whom it shows (a boss, a hero).
    static bool isPortraitPicture(const std::string& name) {
        static const ThemeTable recipes = [] {
            ThemeTable table(true);
            const std::string folder = FileUtils::shippedFolder() + "/theme";
            for (const std::string& file : Disk::list(folder)) {
                if (file.starts_with("pictures/") && file.ends_with(".json"))
                    table.add(make<ThemeFile>(folder, file));
            }
            return table;
        }();
        static std::map<std::string, bool, std::less<>> known;
        if (name.empty()) return false;
        if (const auto found = known.find(name); found != known.end()) return found->second;
        const std::optional<ThemeTable::Found> recipe = recipes.find(name);
        const std::string art =
            recipe && recipe->record["svg"].isText()
                ? Disk::read(FileUtils::shippedFolder() + "/theme/" + recipe->record["svg"].asText())
                      .value_or("")
                : "";
        return known[name] = art.find("<title>") != std::string::npos;
    }

    /// A sprite's picture with where, in the sprite's box, it draws: a sprite fits its picture into its box,
    /// keeping its proportions; an image stretches it over it.
    struct Drawn {
        const Picture* picture;
        Rect place;
    };
    static std::optional<Drawn> drawnPicture(const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Picture* picture = sprite && !sprite->getPictureName().empty()
                                     ? Theme::getInstance().picture(sprite->getPictureName())
                                     : nullptr;
        const Size room = node.getContentSize();
        if (!picture || !picture->artwork || room.width < 1 || room.height < 1) return std::nullopt;
        Rect drawn{{}, room};
        if (!dynamic_cast<const Image*>(&node) && picture->size.width > 0 && picture->size.height > 0) {
            const float scale =
                std::min(room.width / picture->size.width, room.height / picture->size.height);
            const Size size{picture->size.width * scale, picture->size.height * scale};
            drawn = {room.center() - size.center(), size};
        }
        return Drawn{picture, drawn};
    }

    static Artwork::Ink inkOf(const Drawn& drawn) {
        return drawn.picture->artwork->inkAt(static_cast<int>(std::ceil(drawn.place.size.width)),
                                             static_cast<int>(std::ceil(drawn.place.size.height)));
    }

    /// The points on the screen where a picture's ink shows, a point every few pixels.
    static void addInk(const Node& node, std::vector<Vec2>& points) {
        const std::optional<Drawn> picture = drawnPicture(node);
        if (!picture) return;
        const Rect& drawn = picture->place;
        const Artwork::Ink ink = inkOf(*picture);
        const Affine toWorld = node.nodeToWorld();
        for (int y = 0; y < ink.height; y += kInkStep) {
            for (int x = 0; x < ink.width; x += kInkStep) {
                if (!ink.shown[static_cast<size_t>(y) * ink.width + x]) continue;
                points.push_back(toWorld.apply(
                    Vec2{drawn.origin.x + (x + 0.5F) * drawn.size.width / ink.width,
                         drawn.origin.y + drawn.size.height - (y + 0.5F) * drawn.size.height / ink.height}));
            }
        }
    }

    /// A button or a panel of the window drawn over a figure, a portrait or an icon hides it whole or not at
    /// all: one that covers a part of it cuts it, as a button over a hero's legs or a panel that leaves its
    /// feet out. What lies wholly behind a node that takes touches over it, a popup's catcher, is passed
    /// over.
    void checkCoveredWholes(const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const auto* panel = dynamic_cast<const Panel*>(&node);
        const bool isButton = isButtonNode(node) && sprite && !sprite->getPictureName().empty();
        const bool isCover = (isButton || (panel && panel->hasPicture())) && node.shownOpacity() == kOpaque &&
                             !isPassedOver(node);
        const Box cover = Box::of(node.getWorldBox());
        const auto share = [&](const Whole& whole) {
            const auto under =
                std::ranges::count_if(whole.points, [&](Vec2 point) { return cover.holds(point); });
            return static_cast<float>(under) / static_cast<float>(whole.points.size());
        };
        for (const Whole& whole : wholes_) {
            if (!isCover || node.isDescendantOf(*whole.node) || whole.node->isDescendantOf(node)) continue;
            const float covered = share(whole);
            if (covered < kLeastCut || covered > 1 - kLeastCut) continue;
            defects.push_back(fmt::format("{} {} covers {:.0f}% of {} and leaves the rest out",
                                          isButton ? "button" : "panel", Driver::describe(node),
                                          100 * covered, Driver::describe(*whole.node)));
        }
        if (!node.isTouchEnabled() || isButtonNode(node)) return;
        std::erase_if(wholes_, [&](const Whole& whole) {
            return !node.isDescendantOf(*whole.node) && share(whole) == 1;
        });
    }

    /// A banner that a window shows (a success, a failure) stands over none of the window's own lines drawn
    /// before it.
    void checkBanner(const Node& node) {
        const auto* effect = dynamic_cast<const Effect*>(&node);
        if (!effect || !effect->picture() || isPassedOver(node)) return;
        Theme& theme = Theme::getInstance();
        if (effect->picture() == theme.picture("effect/arrow") ||
            effect->picture() == theme.picture("effect/hand"))
            return;
        const Size size = node.getContentSize().width > 0 ? node.getContentSize() : effect->extent();
        const Vec2 corner =
            node.getContentSize().width > 0 ? Vec2{} : Vec2{-size.width / 2, -size.height / 2};
        const Box drawn = Box::of(node.nodeToWorld().apply(Rect{corner, size}));
        if (drawn.width() < kBannerWidth || drawn.width() < kBannerShape * drawn.height()) return;
        for (const Piece& piece : pieces_) {
            if (!piece.label || piece.node->isDescendantOf(node)) continue;
            const Box shared = drawn.within(piece.visible);
            if (shared.width() > kTolerance && shared.height() > piece.slack())
                defects.push_back(
                    fmt::format("the banner {} lies over the text {}", Driver::describe(node), piece.name()));
        }
    }

    /// A figure drawn in a portrait's frame is meant to be cropped there.
    static bool isInFigure(const Node& node) {
        for (const Node* each = node.getParent(); each; each = each->getParent()) {
            if (dynamic_cast<const RoleFigure*>(each)) return true;
        }
        return false;
    }

    static bool isButtonNode(const Node& node) {
        return dynamic_cast<const Button*>(&node) && node.isTouchEnabled();
    }

    /// Every text of a window reads: a count or a short label at 10 points at least, words at 12, as drawn,
    /// so also where a max width shrinks it.
    void checkLetters(const Piece& piece) {
        if (!piece.label || piece.visible.isEmpty()) return;
        const Affine toWorld = piece.node->nodeToWorld();
        const Vec2 up = toWorld.apply(Vec2{0, 1}) - toWorld.apply(Vec2{0, 0});
        const float letters = piece.label->getDrawnFontSize() * std::hypot(up.x, up.y);
        const float least = isSentence(piece.label->getString()) ? kLeastSentenceLetters : kLeastCountLetters;
        if (letters < least - kLetterSlack)
            defects.push_back(fmt::format("text {} shows its letters at {:.1f} points, under {:.0f}",
                                          piece.name(), letters, least));
    }

    /// A button with a caption stands off the side edges of the frame that holds it: one put against an edge
    /// reads as a row that slipped out of its place. An arrow or a drop-down may be part of the frame's side.
    void checkMargin(const Piece& piece) {
        const auto* button = dynamic_cast<const Button*>(piece.node);
        if (!piece.isButton() || piece.visible.isEmpty() || trim(button->getTitleText()).empty()) return;
        for (const Node* each = piece.node->getParent(); each; each = each->getParent()) {
            const auto* panel = dynamic_cast<const Panel*>(each);
            if (!panel || !panel->hasPicture()) continue;
            const Box frame = Box::of(each->getWorldBox());
            if (frame.width() < piece.whole.width() + kLeastFrameRoom) return;
            const bool flush =
                std::abs(piece.whole.left - frame.left) < 1 || std::abs(frame.right - piece.whole.right) < 1;
            if (flush && piece.whole.within(frame).width() > 0)
                defects.push_back(fmt::format("button {} stands against the side of {}", piece.name(),
                                              Driver::describe(*each)));
            return;
        }
    }

    static bool isSentence(std::string_view text) {
        int letters = 0;
        for (const char32_t each : utf8::decode(text)) {
            const bool isLetter =
                each >= 0x3400 ? !(each >= 0x3000 && each < 0x3040) && !(each >= 0xFF00 && each < 0xFF20)
                               : (each >= 'A' && each <= 'Z') || (each >= 'a' && each <= 'z');
            letters += isLetter ? 1 : 0;
        }
        return letters >= kSentenceLetters;
    }

    static bool clash(const Piece& below, const Piece& above, const Box& shared) {
        if (below.label && above.label) {
            return shared.width() > kTolerance && shared.height() > std::max(below.slack(), above.slack());
        }
        return below.isButton() && above.isButton() && !above.node->isDescendantOf(*below.node) &&
               shared.holds(below.visible.middle()) && above.node->hitTest(below.visible.middle());
    }

    /// A panel that takes touches is meant to hide what lies under it.
    bool isPanelBetween(size_t below, size_t above, Vec2 point) const {
        return std::any_of(&pieces_[below], &pieces_[above], [&](const Piece& piece) {
            return piece.isCatcher() && piece.visible.holds(point) &&
                   !pieces_[below].node->isDescendantOf(*piece.node);
        });
    }

    void checkCover(size_t index) {
        const Piece& below = pieces_[index];
        for (size_t later = index + 1; later < pieces_.size(); ++later) {
            const Piece& above = pieces_[later];
            const Box shared = below.visible.within(above.visible);
            if (shared.isEmpty() || !clash(below, above, shared) ||
                isPanelBetween(index, later, shared.middle()))
                continue;
            defects.push_back(below.label
                                  ? fmt::format("text {} overlaps {} by {:.0f}x{:.0f} points", below.name(),
                                                above.name(), shared.width(), shared.height())
                                  : fmt::format("button {} lies under {}", below.name(), above.name()));
        }
    }

    /// The red dots, and the marks of item faces that a dot may hide: a count, a level, a badge with its
    /// number (a rank, a zodiac's or a special item's level), in front of the last catcher that covers the
    /// screen.
    void collectMarks(const Node& node) {
        if (isPassedOver(node)) return;
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->getPictureName() == kRedDot) {
            redDots_.push_back(&node);
            return;
        }
        if (!dynamic_cast<const ItemFace*>(node.getParent())) return;
        const auto hasText = [](const Node& each) {
            const auto* label = dynamic_cast<const Label*>(&each);
            const auto* digits = dynamic_cast<const AtlasLabel*>(&each);
            if (!each.isVisible()) return false;
            if (label) return !trim(label->getString()).empty();
            return digits && !trim(digits->getString()).empty();
        };
        if (hasText(node) ||
            std::ranges::any_of(node.getChildren(), [&](const Ref<Node>& child) { return hasText(*child); }))
            marks_.push_back(&node);
    }

    /// A red dot tells that something waits; over an item's mark it hides the rank or count that the player
    /// reads there ("7阶" reading "7阝"), so it stands clear of every mark.
    void checkRedDot(const Node& dot) {
        const Box drawn = pictureBoxOf(dot);
        if (drawn.isEmpty()) return;
        for (const Node* mark : marks_) {
            const auto* label = dynamic_cast<const Label*>(mark);
            const Box box =
                label ? inkOf(*label, Box::of(mark->getWorldBox())) : Box::of(mark->getWorldBox());
            const Box shared = drawn.within(box);
            if (shared.width() > 1 && shared.height() > 1)
                defects.push_back(fmt::format("the red dot {} covers {:.0f}x{:.0f} points of the mark {}",
                                              Driver::describe(dot), shared.width(), shared.height(),
                                              Driver::describe(*mark)));
        }
    }

    static constexpr std::string_view kRedDot = "red-dot";

    Json allowed_;
    std::vector<const Node*> redDots_;
    std::vector<const Node*> marks_;
    std::vector<const Node*> moneyBars_;
    /// In drawing order.
    std::vector<Piece> pieces_;
    /// The pictures and what takes touches, in front of the last catcher that covers the screen.
    std::vector<Piece> framed_;
    /// The pictures that may frame a text, in drawing order.
    std::vector<const Node*> textFrames_;
    /// The figures, portraits and icons, in front of the last catcher that covers the screen.
    std::vector<Whole> wholes_;
};

}  // namespace

bool isStageLayer(const Node& node) {
    return !node.getParent() || &node == MainView::getInstance() || &node == UIRootView::getInstance();
}

bool showsAnything(const Node& view) {
    return std::ranges::any_of(Driver::shownBelow(view), [](const Ref<Node>& node) {
        return node->isTouchEnabled() || !Driver::textOf(*node).value_or("").empty();
    });
}

namespace {

/// The front-most view that takes touches, passing over what lies in `skipped`.
Node& frontViewPast(const Node* skipped) {
    Node* scene = Director::getInstance().getRunningScene();
    if (!scene) throw Error("no scene is running");
    const std::vector<Ref<Node>> shown = Driver::shownBelow(*scene);
    const auto last = std::find_if(shown.rbegin(), shown.rend(), [&](const Ref<Node>& node) {
        if (skipped && (node.get() == skipped || node->isDescendantOf(*skipped))) return false;
        return node->isTouchEnabled() || (node.as<Window>() && showsAnything(*node));
    });
    Node* view = last == shown.rend() ? scene : last->get();
    while (!isStageLayer(*view) && !isStageLayer(*view->getParent()) && !dynamic_cast<Window*>(view)) {
        view = view->getParent();
    }
    return *view;
}

/// The tutorial's layer that holds `view`, if any.
const Node* guideLayerOf(const Node& view) {
    for (const Node* each = &view; each; each = each->getParent()) {
        if (dynamic_cast<const View_Guide*>(each)) return each;
    }
    return nullptr;
}

}  // namespace

Node& frontView() {
    return frontViewPast(nullptr);
}

std::vector<const Node*> frontViews() {
    const Node& front = frontView();
    std::vector<const Node*> views{&front};
    if (const Node* guide = guideLayerOf(front)) {
        const Node& beneath = frontViewPast(guide);
        if (&beneath != &front && !isStageLayer(beneath)) views.push_back(&beneath);
    }
    return views;
}

std::string screenName(const Node& view) {
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, nullptr), std::free);
    const std::vector<Ref<Node>> parts = Driver::shownBelow(view);
    const auto named = std::ranges::find_if(parts, [](const auto& part) { return !part->getName().empty(); });
    return fmt::format("{}/{}", type.get(), named == parts.end() ? "" : (*named)->getName());
}

std::vector<std::string> screenDefects(const Node& view, const Json& allowed) {
    return ScreenCheck(view, allowed).defects;
}

namespace {

/// A panel that draws: a frame, a picture or a colour.
bool draws(const Panel& panel) {
    return panel.hasPicture() || panel.getBackgroundColor().a > 0;
}

/// Whether `node` is passed over: out of sight, on its way, scrolled by a clipping parent, in the world or
/// allowed.
bool isPassedOverPanel(const Node& node, const Json& allowed) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (each->shownOpacity() == 0 || each->getName() == "GameView" ||
            each->getNumberOfRunningActions() > 0)
            return true;
        if (each != &node && each->isClippingEnabled()) return true;
        for (const Json& name : allowed) {
            if (name.asText() == each->getName()) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> offScreenPanels(const Json& allowed) {
    std::vector<std::string> defects;
    const Node* scene = Director::getInstance().getRunningScene();
    if (!scene) return defects;
    const Box screen = screenBox();
    const float area = screen.width() * screen.height();
    for (const Ref<Node>& node : Driver::shownBelow(*scene)) {
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        if (!panel || !draws(*panel) || isShade(*node, area) || isPassedOverPanel(*node, allowed)) continue;
        const float excess = Box::of(node->getWorldBox()).excessOver(screen);
        if (excess > 0)
            defects.push_back(fmt::format("panel {} sticks {:.0f} points out of the screen",
                                          Driver::describe(*node), excess));
    }
    return defects;
}
