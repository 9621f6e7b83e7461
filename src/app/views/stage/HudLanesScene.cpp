// What the lanes read of the screen: the window in front, and the HUD's and the world's boxes.
#include "app/views/stage/HudLanesScene.h"

#include <algorithm>

#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "base/Text.h"
#include "engine/animation/Effect.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/World.h"

namespace {

/// How deep into a view's layout a shade, and the frame over it, are looked for.
constexpr int kLayoutDepth = 3;
/// A title bar, or a ribbon over the frame's top edge, reaches this far down into the frame.
constexpr float kTitleBand = 44;
/// Along the other edges, a frame's border with a little room on either side.
constexpr float kEdgeBand = 6;
/// Controls whose feet and heights differ by no more than this stand in one row.
constexpr float kRowSlack = 2;

using HudLanes::grown;
using HudLanes::shownBox;

HudLanes::SteadyScene::Reading* current = nullptr;

using HudLaneScene::Collector;
using HudLaneScene::Cover;
using HudLaneScene::screen;

float screenArea() {
    return screen().size.width * screen().size.height;
}

bool isBackdropSized(const Rect& box) {
    return WindowParts::isBackdropSized(box.size.width * box.size.height, screenArea());
}

/// No larger than a control may be, `isControl`: a cell, a pill, an icon.
bool isPieceSized(const Rect& box) {
    return WindowParts::isPieceSized(box.size.width * box.size.height, screenArea());
}

/// As large as a backdrop of the frame of `cover`, which its content lies on.
bool isFrameBackdrop(const Rect& box, const Cover& cover) {
    return WindowParts::isFrameBackdrop(box.size.width * box.size.height,
                                        cover.frame.size.width * cover.frame.size.height);
}

/// As large as nearly all of the frame of `cover`: its inner backdrop, which holds all its content.
bool isInnerBackdrop(const Rect& box, const Cover& cover) {
    return WindowParts::isBackdropSized(box.size.width * box.size.height,
                                        cover.frame.size.width * cover.frame.size.height);
}

/// The shade drawn last below `node`: in the views that fill the screen, a few levels into their layouts.
const Node* lastShade(const Node& node, int depth) {
    const std::vector<Ref<Node>> children = node.getChildren();
    for (auto each = children.rbegin(); each != children.rend(); ++each) {
        const Node& child = **each;
        if (!child.isVisible()) continue;
        const bool opens = dynamic_cast<const View*>(&child) && isBackdropSized(child.getWorldBox());
        if (opens || depth > 0) {
            if (const Node* found = lastShade(child, opens ? kLayoutDepth : depth - 1)) return found;
        }
        if (isShade(child, screenArea())) return &child;
    }
    return nullptr;
}

/// Every shade below `node` that `lastShade` would look at, in the order they are drawn.
void allShades(const Node& node, int depth, std::vector<const Node*>& found) {
    for (const Ref<Node>& each : node.getChildren()) {
        const Node& child = *each;
        if (!child.isVisible()) continue;
        if (isShade(child, screenArea())) found.push_back(&child);
        const bool opens = dynamic_cast<const View*>(&child) && isBackdropSized(child.getWorldBox());
        if (opens || depth > 0) allShades(child, opens ? kLayoutDepth : depth - 1, found);
    }
}

bool isPane(const Node& node) {
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return panel && node.isVisible() && (panel->hasPicture() || panel->getBackgroundColor().a > 0) &&
           !isBackdropSized(node.getWorldBox());
}

/// The largest pane at `node` or a few levels below it.
void findFrame(const Node& node, int depth, const Node*& frame) {
    if (!node.isVisible()) return;
    const auto area = [](const Node& each) {
        const Size size = each.getWorldBox().size;
        return size.width * size.height;
    };
    if (isPane(node) && (!frame || area(node) > area(*frame))) frame = &node;
    if (depth == 0) return;
    for (const Ref<Node>& child : node.getChildren()) findFrame(*child, depth - 1, frame);
}

/// Adds to `box` what `node` shows: its parts that stand in the screen, not the layers that fill it, nor the
/// light played about them.
void addShown(const Node& node, int depth, Rect& box) {
    if (!node.isVisible() || dynamic_cast<const Effect*>(&node)) return;
    if (!isBackdropSized(node.getWorldBox())) {
        const Rect shown = HudLanes::shownBox(node);
        if (!shown.empty()) box = box.united(shown);
        return;
    }
    if (depth == 0) return;
    for (const Ref<Node>& child : node.getChildren()) addShown(*child, depth - 1, box);
}

/// Adds to `boxes` what `node` draws out of `frame`, piece by piece, as a money bar over its top edge: the
/// room between such pieces, beside the frame, is no part of the window. `withLeaves` counts the nodes that
/// hold nothing too, which may take touches there.
void addOutside(const Node& node, const Rect& frame, std::vector<Rect>& boxes, bool withLeaves = true) {
    if (!node.isVisible() || dynamic_cast<const Effect*>(&node)) return;
    const Rect box = node.getWorldBox();
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool draws = isPane(node) || dynamic_cast<const Button*>(&node) ||
                       dynamic_cast<const Sprite*>(&node) || (label && !trim(label->getString()).empty());
    const std::vector<Ref<Node>> children = node.getChildren();
    const Rect shown = box.intersection(screen());
    if (!shown.empty() && frame.intersection(box) != box && !isBackdropSized(box) &&
        (draws || (withLeaves && children.empty())))
        boxes.push_back(shown);
    // What a list clips shows only within it.
    if (node.isClippingEnabled()) return;
    for (const Ref<Node>& child : children) addOutside(*child, frame, boxes, withLeaves);
}

/// Adds to `boxes` the room about the money bar that `node` shows, if any, that a notice which `asks` for a
/// tap or not keeps out of: what a list clips holds none.
void addBesideMoneyBar(const Node& node, std::vector<Rect>& boxes, bool asks) {
    if (!node.isVisible() || node.shownOpacity() == 0) return;
    if (dynamic_cast<const WindowParts::MoneyBar*>(&node)) {
        const Rect bar = node.getWorldBox().intersection(screen());
        if (!bar.empty()) boxes.push_back(WindowParts::besideMoneyBar(bar, screen(), asks));
        return;
    }
    if (node.isClippingEnabled()) return;
    for (const Ref<Node>& child : node.getChildren()) addBesideMoneyBar(*child, boxes, asks);
}

/// Calls `visit` with what is drawn over `shade` in what holds it: the shade's own children, then its
/// holder's children after it.
template <class Visit>
void forEachOver(const Node& shade, const Visit& visit) {
    for (const Ref<Node>& child : shade.getChildren()) visit(*child);
    bool after = false;
    for (const Ref<Node>& sibling : shade.getParent()->getChildren()) {
        if (after) visit(*sibling);
        after |= sibling.get() == &shade;
    }
}

/// Adds to `boxes` the bands along the four edges of `pane`, its border with a little room on either side.
void addBorder(std::vector<Rect>& boxes, const Rect& pane) {
    boxes.push_back({{pane.left() - kEdgeBand, pane.bottom()}, {2 * kEdgeBand, pane.size.height}});
    boxes.push_back({{pane.right() - kEdgeBand, pane.bottom()}, {2 * kEdgeBand, pane.size.height}});
    boxes.push_back({{pane.left(), pane.bottom() - kEdgeBand}, {pane.size.width, 2 * kEdgeBand}});
    boxes.push_back({{pane.left(), pane.top() - kEdgeBand}, {pane.size.width, 2 * kEdgeBand}});
}

/// Whether `one` stands in a row with another of `parts`: side by side with it, of one height.
bool isInRow(const Rect& one, const std::vector<Rect>& parts) {
    return std::ranges::any_of(parts, [&](const Rect& other) {
        return other.origin.x != one.origin.x && std::abs(other.origin.y - one.origin.y) <= kRowSlack &&
               std::abs(other.size.height - one.size.height) <= kRowSlack;
    });
}

/// Whether `node` holds a text that shows: a pill's or a card's.
bool holdsText(const Node& node) {
    return std::ranges::any_of(node.getChildren(), [](const Ref<Node>& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return child->isVisible() && ((label && !trim(label->getString()).empty()) || holdsText(*child));
    });
}

/// What a player taps or reads in the window over `shade`: its buttons and tabs with their captions, not the
/// frame or a list that holds them; every text it shows, in its frame or out of it (the money bar's counts,
/// a result's line on its shade that says a tap closes it), those of its lists as far as their views show
/// them, and the header rows that name their columns; `everyText` its lists' views whole too; `everyRow` the
/// rows of its lists whole, as far as their views show them: what a list's view holds across half its width
/// or more, the empty rows that keep its page full included. With either, the pictures it shows in its frame
/// too.
constexpr float kListShare = 0.9F;
void addControls(std::vector<Rect>& boxes, const Cover& cover, bool everyText, bool everyRow) {
    const float frameArea = cover.frame.size.width * cover.frame.size.height;
    // A table's header row is the strip drawn so, which names its columns.
    const Picture* header = Theme::getInstance().picture("panel/header");
    const auto isHeaderRow = [header](const Node& node) {
        const auto* panel = dynamic_cast<const Panel*>(&node);
        return panel && header && panel->picture() == header;
    };
    std::vector<Rect> controls;
    std::vector<Rect> texts;
    // The controls and pills outside its lists, whose lowest stands in its foot row.
    std::vector<Rect> feet;
    // The panes in its frame (a well, a card): a row in one is the pane's.
    std::vector<Rect> panes;
    // `list` is the view of the list that holds `node`, if any: a list clips what it holds.
    const auto visit = [&](const auto& self, const Node& node, const std::optional<Rect>& list) -> void {
        if (!node.isVisible()) return;
        if (isHeaderRow(node)) {
            const Rect shown = node.getWorldBox().intersection(list ? *list : screen());
            if (!shown.empty()) boxes.push_back(shown);
            return;
        }
        const Rect box = node.getWorldBox();
        const Rect view = list ? *list : screen();
        // A list that scrolls takes touches too, and holds the controls that a player taps.
        if (node.isTouchEnabled() && !node.isClippingEnabled() && !isFrameBackdrop(box, cover)) {
            const Rect reach = HudLanes::reachOf(node, nullptr).intersection(view);
            if (!reach.empty()) boxes.push_back(reach);
            if (!reach.empty()) controls.push_back(box);
            if (!reach.empty() && !list && cover.frame.contains(box.center())) feet.push_back(box);
            return;
        }
        // A picture in the frame (an item's cell, an icon, a prize's frame, a text's pill) is read as the
        // window's content as its texts are; one as large as half the frame is a backdrop that the content
        // lies on, and a pane larger than a piece of it (a well, a card) holds what is read.
        const auto* picture = dynamic_cast<const Sprite*>(&node);
        const auto* pane = dynamic_cast<const Panel*>(&node);
        if ((everyText || everyRow) &&
            ((picture && !picture->getPictureName().empty()) ||
             (pane && pane->hasPicture() && isPieceSized(box))) &&
            node.shownOpacity() > 0 && !isFrameBackdrop(box, cover) && cover.frame.contains(box.center())) {
            const Rect shown = box.intersection(view);
            if (!shown.empty()) boxes.push_back(shown);
        }
        if (pane && pane->hasPicture() && isPieceSized(box) && !list && cover.frame.contains(box.center()) &&
            holdsText(node))
            feet.push_back(box);
        // In a pane (a well, a card) a notice reads as the pane's own caption or heading, and across its edge
        // as laid out with the panes it spans: it stands on the frame's ground or out of the frame. In the
        // frame's inner backdrop, which holds all of its content, it keeps out of the top band alone.
        const bool isFramesPane = pane && pane->hasPicture() && !isPieceSized(box) && !list &&
                                  box != cover.frame && !isBackdropSized(box) &&
                                  cover.frame.contains(box.center());
        if (isFramesPane) panes.push_back(box);
        if ((everyText || everyRow) && isFramesPane) {
            const Rect shown = box.intersection(screen());
            if (!isInnerBackdrop(box, cover)) {
                if (!shown.empty()) boxes.push_back(grown(shown, kEdgeBand));
            } else if (!shown.empty()) {
                addBorder(boxes, shown);
                boxes.push_back({{shown.left(), shown.top() - kTitleBand}, {shown.size.width, kTitleBand}});
            }
        }
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !trim(label->getString()).empty()) {
            const Rect shown = box.intersection(view);
            if (!shown.empty()) boxes.push_back(shown);
            if (!shown.empty() && everyText && cover.frame.intersects(shown)) texts.push_back(shown);
        }
        const std::optional<Rect> within =
            node.isClippingEnabled() ? std::optional(box.intersection(view)) : list;
        // Over a list's row, empty or not, a notice reads as one more row.
        if (const auto* scroll = dynamic_cast<const ScrollView*>(&node); scroll && everyRow) {
            for (const Ref<Node>& row : scroll->getInnerContainer().getChildren()) {
                const Rect shown = row->getWorldBox().intersection(*within);
                if (row->isVisible() && !shown.empty() && shown.size.width >= within->size.width / 2)
                    boxes.push_back(shown);
            }
        }
        // Over a list's empty rows, a notice would read as one more row.
        if (everyText && within != list && box.size.width * box.size.height < frameArea * kListShare &&
            !within->empty())
            boxes.push_back(*within);
        for (const Ref<Node>& child : node.getChildren()) self(self, *child, within);
    };
    forEachOver(*cover.shade, [&](const Node& node) { visit(visit, node, std::nullopt); });
    // A row's band takes the width of the smallest pane that holds it, or of the frame: beside that pane a
    // notice stands apart from the row.
    const auto addBand = [&](const Rect& part) {
        Rect across = cover.frame;
        for (const Rect& pane : panes) {
            if (pane.contains(part.center()) &&
                pane.size.width * pane.size.height < across.size.width * across.size.height)
                across = pane;
        }
        boxes.push_back({{across.origin.x, part.origin.y}, {across.size.width, part.size.height}});
    };
    // A notice beside a row of tabs or buttons would read as one more, as beside a row of texts (the names
    // under a result's prizes) where it keeps clear of every text.
    const auto addRows = [&](const std::vector<Rect>& parts) {
        for (const Rect& one : parts) {
            if (isInRow(one, parts)) addBand(one);
        }
    };
    addRows(controls);
    addRows(texts);
    // So would one level with its foot row, be it one button or a countdown's pill: as one more of the
    // dialog's lines.
    const auto lowest = std::ranges::min_element(feet, {}, [](const Rect& foot) { return foot.bottom(); });
    if (lowest != feet.end()) addBand(*lowest);
}

}  // namespace

