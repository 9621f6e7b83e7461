#include "app/views/common/Effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>

#include "app/views/stage/UIRootView.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr double kSecondsWithoutClip = 0.1;
constexpr float kResultHeight = 416;
constexpr int kEffectZ = 100;

Ref<Node> loadEffect(std::string_view file) {
    return !file.empty() && hasLayout(file) ? loadLayout(file) : nullptr;
}

void playOnce(Node& effect, std::string_view clip, const Callback<>& ended) {
    const Callback<> finish = unowned([weak = Weak<Node>(effect), ended] {
        ended();
        if (const Ref<Node> node = weak.lock()) node->removeFromParent();
    });
    if (!effect.timeline().hasClip(clip)) {
        effect.after(kSecondsWithoutClip, finish);
        return;
    }
    effect.timeline().setLastFrameCallFunc(finish);
    effect.timeline().play(clip);
}

}  // namespace

Ref<Node> createTimeline_autoRmoveSelf(std::string_view file, Callback<> ended, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (effect) playOnce(*effect, clip, ended);
    return effect;
}

Ref<Node> createTimeline_repeatePlay(std::string_view file, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (effect && effect->timeline().hasClip(clip)) effect->timeline().play(clip, true);
    return effect;
}

Node& playEffectOnce(Node& host, std::string_view file, Callback<> ended, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (!effect) {
        reportError(fmt::format("there is no animation '{}'", file));
        effect = make<Node>();
    }
    playOnce(*effect, clip, ended);
    host.addChild(effect, kEffectZ).centerInParent();
    return *effect;
}

void OpResultAni_AdjustPosition(Node& node, const Node* parent) {
    const Vec2 point{Director::getInstance().getVisibleSize().width / 2, kResultHeight};
    if (!parent) parent = node.getParent();
    node.setPosition(parent ? parent->convertToNodeSpace(point) : point);
}

namespace {

/// The hand reaches this far from its finger's tip each way, its tapping lift included, at scale 1.
constexpr float kHandReach = 56;
constexpr double kLookAgain = 0.2;
/// The room that the hand leaves between it and a text or a button, in points.
constexpr float kClearance = 16;
/// A text nearer to the hand than this, in points, reads as touched by it.
constexpr float kNearText = 4;
/// The size of a hand among buttons packed too close for the whole hand, as on a dungeon's stage card.
constexpr float kPackedScale = 0.75F;
/// A finger tapping off its target's middle stays this far inside it, in points.
constexpr float kTipInset = 8;
/// A node at most this many times as tall as the text it holds is the strip of a banner or caption.
constexpr float kStripRows = 2;
/// A pane at least this opaque (of 255) hides what was drawn under it.
constexpr int kHidingAlpha = 96;

/// What a hand must not cover, in the order drawn, and the panes about its target that hide what lies
/// under them.
struct Surroundings {
    struct Thing {
        Rect box;
        size_t order;
        bool isText = false;
    };
    std::vector<Thing> things;
    std::vector<Thing> panes;
    /// The target's own texts, which the hand may cover but had better not hide.
    std::vector<Rect> own;
    size_t order = 0;
};

/// Where a node lies on the screen, from where its parent lies: as `nodeToWorld`, without walking up to the
/// scene again for each node.
Affine worldOf(const Node& node, const Affine* parent) {
    return parent ? *parent * node.nodeToParent() : node.nodeToParent();
}

/// Where the parent of `child`, one of the children of `node` at `world`, lies: a widget may hold them in an
/// inner node of its own (a scroll view's content).
Affine parentOf(const Node& child, const Node& node, const Affine& world) {
    const Node* parent = child.getParent();
    if (parent == &node) return world;
    if (parent && parent->getParent() == &node) return world * parent->nodeToParent();
    return parent ? parent->nodeToWorld() : Affine{};
}

Rect boxOf(const Node& node, const Affine& world) {
    return world.apply(Rect{{}, node.getContentSize()});
}

void collectTexts(const Node& node, const Affine* parent, const Node& hand, std::vector<Rect>& out) {
    if (!node.isVisible() || node.shownOpacity() == 0 || &node == &hand) return;
    const Affine world = worldOf(node, parent);
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
        out.push_back(boxOf(node, world));
    for (const Ref<Node>& child : node.getChildren()) {
        const Affine above = parentOf(*child, node, world);
        collectTexts(*child, &above, hand, out);
    }
}

bool isPane(const Node& node) {
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return panel && (panel->hasPicture() || panel->getBackgroundColor().a >= kHidingAlpha);
}

/// `parent`: where the node's parent lies; `holders`: the nodes that hold the target.
void survey(const Node& node, const Affine* parent, std::span<const Node* const> holders, const Node& target,
            const Node& hand, Surroundings& out) {
    if (!node.isVisible() || node.shownOpacity() == 0 || &node == &hand) return;
    const size_t order = out.order++;
    if (&node == &target) return collectTexts(node, parent, hand, out.own);
    const Affine world = worldOf(node, parent);
    if (std::ranges::find(holders, &node) != holders.end()) {
        if (isPane(node)) out.panes.push_back({boxOf(node, world), order});
    } else if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
        const Rect text = boxOf(node, world);
        out.things.push_back({text, order, true});
        // The strip that holds a banner's or a caption's line reads as part of it.
        const Node* strip = label->getParent();
        if (strip) {
            const Rect box = parent ? boxOf(*strip, *parent) : strip->getWorldBox();
            if (box.size.height <= kStripRows * text.size.height) out.things.push_back({box, order, true});
        }
    } else if (dynamic_cast<const Button*>(&node) && node.isTouchEnabled()) {
        out.things.push_back({boxOf(node, world), order});
    }
    for (const Ref<Node>& child : node.getChildren()) {
        const Affine above = parentOf(*child, node, world);
        survey(*child, &above, holders, target, hand, out);
    }
}

