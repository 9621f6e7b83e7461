#include "app/views/stage/HudYield.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "app/views/stage/HudLanesScene.h"
#include "app/views/stage/Window.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace {

/// Whether `box` and `other` share more than this each way, rather than touching, in points.
constexpr float kTouching = 2;
/// A piece of the HUD larger than this share of the screen holds its parts, not a line of them.
constexpr float kPieceShare = 0.25F;

/// A picture is drawn to its edges: any part of it out of a frame shows it cut. A text's box holds room about
/// its letters.
constexpr float kPictureTouching = 0.5F;

bool liesOver(const Rect& box, const Rect& other, float touching) {
    const Rect shared = box.intersection(other);
    return shared.size.width > touching && shared.size.height > touching;
}

/// Whether the edge of `frame` runs through `box`: part of it under the frame and part out, by more than
/// `touching`.
bool isCut(const Rect& box, const Rect& frame, float touching) {
    const Rect under = box.intersection(frame);
    return liesOver(box, frame, touching) &&
           (under.size.width < box.size.width - touching || under.size.height < box.size.height - touching);
}

/// What the HUD shows: its texts, and the pieces that draw a backing, a picture or a button, each where it
/// shows within the lists that clip it.
struct Shown {
    struct Part {
        Node* node;
        /// Where it shows; `world`, where it stands whole.
        Rect box;
        bool text;
        Rect world;
    };
    struct Piece {
        Node* node;
        Rect world;
    };
    std::vector<Part> parts;
    std::vector<Piece> pieces;
};

/// What shows under `node`, as its own code leaves it: the yield's marks do not count. Not what lies under
/// `standing`. `toWorld` is the node's parent's transform to the screen, carried down so that a look walks
/// each node's ancestors once rather than once for each node below them.
void collect(Node& node, const Affine& toWorld, float screenArea, const Node* standing, Rect within,
             bool pictures, Shown& shown) {
    if (!node.isVisible() || node.getOpacity() == 0 || &node == standing) return;
    const Affine nodeToWorld = toWorld * node.nodeToParent();
    const Rect box = nodeToWorld.apply(Rect{{}, node.getContentSize()});
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (!trim(label->getString()).empty())
            shown.parts.push_back({&node, box.intersection(within), true, box});
    } else {
        const auto* panel = dynamic_cast<const Panel*>(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const bool draws = (sprite && !sprite->getPictureName().empty()) ||
                           (panel && (panel->hasPicture() || panel->getBackgroundColor().a > 0));
        const bool piece = box.size.width * box.size.height <= kPieceShare * screenArea;
        if (draws && piece && pictures) shown.parts.push_back({&node, box.intersection(within), false, box});
        // What takes touches over a picture and its caption holds them as one, as a button does.
        if (piece && (draws || (node.isTouchEnabled() && !node.isClippingEnabled())))
            shown.pieces.push_back({&node, box});
    }
    if (node.isClippingEnabled()) within = within.intersection(box);
    for (const Ref<Node>& child : node.getChildren())
        collect(*child, nodeToWorld, screenArea, standing, within, pictures, shown);
}

/// The pieces that `part` is set on, by their indices in the look's order: those set beside or above it in
/// the HUD's tree that its middle lies on. By the holders of its line of parents, so that a look does not
/// try every piece for every part.
std::vector<size_t> piecesUnder(const Shown::Part& part, const Shown& shown,
                                const std::unordered_map<const Node*, std::vector<size_t>>& byHolder) {
    const Vec2 middle = part.world.center();
    std::vector<size_t> found;
    for (const Node* holder = part.node->getParent(); holder; holder = holder->getParent()) {
        const auto pieces = byHolder.find(holder);
        if (pieces == byHolder.end()) continue;
        for (const size_t index : pieces->second) {
            if (shown.pieces[index].world.contains(middle)) found.push_back(index);
        }
    }
    std::ranges::sort(found);
    return found;
}

/// What `part` reads with: in a list, the row that holds it; elsewhere the smallest piece that it is set on
/// (`under`), the first of those as large. Null where there is none.
const Node* homeOf(const Shown::Part& part, const Shown& shown, const std::vector<size_t>& under) {
    for (Node* each = part.node; Node* parent = each->getParent(); each = parent) {
        // A list clips what it holds, in a content node of its own where it scrolls.
        Node* list = parent->getParent();
        if (parent->isClippingEnabled() ||
            (list && list->isClippingEnabled() && &list->contentNode() == parent))
            return each;
    }
    const Node* home = nullptr;
    float least = 0;
    for (const size_t index : under) {
        const auto& [piece, box] = shown.pieces[index];
        if (const float area = box.size.width * box.size.height; !home || area < least) {
            home = piece;
            least = area;
        }
    }
    return home;
}