namespace HudLaneScene {

Rect screen() {
    return {{}, Director::getInstance().getVisibleSize()};
}

std::optional<Cover> frontCover() {
    // Over the in-game layer, or in it; the world beneath draws its ground as a pane of its own.
    const Node* root = MainView::getInstance();
    const Node* layer = UIRootView::getInstance();
    if (!root || !layer) return std::nullopt;
    const Node* shade = nullptr;
    const std::vector<Ref<Node>> views = root->getChildren();
    for (auto each = views.rbegin(); each != views.rend() && !shade; ++each) {
        if ((*each)->isVisible()) shade = lastShade(**each, kLayoutDepth);
        if (!shade && (*each)->isVisible() && isShade(**each, screenArea())) shade = each->get();
        if (each->get() == layer) break;
    }
    return coverOver(shade);
}

std::vector<Cover> coversBeneath(const Cover& front) {
    std::vector<Cover> beneath;
    const Node* root = MainView::getInstance();
    const Node* layer = UIRootView::getInstance();
    if (!root || !layer) return beneath;
    std::vector<const Node*> shades;
    bool inGame = false;
    for (const Ref<Node>& view : root->getChildren()) {
        inGame |= view.get() == layer;
        if (!inGame || !view->isVisible()) continue;
        if (isShade(*view, screenArea())) shades.push_back(view.get());
        allShades(*view, kLayoutDepth, shades);
    }
    for (const Node* shade : shades) {
        if (shade == front.shade || !isDrawnAfter(*front.shade, *shade)) continue;
        if (std::optional<Cover> cover = coverOver(shade); cover && !cover->frame.empty())
            beneath.push_back(*cover);
    }
    return beneath;
}

void addTitleBar(std::vector<Rect>& boxes, const Cover& cover) {
    if (cover.frame.empty()) return;
    const float top = std::max(cover.frame.top(), cover.whole.top());
    boxes.push_back({{cover.whole.left(), cover.frame.top() - kTitleBand},
                     {cover.whole.size.width, top - cover.frame.top() + kTitleBand}});
}

std::optional<Cover> coverOver(const Node* shade) {
    if (!shade || !shade->getParent() || !shade->isVisible()) return std::nullopt;
    const Node* frame = nullptr;
    forEachOver(*shade, [&](const Node& node) { findFrame(node, kLayoutDepth, frame); });
    if (!frame) return Cover{shade, {}, {}};
    Rect whole = frame->getWorldBox();
    forEachOver(*shade, [&](const Node& node) { addShown(node, kLayoutDepth, whole); });
    return Cover{shade, frame->getWorldBox(), whole.intersection(screen())};
}

bool isDrawnAfter(const Node& node, const Node& other) {
    if (node.isDescendantOf(other)) return true;
    if (other.isDescendantOf(node)) return false;
    // The two children of the nearest common holder that lead to each.
    const Node* mine = &node;
    while (mine->getParent() && !other.isDescendantOf(*mine->getParent())) mine = mine->getParent();
    const Node* holder = mine->getParent();
    if (!holder) return false;
    const Node* theirs = &other;
    while (theirs->getParent() != holder) theirs = theirs->getParent();
    for (const Ref<Node>& child : holder->getChildren()) {
        if (child.get() == theirs) return true;
        if (child.get() == mine) return false;
    }
    return false;
}

void addCover(std::vector<Rect>& boxes, const Cover& cover, FrameClearance clearance, bool asks) {
    if (cover.frame.empty()) return;
    if (clearance == FrameClearance::Whole || clearance == FrameClearance::Apart) {
        // With the room about its edges that the other clearances keep, so that what stands beside the frame
        // is not pushed off it again by them.
        boxes.push_back(cover.frame);
        addEdges(boxes, cover);
        forEachOver(*cover.shade, [&](const Node& node) { addOutside(node, cover.frame, boxes); });
        addBesideTop(boxes, cover, asks);
        return;
    }
    if (clearance != FrameClearance::TitleAndEdges) {
        addControls(boxes, cover, clearance == FrameClearance::Texts, clearance == FrameClearance::Rows);
        addBesideTop(boxes, cover, asks);
    }
    addTitleBar(boxes, cover);
    addEdges(boxes, cover);
}

/// Adds to `boxes` the room beside what the window over `cover` shows over its frame's top edge: level with
/// a piece there and near it, a notice reads as one more of them; and the room about its money bar, above
/// and below it too.
void addBesideTop(std::vector<Rect>& boxes, const Cover& cover, bool asks) {
    std::vector<Rect> outside;
    forEachOver(*cover.shade, [&](const Node& node) {
        addOutside(node, cover.frame, outside, false);
        addBesideMoneyBar(node, boxes, asks);
    });
    for (const Rect& box : outside) {
        if (box.top() <= cover.frame.top()) continue;
        const float beside = WindowParts::kApartFromMoneyBar;
        boxes.push_back(
            {{box.left() - beside, box.bottom()}, {box.size.width + 2 * beside, box.size.height}});
    }
}

void addTabRows(std::vector<Rect>& boxes, const Cover& cover) {
    if (cover.frame.empty()) return;
    std::vector<Rect> controls;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        // What a list clips is its rows, not a row of tabs.
        if (!node.isVisible() || node.isClippingEnabled()) return;
        const Rect box = node.getWorldBox();
        if (node.isTouchEnabled() && !isBackdropSized(box) && !isFrameBackdrop(box, cover)) {
            controls.push_back(box);
            return;
        }
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    forEachOver(*cover.shade, [&](const Node& node) { visit(visit, node); });
    for (const Rect& one : controls) {
        if (isInRow(one, controls))
            boxes.push_back(
                {{cover.frame.origin.x, one.origin.y}, {cover.frame.size.width, one.size.height}});
    }
}

void addTextsAndControls(std::vector<Rect>& boxes, const Cover& cover) {
    Collector collector(nullptr, false, false);
    forEachOver(*cover.shade, [&](const Node& node) { collector.addHud(node, screen()); });
    // Not the catchers that take the touches over its frame or a list's view.
    for (size_t each = 0; each < collector.boxes.size(); ++each) {
        const Node& owner = *collector.owners[each];
        if (dynamic_cast<const Label*>(&owner) || isControl(owner)) boxes.push_back(collector.boxes[each]);
    }
}

void addDrawnOutside(std::vector<Rect>& boxes, const Cover& cover) {
    if (cover.frame.empty()) return;
    forEachOver(*cover.shade, [&](const Node& node) { addOutside(node, cover.frame, boxes, false); });
}

std::vector<Cover> standingCovers() {
    std::optional<Cover> front = frontCover();
    if (!front) return {};
    std::vector<Cover> standing = coversBeneath(*front);
    if (!front->frame.empty()) standing.push_back(*front);
    return standing;
}

void addEdges(std::vector<Rect>& boxes, const Cover& cover) {
    const Rect& frame = cover.frame;
    if (frame.empty()) return;
    boxes.push_back({{frame.left() - kEdgeBand, frame.bottom()}, {2 * kEdgeBand, frame.size.height}});
    boxes.push_back({{frame.right() - kEdgeBand, frame.bottom()}, {2 * kEdgeBand, frame.size.height}});
    boxes.push_back({{frame.left(), frame.bottom() - kEdgeBand}, {frame.size.width, 2 * kEdgeBand}});
}

void Collector::addHud(const Node& node, Rect within) {
    addHud(node, within, node.nodeToWorld());
}

void Collector::addHud(const Node& node, Rect within, const Affine& toWorld) {
    if (std::ranges::find(left_, &node) != left_.end()) {
        gaps.push_back({boxes.size(), &node, within});
        return;
    }
    // What is fading in already takes its room.
    if (!node.isVisible() || &node == skipped_) return;
    if (node.shownOpacity() == 0 && node.getNumberOfRunningActions() == 0) return;
    const Rect box = toWorld.apply(Rect{{}, node.getContentSize()}).intersection(within);
    if (node.isClippingEnabled()) within = box;
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool reads = label && !trim(label->getString()).empty();
    // A touch catcher over the whole screen is no button.
    const bool taps = node.isTouchEnabled() && !isBackdropSized(box);
    // So does what plays where a button is about to come.
    const auto* effect = dynamic_cast<const Effect*>(&node);
    const Rect drawn = effect && effect->picture() ? shownBox(node).intersection(within) : Rect{};
    // A control's glow is as much in the way as the control.
    if (taps && isControl(node) && !box.empty()) {
        add(HudLanes::withGlows(node, box).intersection(within), &node);
    } else if ((reads || taps) && !box.empty()) {
        add(box, &node);
    }
    if (!drawn.empty() && !isBackdropSized(drawn)) add(drawn, &node);
    // What a node holds in a content node of its own stands within that.
    for (const Ref<Node>& child : node.getChildren()) {
        addHud(*child, within,
               child->getParent() == &node ? toWorld * child->nodeToParent() : child->nodeToWorld());
    }
}

void Collector::addWorld(const Node& node, bool underPlayer, bool underNpc, bool underPerson) {
    if (!node.isVisible() || node.shownOpacity() == 0) return;
    underPlayer |= node.getName() == "mainPlayer";
    // A figure of the world bears its unit's kind as its tag.
    if (node.getName().starts_with("unit_")) {
        underNpc = node.getTag() == static_cast<int64_t>(UnitKind::Npc);
        underPerson = underNpc || node.getTag() == static_cast<int64_t>(UnitKind::Player);
    }
    // A task's mark over an NPC is read with the name: it says whom a task sends the player to.
    const auto* mark = node.getName() == "taskMark" ? dynamic_cast<const Sprite*>(&node) : nullptr;
    const bool isName =
        ((node.getName() == "unitName" || node.getName() == "unitTitle") &&
         dynamic_cast<const Label*>(&node) && !trim(static_cast<const Label&>(node).getString()).empty()) ||
        (mark && !mark->getPictureName().empty());
    if ((isName && (withNames_ || underPlayer || (underPerson && (withNpcNames_ || !underNpc)))) ||
        (node.getName() == "figure" && (underPlayer || (underNpc && withFigures_)))) {
        const Rect box = node.getWorldBox().intersection(screen());
        if (!box.empty()) add(box, nullptr);
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) addWorld(*child, underPlayer, underNpc, underPerson);
}

HudLanes::SteadyScene::Reading* steadyReading() {
    return current;
}

}  // namespace HudLaneScene