/// The texts and buttons that show about the hand: not those of its target, nor those hidden under a pane
/// that holds the target (its window's frame).
std::vector<Surroundings::Thing> obstacles(const Node& scene, const Node& target, const Node& hand,
                                           std::vector<Rect>& own) {
    Surroundings around;
    std::vector<const Node*> holders;
    for (const Node* node = target.getParent(); node; node = node->getParent()) holders.push_back(node);
    // From where the scene lies within whatever holds it.
    const Affine above = scene.getParent() ? scene.getParent()->nodeToWorld() : Affine{};
    survey(scene, scene.getParent() ? &above : nullptr, holders, target, hand, around);
    own = std::move(around.own);
    // In a list, the other rows: a hand that reaches into one reads as pointing there.
    const Node* row = &target;
    while (row->getParent() && !dynamic_cast<const ScrollView*>(row->getParent()) &&
           !dynamic_cast<const ScrollView*>(row->getParent()->getParent()))
        row = row->getParent();
    if (const Node* rows = row->getParent()) {
        for (const Ref<Node>& other : rows->getChildren()) {
            if (other.get() != row && other->isVisible() && !hand.isDescendantOf(*other))
                around.things.push_back({other->getWorldBox(), around.order});
        }
    }
    std::vector<Surroundings::Thing> shown;
    for (const Surroundings::Thing& thing : around.things) {
        const bool hidden = std::ranges::any_of(around.panes, [&](const Surroundings::Thing& pane) {
            return pane.order > thing.order && pane.box.contains(thing.box.center());
        });
        if (!hidden) shown.push_back(thing);
    }
    return shown;
}

/// Where the hand can show: the screen, within every frame about it that clips.
Rect shownArea(const Node& hand) {
    Rect area{{}, Director::getInstance().getVisibleSize()};
    for (const Node* each = hand.getParent(); each; each = each->getParent()) {
        if (each->isClippingEnabled()) area = area.intersection(each->getWorldBox());
    }
    return area;
}

/// How much of the texts and of the buttons about it a hand covers: a text first, as it reads as what the
/// hand points at (one nearer than `kNearText` counts as covered), then the other buttons, then its target's
/// own texts, which read better in sight.
struct Cover {
    float texts = 0;
    float buttons = 0;
    float own = 0;
    bool operator<(const Cover& other) const {
        if (texts != other.texts) return texts < other.texts;
        return buttons != other.buttons ? buttons < other.buttons : own < other.own;
    }
};

float sharedArea(const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.empty() ? 0 : shared.size.width * shared.size.height;
}

Rect grown(const Rect& box, float by) {
    return {box.origin - Vec2{by, by}, {box.size.width + 2 * by, box.size.height + 2 * by}};
}

/// Where and how large the hand was put, which every look starts from.
struct Home {
    Vec2 position;
    Vec2 magnitude;
};