/// Each control tied to the piece that it works on, `HudYield::tie`: the control first.
using Tie = std::pair<Weak<Node>, Weak<Node>>;

std::vector<Tie>& ties() {
    static std::vector<Tie> all;
    return all;
}

/// The parts of the HUD that read or show as one piece, each by the index of the first: a text with its row
/// or the piece it is set on, a picture with what it holds and what is drawn over it, a control with the
/// piece it is tied to.
class Pieces {
public:
    explicit Pieces(const Shown& shown) {
        for (size_t index = 0; index < shown.parts.size(); ++index) {
            of_.push_back(index);
            at_.emplace(shown.parts[index].node, index);
        }
        std::unordered_map<const Node*, std::vector<size_t>> byHolder;
        for (size_t index = 0; index < shown.pieces.size(); ++index) {
            if (const Node* holder = shown.pieces[index].node->getParent()) byHolder[holder].push_back(index);
        }
        for (size_t index = 0; index < shown.parts.size(); ++index) {
            Node& node = *shown.parts[index].node;
            const std::vector<size_t> under = piecesUnder(shown.parts[index], shown, byHolder);
            if (const Node* home = homeOf(shown.parts[index], shown, under)) join(index, indexOf(home));
            // And with every piece that it is set on, as a list's rows on the backing of the list.
            for (const size_t piece : under) {
                if (shown.pieces[piece].node != &node) join(index, indexOf(shown.pieces[piece].node));
            }
            // What a picture holds is drawn on it, a button's caption and badge on the button.
            for (const Node* holder = node.getParent(); holder; holder = holder->getParent()) {
                if (const auto found = at_.find(holder); found != at_.end() &&
                                                         found->second < shown.parts.size() &&
                                                         !shown.parts[found->second].text) {
                    join(index, found->second);
                    break;
                }
            }
        }
        // Pictures that lie over each other where one is set on the other's holder show as one: a ball with
        // the backing of its caption. Not those of two pieces that stand side by side and only touch.
        const auto setOn = [](const Node& one, const Node& other) {
            return other.getParent() && one.isDescendantOf(*other.getParent());
        };
        for (size_t one = 0; one < shown.parts.size(); ++one) {
            const Shown::Part& first = shown.parts[one];
            if (first.text) continue;
            for (size_t other = one + 1; other < shown.parts.size(); ++other) {
                const Shown::Part& second = shown.parts[other];
                if (!second.text && liesOver(first.box, second.box, kTouching) &&
                    (setOn(*first.node, *second.node) || setOn(*second.node, *first.node)))
                    join(one, other);
            }
        }
        std::erase_if(ties(), [](const Tie& tie) { return !tie.first || !tie.second; });
        for (const auto& [control, piece] : ties()) joinUnder(shown, *control.lock(), *piece.lock());
    }

    size_t of(size_t index) {
        while (of_[index] != index) index = of_[index] = of_[of_[index]];
        return index;
    }

private:
    size_t indexOf(const Node* node) {
        if (const auto found = at_.find(node); found != at_.end()) return found->second;
        // A row of a list that draws nothing of its own.
        of_.push_back(of_.size());
        at_.emplace(node, of_.size() - 1);
        return of_.size() - 1;
    }
    void join(size_t one, size_t other) { of_[of(one)] = of(other); }

    /// Joins every part under `one` with every part under `other`, each node with its subtree.
    void joinUnder(const Shown& shown, const Node& one, const Node& other) {
        std::optional<size_t> first;
        for (size_t index = 0; index < shown.parts.size(); ++index) {
            const Node& node = *shown.parts[index].node;
            if (&node != &one && &node != &other && !node.isDescendantOf(one) && !node.isDescendantOf(other))
                continue;
            if (first) join(index, *first);
            first = first.value_or(index);
        }
    }

    std::vector<size_t> of_;
    std::unordered_map<const Node*, size_t> at_;
};

/// Adds to `due` the highest nodes under `node` all of whose shown parts are in `yielding` (and that show
/// some), so that what they hold besides, as a glow played about a button, goes with them. Whether all of
/// `node`'s are.
bool addWhole(Node& node, const Node& hud, const Node* standing,
              const std::unordered_map<const Node*, bool>& yielding, std::vector<Node*>& due, bool& any) {
    if (!node.isVisible() || node.getOpacity() == 0) return true;
    if (&node == standing) return false;
    bool all = true;
    bool some = false;
    if (const auto found = yielding.find(&node); found != yielding.end()) {
        all = found->second;
        some = true;
    }
    const size_t first = due.size();
    for (const Ref<Node>& child : node.getChildren()) {
        bool childAny = false;
        all &= addWhole(*child, hud, standing, yielding, due, childAny);
        some |= childAny;
    }
    any = some;
    if (all && some && &node != &hud) {
        due.resize(first);
        due.push_back(&node);
    }
    return all;
}

}  // namespace