using Reading = HudLanes::SteadyScene::Reading;

bool Reading::serves(const Node* skipped) const {
    return !skipped || std::ranges::any_of(moving, [&](const Node* node) {
        return skipped == node || skipped->isDescendantOf(*node);
    });
}

const std::optional<Cover>& Reading::frontCoverNow() {
    if (!cover) cover = HudLaneScene::frontCover();
    return *cover;
}

void Reading::addHud(Collector& collector, const Node& root) {
    if (!hud) {
        hud.emplace(nullptr, false, false);
        hud->leaveOut(moving);
        hud->addHud(root, screen());
    }
    size_t from = 0;
    const auto copyUpTo = [&](size_t to) {
        collector.boxes.insert(collector.boxes.end(), hud->boxes.begin() + static_cast<ptrdiff_t>(from),
                               hud->boxes.begin() + static_cast<ptrdiff_t>(to));
        collector.owners.insert(collector.owners.end(), hud->owners.begin() + static_cast<ptrdiff_t>(from),
                                hud->owners.begin() + static_cast<ptrdiff_t>(to));
        from = to;
    };
    for (const Collector::Gap& gap : hud->gaps) {
        copyUpTo(gap.at);
        collector.addHud(*gap.node, gap.within);
    }
    copyUpTo(hud->boxes.size());
}

void Reading::addWorld(Collector& collector, const Node& gameView, bool withNames, bool withFigures,
                       bool withNpcNames) {
    std::optional<std::vector<Rect>>& boxes =
        world[(withNames ? 4 : 0) + (withFigures ? 2 : 0) + (withNpcNames ? 1 : 0)];
    if (!boxes) {
        Collector reader(nullptr, withNames, withFigures, withNpcNames);
        reader.addWorld(gameView, false);
        boxes = std::move(reader.boxes);
    }
    collector.boxes.insert(collector.boxes.end(), boxes->begin(), boxes->end());
    collector.owners.resize(collector.boxes.size(), nullptr);
}

namespace HudLanes {

SteadyScene::SteadyScene(std::vector<const Node*> moving)
    : reading_(std::make_unique<Reading>(Reading{std::move(moving), {}, {}, {}})), outer_(current) {
    current = reading_.get();
}

SteadyScene::~SteadyScene() {
    current = outer_;
}

}  // namespace HudLanes