bool holdsPaneAt(const Node& node, Vec2 point) {
    if (!node.isVisible() || node.shownOpacity() == 0) return false;
    // A pane, or a coloured shade.
    const auto* shade = dynamic_cast<const ColorLayer*>(&node);
    if ((isPane(node) || (shade && shade->getFillAlpha() >= kHidingAlpha)) &&
        node.getWorldBox().contains(point))
        return true;
    return std::ranges::any_of(node.getChildren(),
                               [point](const Ref<Node>& child) { return holdsPaneAt(*child, point); });
}

/// Whether a view drawn in front of the one that holds the target (a window's shade or frame, a popup)
/// covers the place that the hand taps: pointing there, the hand would show the player what he cannot reach.
bool isCoveredByAnotherView(const Node& target, Vec2 tip) {
    const Node* root = UIRootView::getInstance();
    const Node* own = &target;
    while (root && own->getParent() && own->getParent() != root) own = own->getParent();
    if (!root || own->getParent() != root) return false;
    // The views after its own, and what the scene shows over them all (a message box).
    for (const Node* each = own; each->getParent(); each = each->getParent()) {
        const std::vector<Ref<Node>> views = each->getParent()->getChildren();
        const auto after = std::ranges::find(views, each, &Ref<Node>::get);
        if (after != views.end() && std::any_of(std::next(after), views.end(), [tip](const Ref<Node>& view) {
                return holdsPaneAt(*view, tip);
            }))
            return true;
    }
    return false;
}

/// The hands kept clear, in the order they came.
struct KeptHand {
    Weak<Node> hand;
    HandCall call;
};

std::vector<KeptHand>& keptHands() {
    static std::vector<KeptHand> hands;
    return hands;
}

/// Whether a hand of a greater call, or of its own that came later, shows: the player follows one at a time.
bool waitsForAnother(const Node& hand) {
    std::vector<KeptHand>& hands = keptHands();
    std::erase_if(hands, [](const KeptHand& each) { return !each.hand.lock(); });
    const auto mine =
        std::ranges::find_if(hands, [&](const KeptHand& each) { return each.hand.lock().get() == &hand; });
    if (mine == hands.end()) return false;
    for (auto other = hands.begin(); other != hands.end(); ++other) {
        if (other == mine) continue;
        const bool before = other->call > mine->call || (other->call == mine->call && other > mine);
        if (before && other->hand.lock()->isShown()) return true;
    }
    return false;
}