void HudYield::watch(Node& hud) {
    const auto yield = std::make_shared<HudYield>();
    const auto look = [yield, shown = Weak<Node>(hud)] {
        const Ref<Node> root = shown.lock();
        if (!root) return;
        std::vector<Rect> frames;
        std::vector<Rect> hanging;
        const Rect screen = HudLaneScene::screen();
        for (const HudLaneScene::Cover& cover : HudLaneScene::standingCovers()) {
            // Nothing of the HUD shows beside a screen that hides the world, as the loading screen's picture.
            if (hidesBehind(*cover.shade, screen.size.width * screen.size.height)) return yield->giveBack();
            frames.push_back(cover.frame);
            HudLaneScene::addDrawnOutside(hanging, cover);
        }
        yield->yieldTo(*root, frames, hanging);
    };
    // At the end of the very step that a window opens or closes in, before it is drawn; then as the HUD's
    // texts change and the windows move while they stand.
    // The windows and boxes, not the lanes' rooms, which move as notices come and go.
    const auto isWindow = [](const HudLaneScene::Opening& each) { return each.room.empty(); };
    std::vector<HudLaneScene::Opening> seen;
    std::vector<HudLaneScene::Opening> now;
    Runtime::current().stepped.connect(hud, unowned([look, isWindow, seen, now]() mutable {
                                           HudLaneScene::readOpenings(now);
                                           std::erase_if(now, std::not_fn(isWindow));
                                           if (now == seen) return;
                                           std::swap(seen, now);
                                           look();
                                       }));
    hud.every(kLookAgainSeconds, unowned([look](double) { look(); }));
}

void HudYield::tie(Node& control, Node& piece) {
    ties().emplace_back(Weak<Node>(control), Weak<Node>(piece));
}

void HudYield::yieldTo(Node& hud, std::span<const Rect> frames, std::span<const Rect> hanging,
                       const Node* standing, Reach reach) {
    if (frames.empty() && hanging.empty()) return giveBack();
    const Rect screen = HudLaneScene::screen();
    Shown shown;
    const Affine parentToWorld = hud.getParent() ? hud.getParent()->nodeToWorld() : Affine{};
    collect(hud, parentToWorld, screen.size.width * screen.size.height, standing, screen,
            reach == Reach::Pieces, shown);
    // Cut by a frame's edge, or under what it draws out of its frame.
    const auto cuts = [&](const Rect& box, float touching) {
        return std::ranges::any_of(frames, [&](const Rect& frame) { return isCut(box, frame, touching); }) ||
               std::ranges::any_of(hanging, [&](const Rect& out) { return liesOver(box, out, touching); });
    };
    // A piece yields whole where a frame cuts one of its parts, or the piece as its parts stand together (a
    // count beside the caption that the frame hides).
    Pieces pieces(shown);
    std::unordered_map<size_t, Rect> whole;
    std::unordered_map<size_t, bool> cut;
    for (size_t index = 0; index < shown.parts.size(); ++index) {
        const Shown::Part& part = shown.parts[index];
        if (part.box.empty()) continue;
        const size_t piece = pieces.of(index);
        Rect& box = whole[piece];
        box = box.empty() ? part.box : box.united(part.box);
        cut[piece] = cut[piece] || cuts(part.box, part.text ? kTouching : kPictureTouching);
    }
    std::unordered_map<const Node*, bool> yielding;
    for (size_t index = 0; index < shown.parts.size(); ++index) {
        // What shows nowhere, clipped away or of no size, goes with what holds it.
        if (shown.parts[index].box.empty()) continue;
        const size_t piece = pieces.of(index);
        const bool yields = cut[piece] || std::ranges::any_of(frames, [&](const Rect& frame) {
                                return isCut(whole[piece], frame, kTouching);
                            });
        yielding.emplace(shown.parts[index].node, yields);
    }
    std::vector<Node*> due;
    if (reach == Reach::Texts) {
        for (const Shown::Part& part : shown.parts) {
            if (const auto found = yielding.find(part.node); found != yielding.end() && found->second)
                due.push_back(part.node);
        }
    } else {
        bool any = false;
        addWhole(hud, hud, standing, yielding, due, any);
    }
    std::erase_if(yielded_, [&](const Weak<Node>& each) {
        const Ref<Node> node = each.lock();
        if (node && std::ranges::find(due, node.get()) != due.end()) return false;
        if (node) node->dropYield();
        return true;
    });
    for (Node* node : due) {
        if (std::ranges::none_of(yielded_, [&](const Weak<Node>& each) { return each.is(*node); })) {
            yielded_.emplace_back(*node);
            node->addYield();
        }
    }
}

void HudYield::giveBack() {
    for (const Weak<Node>& each : yielded_) {
        if (const Ref<Node> node = each.lock()) node->dropYield();
    }
    yielded_.clear();
}