void turnClear(Node& hand, const Home& home, const Node& target) {
    const Node* parent = hand.getParent();
    Node* scene = Director::getInstance().getRunningScene();
    if (!parent || !scene) return;
    hand.setPosition(home.position);
    hand.setScale(home.magnitude.x, home.magnitude.y);
    const Vec2 tip = hand.getWorldBox().center();
    hand.setVisible(!isCoveredByAnotherView(target, tip) && !waitsForAnother(hand));
    if (!hand.isVisible()) return;
    const Vec2 unit = parent->convertToWorldSpace({1, 0}) - parent->convertToWorldSpace({0, 0});
    const float size = std::abs(hand.getScaleX()) * std::hypot(unit.x, unit.y);
    const float reach = kHandReach * size;
    const Rect shown = shownArea(hand);
    std::vector<Rect> own;
    std::vector<Surroundings::Thing> around = obstacles(*scene, target, hand, own);
    const Vec2 magnitude = home.magnitude;
    const Rect aimed = target.getWorldBox();
    // Where the finger may tap off the middle, away from the side the hand hangs to, and stay on its target.
    const Vec2 play{std::max(0.F, std::min(tip.x - aimed.left(), aimed.right() - tip.x) - kTipInset),
                    std::max(0.F, std::min(tip.y - aimed.bottom(), aimed.top() - tip.y) - kTipInset)};
    // Every place tried lies within its reach of the tip moved by its play, and what lies clear of that and
    // of the room kept about it adds nothing to any: the whole HUD's texts and buttons are weighed against
    // each place only where they come near (a point to spare, for the rounding of the places).
    const float within = reach * std::max(1.F, kPackedScale) + std::max(kClearance, kNearText) + 1;
    const Rect tried{{tip.x - play.x - within, tip.y - play.y - within},
                     {2 * (play.x + within), 2 * (play.y + within)}};
    const auto apart = [&tried](const Rect& box) {
        return box.right() < tried.left() || box.left() > tried.right() || box.top() < tried.bottom() ||
               box.bottom() > tried.top();
    };
    std::erase_if(around, [&](const Surroundings::Thing& thing) { return apart(thing.box); });
    std::erase_if(own, apart);
    struct Choice {
        Vec2 turn;
        Vec2 shift;
        float scale;
    };
    // The first corner at the middle that is in sight and clear; failing that, the corner, place of the
    // finger on its target and size, in sight, that covers the least of them. A smaller hand serves only
    // where the whole one cannot keep clear, among packed buttons.
    std::optional<Choice> best;
    Cover least;
    for (const float scale : {1.F, kPackedScale}) {
        const float span = reach * scale;
        for (const float up : {1.F, -1.F}) {
            for (const float side : {1.F, -1.F}) {
                // Off the middle away from the side it hangs to, it reaches less far past its target; towards
                // it, it leaves more of its target's caption in sight.
                for (const Vec2 shift :
                     {Vec2{}, Vec2{-side * play.x, 0}, Vec2{0, up * play.y},
                      Vec2{-side * play.x, up * play.y}, Vec2{side * play.x, 0}, Vec2{0, -up * play.y},
                      Vec2{side * play.x, -up * play.y}, Vec2{-side * play.x, -up * play.y},
                      Vec2{side * play.x, up * play.y}}) {
                    const Vec2 at = tip + shift;
                    const Rect area{{side > 0 ? at.x : at.x - span, up > 0 ? at.y - span : at.y},
                                    {span, span}};
                    if (!shown.contains(area.origin) || !shown.contains(area.origin + Vec2{span, span}))
                        continue;
                    if (scale == 1 && shift == Vec2{} &&
                        std::ranges::none_of(around, [room = grown(area, kClearance)](const auto& thing) {
                            return thing.box.intersects(room);
                        })) {
                        hand.setScale(side * magnitude.x, up * magnitude.y);
                        return;
                    }
                    Cover covered;
                    for (const Surroundings::Thing& thing : around) {
                        if (thing.isText) {
                            covered.texts += sharedArea(grown(thing.box, kNearText), area);
                        } else {
                            covered.buttons += sharedArea(thing.box, area);
                        }
                    }
                    for (const Rect& text : own) covered.own += sharedArea(text, area);
                    if (!best || covered < least) {
                        best = Choice{{side, up}, shift, scale};
                        least = covered;
                    }
                }
            }
        }
    }
    if (best) {
        hand.setScale(best->turn.x * best->scale * magnitude.x, best->turn.y * best->scale * magnitude.y);
        hand.setPosition(
            parent->convertToNodeSpace(parent->convertToWorldSpace(home.position) + best->shift));
        return;
    }
    // Never wholly in sight: the side that keeps more of it so.
    hand.setScale((tip.x + reach > shown.right() ? -1 : 1) * magnitude.x, magnitude.y);
}

/// What the last look of a hand found, as of the layout it looked at: a look at the same layout would find
/// the same, since the look reads only where nodes lie and what shows of them.
struct LastLook {
    uint64_t layout = 0;
    Size screen;
    bool made = false;
};

}  // namespace

void keepHandClear(Node& hand, Node* target, HandCall call) {
    const Home home{hand.getPosition(), {std::abs(hand.getScaleX()), std::abs(hand.getScaleY())}};
    keptHands().push_back({Weak<Node>(hand), call});
    // The hands that looked before must look again: this one may be the one that they wait for.
    Node::layoutChanged();
    // Not even for a frame over a window that covers its target, nor beside another hand.
    if (const Node* own = target ? target : hand.getParent())
        hand.setVisible(!isCoveredByAnotherView(*own, hand.getWorldBox().center()) && !waitsForAnother(hand));
    const auto look = [home, last = std::make_shared<LastLook>()](const Weak<Node>& shown,
                                                                  const Weak<Node>& aim) {
        const Ref<Node> node = shown.lock();
        const Ref<Node> at = aim.lock();
        if (!node) return;
        const Size screen = Director::getInstance().getVisibleSize();
        if (last->made && last->layout == Node::layoutGeneration() && last->screen == screen) return;
        if (const Node* own = at ? at.get() : node->getParent()) turnClear(*node, home, *own);
        // What the look itself moved counts as looked at.
        *last = {Node::layoutGeneration(), screen, true};
    };
    hand.after(0, unowned([look, shown = Weak<Node>(hand), aim = Weak<Node>(target)] { look(shown, aim); }));
    hand.every(kLookAgain, unowned([look, shown = Weak<Node>(hand), aim = Weak<Node>(target)](double) {
                   look(shown, aim);
               }));
}
