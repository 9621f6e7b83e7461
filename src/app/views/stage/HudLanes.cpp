#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "app/views/stage/HudLanesScene.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr double kRecheckSeconds = 0.5;
/// How far a lane shrinks what it holds where the screen has no room for it whole, and by what steps.
constexpr float kLeastShare = 0.6F;
constexpr float kShrinkStep = 0.1F;
/// No text of a lane's tenant reads smaller than this, in points.
constexpr float kLeastLetters = 12;
/// How far from the player's figure a tenant that stands by him may stand, in points.
constexpr float kByThePlayer = 120;

using HudLanes::grown;
using HudLanes::kMargin;
using HudLanes::shownBox;
using HudLaneScene::collectAll;
using HudLaneScene::Cover;
using HudLaneScene::FrameClearance;
using HudLaneScene::frontCover;
using HudLaneScene::Opening;
using HudLaneScene::openings;
using HudLaneScene::screen;

/// What stands in a lane: the room that it holds there, its scale when whole, its other shapes, and the
/// shade of the window that stood in front when it was shown, which it belongs to.
struct Tenant {
    Weak<Node> node;
    Rect room;
    float scale;
    HudLanes::Forms forms;
    Weak<const Node> window;
    HudLanes::Near near;
    /// Pushed by a window that opened over it, it found no room clear of the HUD beside that window.
    bool overHud = false;
};

std::vector<Tenant>& tenants() {
    static std::vector<Tenant> list;
    return list;
}

/// Whether `node` is seen: in the scene and shown, with everything above it.
bool isShown(const Node& node) {
    if (!node.isRunning()) return false;
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible()) return false;
    }
    return true;
}

/// The lanes' tenants that are still seen; the others give their room back.
std::vector<std::pair<Ref<Node>, Tenant*>> shownTenants() {
    std::erase_if(tenants(), [](const Tenant& tenant) { return !tenant.node.lock(); });
    std::vector<std::pair<Ref<Node>, Tenant*>> shown;
    for (Tenant& tenant : tenants()) {
        Ref<Node> node = tenant.node.lock();
        if (isShown(*node) && !shownBox(*node).empty()) shown.emplace_back(std::move(node), &tenant);
    }
    return shown;
}

/// The overlays that hold their places while they show, as `holdPlace` gives them.
std::vector<Weak<Node>>& held() {
    static std::vector<Weak<Node>> list;
    return list;
}

/// Whether the openings but those of `overlay` itself (its own lane, or the view that holds it) differ from
/// `seen`, which takes them where they do.
bool openingsChanged(const Node& overlay, std::vector<Opening>& seen) {
    const auto isOwn = [&](const Opening& each) {
        for (const Node* own = &overlay; own; own = own->getParent()) {
            if (own == each.node) return true;
        }
        return false;
    };
    const std::vector<Opening>& now = openings();
    size_t matched = 0;
    const bool same = std::ranges::all_of(now, [&](const Opening& each) {
        return isOwn(each) || (matched < seen.size() && seen[matched++] == each);
    });
    if (same && matched == seen.size()) return false;
    seen.clear();
    std::ranges::copy_if(now, std::back_inserter(seen), [&](const Opening& each) { return !isOwn(each); });
    return true;
}

Tenant* tenantOf(const Node& node) {
    const auto found =
        std::ranges::find_if(tenants(), [&](const Tenant& each) { return each.node.is(node); });
    return found == tenants().end() ? nullptr : &*found;
}

/// Whether `box` meets what `skipped` keeps clear of, over a window as `clearance` says. A floating text may
/// pass over the NPCs' figures on its way where the screen has no other room, so they never crowd it.
bool crowds(const Rect& box, const Node* skipped, FrameClearance clearance) {
    const bool inLane = skipped && tenantOf(*skipped);
    const bool floats = skipped && skipped->getParent() && skipped->getParent() == UIRootView::getTipsView();
    return std::ranges::any_of(collectAll(skipped, !inLane, !inLane && !floats, clearance).boxes,
                               [&](const Rect& kept) { return kept.intersects(box); });
}

/// The HUD's shown buttons and texts that the windows which dim the world leave in sight beside their
/// frames, without what lies under `skipped`: dimmed, they still read.
std::vector<Rect> hudInSight(const Node& skipped) {
    const Node* hud = UIRootView::getMainUIView();
    if (!hud) return {};
    HudLaneScene::Collector collector(&skipped, false, false);
    collector.addHud(*hud, screen());
    return HudLanes::inSight(std::move(collector.boxes));
}

bool meetsAny(const std::vector<Rect>& boxes, const Rect& box) {
    return std::ranges::any_of(boxes, [&](const Rect& each) { return each.intersects(box); });
}

/// Whether a lane's tenant that a window pushed, which stood clear of the HUD beside it, has come over it:
/// what dims the world takes the HUD out of what it is crowded by.
bool cameOverHud(const Tenant* tenant, bool own, const Node& node) {
    return tenant && !own && !tenant->overHud && frontCover() && meetsAny(hudInSight(node), tenant->room);
}

/// As `placeClear`; over the window in front, clear of its texts and buttons where `own`, else of its frame.
Rect placeClearOver(Node& overlay, const std::vector<Rect>& also, const HudLanes::Forms& forms, bool own);

/// As `placeClearOver`, all along a way by `travel`, with the room of those that follow it in `column` kept
/// free under it too where the screen has that room; null where no room is found.
std::optional<Rect> findClearOver(Node& overlay, const std::vector<Rect>& also, const HudLanes::Forms& forms,
                                  bool own, Vec2 travel, const HudLanes::Column& column = {},
                                  HudLanes::Over over = HudLanes::Over::Screen);

/// As `placeInLane`, for a tenant that belongs to the window over `window`, a shade, if any.
Rect placeLane(Node& overlay, const HudLanes::Forms& given, const Node* window, HudLanes::Near near);

/// Whether the window over `shade` is the one in front now.
bool isInFront(const Node* shade) {
    if (!shade) return false;
    const std::optional<Cover> now = frontCover();
    return now && now->shade == shade;
}

/// The smallest share of its scale now at which every text of `overlay` still reads.
float leastShare(const Node& overlay) {
    float least = kLeastShare;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const Label*>(&node);
            label && !trim(label->getString()).empty()) {
            const Affine toWorld = node.nodeToWorld();
            const Vec2 up = toWorld.apply(Vec2{0, 1}) - toWorld.apply(Vec2{0, 0});
            const float letters = label->getFontSize() * std::hypot(up.x, up.y);
            if (letters > 0) least = std::max(least, kLeastLetters / letters);
        }
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    visit(visit, overlay);
    return least;
}

/// The shares of its scale that a lane tries a tenant at, from whole down by steps and then to `least`
/// itself, which a step may pass over; whole alone where even that is below `least`.
std::vector<float> shares(float least) {
    constexpr float kRounding = 1e-3F;
    std::vector<float> tried{1};
    for (int step = 1; 1 - step * kShrinkStep > least + kRounding; ++step)
        tried.push_back(1 - step * kShrinkStep);
    if (least < 1 - kRounding) tried.push_back(least);
    return tried;
}

/// Lays `overlay` out in its form `form`, where it has others.
void reshape(Node& overlay, const HudLanes::Forms& forms, int form) {
    if (forms.count > 1) forms.reshape(overlay, form);
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.intersection(grown(inner, -kMargin)) == grown(inner, -kMargin);
}

/// The bands along the screen's edges that a floating hint of `size` keeps out of, where it is narrower than
/// the screen: against an edge its round end reads as cut. The places tried stay where they were.
std::vector<Rect> screenEdges(Size size) {
    const Rect whole = screen();
    const float in = HudLanes::kFromScreenEdge;
    if (size.width >= whole.size.width - 2 * in || size.height >= whole.size.height - 2 * in) return {};
    return {Rect{whole.origin, {in, whole.size.height}},
            Rect{{whole.right() - in, whole.bottom()}, {in, whole.size.height}},
            Rect{whole.origin, {whole.size.width, in}},
            Rect{{whole.left(), whole.top() - in}, {whole.size.width, in}}};
}

/// Adds to `boxes` what of `outer` lies out of `hole`, in up to four bands: below it, above it, and beside
/// it.
void addAround(std::vector<Rect>& boxes, const Rect& outer, const Rect& hole) {
    const Rect inner = outer.intersection(hole);
    if (inner.empty()) {
        boxes.push_back(outer);
        return;
    }
    const auto add = [&](const Rect& band) {
        if (!band.empty()) boxes.push_back(band);
    };
    add({outer.origin, {outer.size.width, inner.bottom() - outer.bottom()}});
    add({{outer.left(), inner.top()}, {outer.size.width, outer.top() - inner.top()}});
    add({{outer.left(), inner.bottom()}, {inner.left() - outer.left(), inner.size.height}});
    add({{inner.right(), inner.bottom()}, {outer.right() - inner.right(), inner.size.height}});
}

void addScreenEdges(std::vector<Rect>& taken, Size size) {
    const std::vector<Rect> edges = screenEdges(size);
    taken.insert(taken.end(), edges.begin(), edges.end());
}

/// Moves `overlay` on the screen by `shift`.
void moveBy(Node& overlay, const Rect& now, Vec2 shift) {
    if (const Node* parent = overlay.getParent()) {
        const Vec2 from = parent->convertToNodeSpace(now.center());
        const Vec2 to = parent->convertToNodeSpace(now.center() + shift);
        overlay.setPosition(overlay.getPosition() + (to - from));
    }
}

}  // namespace

namespace HudLaneScene {

const std::vector<Opening>& openings() {
    static std::vector<Opening> now;
    static int64_t readAt = -1;
    const int64_t step = Runtime::current().stepCount();
    if (step == readAt) return now;
    readAt = step;
    readOpenings(now);
    return now;
}

void readOpenings(std::vector<Opening>& now) {
    now.clear();
    const auto see = [&now](const Node& holder) {
        for (const Ref<Node>& child : holder.getChildren())
            now.push_back({child.get(), child->isVisible(), {}});
    };
    if (const Node* root = MainView::getInstance()) see(*root);
    if (const Node* layer = UIRootView::getInstance()) {
        const Node* hud = UIRootView::getMainUIView();
        const Node* tips = UIRootView::getTipsView();
        for (const Ref<Node>& holder : layer->getChildren()) {
            if (holder.get() != hud && holder.get() != tips) see(*holder);
        }
    }
    for (const Tenant& tenant : tenants()) {
        const Ref<Node> node = tenant.node.lock();
        if (node && isShown(*node) && !shownBox(*node).empty())
            now.push_back({node.get(), true, tenant.room});
    }
}

Collector collectAll(const Node* skipped, bool withNames, bool withFigures, FrameClearance clearance,
                     bool withNpcNames) {
    Collector collector(skipped, withNames, withFigures, withNpcNames);
    const Node* hud = UIRootView::getMainUIView();
    const Node* scene = Director::getInstance().getRunningScene();
    if (!hud || !scene) return collector;
    HudLanes::SteadyScene::Reading* steady = steadyReading();
    if (steady && !steady->serves(skipped)) steady = nullptr;
    std::optional<Cover> cover = !skipped ? std::nullopt : steady ? steady->frontCoverNow() : frontCover();
    // A window's own parts keep to its own rules.
    if (cover &&
        (!isDrawnAfter(*skipped, *cover->shade) || skipped->isDescendantOf(*cover->shade->getParent())))
        cover.reset();
    if (cover) {
        const bool asks = WindowParts::asksForTap(*skipped);
        addCover(collector.boxes, *cover, clearance, asks);
        // The windows it opened over still read as what is open: their title bars and money bars stay in
        // sight where the screen has room, nothing stands across their edges, half in and half out, nor in
        // the band of their rows of tabs, where it reads as one more.
        // What keeps clear of every text of the front window keeps off those beneath too, out of its own
        // frame, where it has room: over one, dimmed, it would read as laid on what that one shows.
        if (clearance != FrameClearance::TitleAndEdges) {
            for (const Cover& beneath : HudLaneScene::coversBeneath(*cover)) {
                HudLaneScene::addTitleBar(collector.boxes, beneath);
                HudLaneScene::addEdges(collector.boxes, beneath);
                HudLaneScene::addBesideTop(collector.boxes, beneath, asks);
                HudLaneScene::addTabRows(collector.boxes, beneath);
                if (clearance == FrameClearance::Texts)
                    addAround(collector.boxes, beneath.frame, cover->frame);
                if (clearance == FrameClearance::Apart)
                    HudLaneScene::addTextsAndControls(collector.boxes, beneath);
            }
            // Nor does it stand over the HUD beside the frame, dimmed as it is, where it has room: touching
            // a panel's tabs or buttons, it reads as one more of them.
            for (const Rect& box : hudInSight(*skipped)) {
                if (!cover->frame.contains(box.center())) collector.boxes.push_back(box);
            }
        }
        collector.owners.resize(collector.boxes.size(), nullptr);
    } else if (steady) {
        steady->addHud(collector, *hud);
        if (const Node* world = scene->seek("GameView"))
            steady->addWorld(collector, *world, withNames, withFigures, withNpcNames);
    } else {
        collector.addHud(*hud, screen());
        if (const Node* world = scene->seek("GameView")) collector.addWorld(*world, false);
    }
    for (const auto& [node, tenant] : shownTenants()) {
        if (cover && !isDrawnAfter(*node, *cover->shade)) continue;
        if (!skipped ||
            (node.get() != skipped && !node->isDescendantOf(*skipped) && !skipped->isDescendantOf(*node)))
            collector.add(tenant->room, nullptr);
    }
    std::erase_if(held(), [](const Weak<Node>& each) { return !each.lock(); });
    for (const Weak<Node>& each : held()) {
        const Ref<Node> node = each.lock();
        // What is fading in already takes its room.
        if (!isShown(*node) || (node->shownOpacity() == 0 && node->getNumberOfRunningActions() == 0))
            continue;
        if (cover && !isDrawnAfter(*node, *cover->shade)) continue;
        if (skipped &&
            (node.get() == skipped || node->isDescendantOf(*skipped) || skipped->isDescendantOf(*node)))
            continue;
        // Its owner is none: no bubble folds it away as it folds a button.
        if (const Rect box = shownBox(*node).intersection(screen()); !box.empty())
            collector.add(box, nullptr);
    }
    return collector;
}

}  // namespace HudLaneScene

namespace HudLanes {

Rect grown(const Rect& box, float by) {
    return {{box.origin.x - by, box.origin.y - by}, {box.size.width + 2 * by, box.size.height + 2 * by}};
}

Rect reachOf(const Node& target, const Node* skipped) {
    Rect reach = target.getWorldBox();
    const auto add = [&](const auto& self, const Node& node) -> void {
        if (!node.isVisible() || &node == skipped) return;
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !trim(label->getString()).empty()) reach = reach.united(node.getWorldBox());
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    for (const Ref<Node>& child : target.getChildren()) add(add, *child);
    return reach;
}

bool isCrowded(const Rect& box, const Node* skipped) {
    return crowds(box, skipped, FrameClearance::Whole);
}

void keepClear(Node& overlay, Vec2 travel) {
    // A notice shown over the window in front belongs to it and keeps clear of its buttons only; one that
    // a window opens over keeps clear of that window's frame. A lane's tenant belongs to the window that
    // stood in front when it was shown.
    const std::optional<Cover> cover = frontCover();
    const auto ownsCover = [placedOver = cover ? cover->shade : nullptr](const Node& node) {
        if (const Tenant* tenant = tenantOf(node)) return isInFront(tenant->window.lock().get());
        return isInFront(placedOver);
    };
    const auto moveOn = [travel](Node& node, const Tenant* tenant, bool own) {
        if (tenant) {
            placeLane(node, {}, tenant->window.lock().get(), tenant->near);
            return;
        }
        // Floating texts keep clear of each other as they step aside too.
        std::vector<Rect> others;
        const Node* holder = node.getParent();
        if (holder && holder == UIRootView::getTipsView()) {
            for (const Ref<Node>& child : holder->getChildren()) {
                if (child.get() != &node && child->isRunning()) others.push_back(shownBox(*child));
            }
        }
        if (travel == Vec2{} || !findClearOver(node, others, {}, own, travel))
            placeClearOver(node, others, {}, own);
    };
    const auto clearance = [](bool own) { return own ? FrameClearance::Controls : FrameClearance::Whole; };
    overlay.every(kRecheckSeconds,
                  unowned([shown = Weak<Node>(overlay), moveOn, ownsCover, clearance](double) {
                      const Ref<Node> node = shown.lock();
                      if (!node || !node->isVisible()) return;
                      const Rect box = shownBox(*node);
                      const Tenant* tenant = tenantOf(*node);
                      const bool own = ownsCover(*node);
                      // Grown out of its room, or crowded in it, or come over the HUD beside a window.
                      if ((tenant && !holds(tenant->room, box)) || crowds(box, node.get(), clearance(own)) ||
                          cameOverHud(tenant, own, *node))
                          moveOn(*node, tenant, own);
                  }));
    // What opens over it takes its room at once, so it steps aside in the step that opened it. Its own
    // entrance and moves are no cause, and a lane's tenant is measured by its room, as it may still be
    // swelling in.
    std::vector<Opening> seen;
    openingsChanged(overlay, seen);
    overlay.everyFrame(unowned(
        [shown = Weak<Node>(overlay), moveOn, ownsCover, clearance, seen = std::move(seen)](double) mutable {
            const Ref<Node> node = shown.lock();
            if (!node || !openingsChanged(*node, seen) || !node->isVisible()) return;
            const Tenant* tenant = tenantOf(*node);
            const bool own = ownsCover(*node);
            if (crowds(tenant ? tenant->room : shownBox(*node), node.get(), clearance(own)) ||
                cameOverHud(tenant, own, *node))
                moveOn(*node, tenant, own);
        }));
}

Rect placeClear(Node& overlay, const std::vector<Rect>& also, const Forms& forms) {
    return placeClearOver(overlay, also, forms, true);
}

std::optional<Rect> placeClearAlong(Node& overlay, Vec2 travel, const std::vector<Rect>& also,
                                    const Forms& forms, const Column& column, Over over) {
    return findClearOver(overlay, also, forms, true, travel, column, over);
}

}  // namespace HudLanes

namespace {

std::optional<Rect> findClearOver(Node& overlay, const std::vector<Rect>& also, const HudLanes::Forms& forms,
                                  bool own, Vec2 travel, const HudLanes::Column& column,
                                  HudLanes::Over over) {
    const Rect start = shownBox(overlay);
    // It ends its way on the screen, or over the frame; what it keeps clear of reaches back along its way.
    Rect bounds = screen();
    if (over == HudLanes::Over::Frame) {
        const std::optional<Cover> cover = frontCover();
        if (!own || !cover || cover->frame.empty()) return std::nullopt;
        bounds = bounds.intersection(cover->frame);
    }
    bounds.origin = bounds.origin + Vec2{std::max(0.0F, -travel.x), std::max(0.0F, -travel.y)};
    bounds.size = {bounds.size.width - std::abs(travel.x), bounds.size.height - std::abs(travel.y)};
    const auto swept = [travel](const Rect& box) { return box.united({box.origin - travel, box.size}); };
    // Clear of the NPCs' figures where the screen has that room, else over them rather than over the HUD;
    // over a window, clear of its frame where there is room, else of its title and edges. What belongs to
    // the window stands over it clear of every text and list it shows where there is room, so that it reads
    // as news and not as a heading or a row there, else beside it clear of what the windows beneath show
    // (dimmed, over one of their texts it reads as laid on it), else beside it, else clear of its pictures,
    // its panes and the rows of its lists (on its own ground below a list's last row), else clear of what a
    // player taps or reads in its lists.
    std::vector<std::pair<bool, FrameClearance>> tiers;
    if (own) tiers.emplace_back(true, FrameClearance::Texts);
    if (own) tiers.emplace_back(true, FrameClearance::Apart);
    tiers.emplace_back(true, FrameClearance::Whole);
    if (own) tiers.emplace_back(true, FrameClearance::Rows);
    if (own) tiers.emplace_back(true, FrameClearance::Controls);
    tiers.emplace_back(false, FrameClearance::TitleAndEdges);
    // What moves passes over none of what the first keeps clear of: where it has no such room for its way,
    // it had better stand.
    if (travel != Vec2{} || over == HudLanes::Over::Frame) tiers.resize(1);
    // Room for what will follow is worth no standing over the figures, nor over a window's empty rows or
    // labels, where a column would read as the window's own lines: without it, it finds room clear of them.
    if (column.following > 0) {
        std::erase_if(
            tiers, [](const auto& tier) { return !tier.first || tier.second == FrameClearance::Controls; });
    }
    for (const auto& [strict, clearance] : tiers) {
        std::vector<Rect> taken = collectAll(&overlay, true, strict, clearance).boxes;
        if (overlay.getParent() && overlay.getParent() == UIRootView::getTipsView())
            addScreenEdges(taken, start.size);
        if (travel != Vec2{}) std::ranges::transform(taken, taken.begin(), swept);
        taken.insert(taken.end(), also.begin(), also.end());
        for (int form = 0; form < forms.count; ++form) {
            reshape(overlay, forms, form);
            const Rect now = shownBox(overlay);
            const auto following = static_cast<float>(column.following);
            const float below = column.across ? 0 : following * (now.size.height + column.gap);
            const float beside = column.across ? following * (now.size.width + column.gap) : 0;
            const Size size{now.size.width + beside, now.size.height + below};
            // A column hangs from where the first would stand; a row stands centred there.
            const Vec2 preferred = start.center() - Vec2{0, below / 2};
            if (const std::optional<Rect> room = HudLanes::findRoom(size, preferred, taken, bounds)) {
                // At the top left of its room, with what follows it below or to its right.
                const Vec2 shift{room->left() - now.left(), room->top() - now.top()};
                moveBy(overlay, now, shift);
                return Rect{now.origin + shift, now.size};
            }
        }
    }
    reshape(overlay, forms, 0);
    return std::nullopt;
}

Rect placeClearOver(Node& overlay, const std::vector<Rect>& also, const HudLanes::Forms& forms, bool own) {
    if (const std::optional<Rect> room = findClearOver(overlay, also, forms, own, {})) return *room;
    return shownBox(overlay);
}

Rect placeLane(Node& overlay, const HudLanes::Forms& given, const Node* window, HudLanes::Near near) {
    const Tenant* known = tenantOf(overlay);
    const HudLanes::Forms forms = given.count > 1 || !known ? given : known->forms;
    const float whole = known ? known->scale : overlay.getScaleX();
    overlay.setScale(whole);
    reshape(overlay, forms, 0);
    const Vec2 preferred = shownBox(overlay).center();
    const float least = leastShare(overlay);
    // Over the window that it belongs to, it keeps clear of what a player taps or reads there; a window
    // that opened over it later pushes it off its frame where there is room, and the notice still keeps
    // clear of what its own window shows beneath, dimmed as it is.
    const bool inFront = isInFront(window);
    const FrameClearance first = inFront ? FrameClearance::Controls : FrameClearance::Whole;
    // Clear of the NPCs' figures and the monsters' names; else of the figures alone, as a monster's name
    // moves on and an NPC is walked up to; else of neither.
    std::vector<std::vector<Rect>> tiers = {
        collectAll(&overlay, true, true, first).boxes, collectAll(&overlay, false, true, first).boxes,
        collectAll(&overlay, false, false, FrameClearance::Controls).boxes};
    // Over a window, it never reads as a row of the window's lists: beside the window, else over it clear
    // of their rows, empty ones included, shrunk if need be, before it stands over empty rows clear of
    // their texts alone.
    const std::optional<Cover> front = frontCover();
    const bool overWindow = front && HudLaneScene::isDrawnAfter(overlay, *front->shade) &&
                            !overlay.isDescendantOf(*front->shade->getParent());
    if (overWindow) {
        if (inFront) tiers.erase(tiers.begin(), tiers.end() - 1);
        tiers.insert(tiers.end() - 1, collectAll(&overlay, false, false, FrameClearance::Rows).boxes);
    }
    // Each pass tries every share, and at each its tiers in turn. Pushed off the window in front, it first
    // keeps clear of that whole window and of every text of its own window beneath, shrunk if need be;
    // else of what a player taps or reads there.
    std::vector<std::vector<std::vector<Rect>>> passes;
    if (const std::optional<Cover> own = inFront ? std::nullopt : HudLaneScene::coverOver(window)) {
        std::vector<std::vector<Rect>> ofTexts(tiers.begin(), tiers.end() - (overWindow ? 2 : 1));
        const bool asks = WindowParts::asksForTap(overlay);
        for (std::vector<Rect>& taken : ofTexts)
            HudLaneScene::addCover(taken, *own, FrameClearance::Texts, asks);
        for (std::vector<Rect>& taken : tiers)
            HudLaneScene::addCover(taken, *own, FrameClearance::Controls, asks);
        passes.push_back(std::move(ofTexts));
    }
    // Pushed off the window in front by its frame, it first keeps clear of what of the HUD shows beside
    // that frame too, dimmed as it is, at every share, before it stands over it.
    std::vector<Rect> hud;
    if (overWindow && !inFront) {
        hud = hudInSight(overlay);
        std::vector<std::vector<Rect>> clearOfHud(tiers.begin(), tiers.end() - 2);
        for (std::vector<Rect>& taken : clearOfHud) taken.insert(taken.end(), hud.begin(), hud.end());
        passes.push_back(std::move(clearOfHud));
    }
    if (overWindow) {
        passes.push_back(std::vector(tiers.begin(), tiers.end() - 1));
        tiers.erase(tiers.begin(), tiers.end() - 1);
    }
    // One that stands by the player looks there first, at every share and form, clear of the NPCs' figures,
    // before it looks over the whole screen.
    passes.push_back(std::move(tiers));
    std::vector<std::pair<Rect, std::span<const std::vector<Rect>>>> searches;
    const std::optional<Rect> player =
        near == HudLanes::Near::ThePlayer && !window && !overWindow ? HudLanes::playersBox() : std::nullopt;
    if (player) {
        searches.emplace_back(grown(*player, kByThePlayer).intersection(screen()),
                              std::span(passes.back()).first(2));
    }
    for (const std::vector<std::vector<Rect>>& pass : passes) searches.emplace_back(screen(), pass);
    for (const auto& [bounds, pass] : searches) {
        for (const float share : shares(least)) {
            overlay.setScale(whole * share);
            for (const std::vector<Rect>& taken : pass) {
                for (int form = 0; form < forms.count; ++form) {
                    reshape(overlay, forms, form);
                    const Rect now = shownBox(overlay);
                    const std::optional<Rect> room = HudLanes::findRoom(now.size, preferred, taken, bounds);
                    if (!room) continue;
                    moveBy(overlay, now, room->center() - now.center());
                    const bool overHud = meetsAny(hud, *room);
                    if (Tenant* tenant = tenantOf(overlay)) {
                        tenant->room = *room;
                        tenant->forms = forms;
                        tenant->window = window;
                        tenant->near = near;
                        tenant->overHud = overHud;
                    } else {
                        tenants().push_back({overlay, *room, whole, forms, window, near, overHud});
                    }
                    return *room;
                }
            }
        }
    }
    // Where even a shrunk one finds no room, it stays whole where it is, as it is, and holds no lane.
    overlay.setScale(whole);
    reshape(overlay, forms, 0);
    std::erase_if(tenants(), [&](const Tenant& tenant) { return tenant.node.is(overlay); });
    return shownBox(overlay);
}

}  // namespace

namespace HudLanes {

Rect placeInLane(Node& overlay, const Forms& forms, Near near) {
    // Shown while a window stands in front, it belongs to that window.
    const std::optional<Cover> cover = frontCover();
    return placeLane(overlay, forms, cover ? cover->shade : nullptr, near);
}

std::optional<Rect> playersBox() {
    const Node* scene = Director::getInstance().getRunningScene();
    const Node* player = scene ? scene->seek("GameView/mainPlayer") : nullptr;
    if (!player || !player->isVisible()) return std::nullopt;
    const Rect box = shownBox(*player).intersection(screen());
    return box.empty() ? std::nullopt : std::optional(box);
}

void holdPlace(Node& overlay) {
    if (std::ranges::none_of(held(), [&](const Weak<Node>& each) { return each.is(overlay); }))
        held().emplace_back(overlay);
}

void holdLane(Node& overlay) {
    const Rect room = shownBox(overlay);
    if (Tenant* tenant = tenantOf(overlay)) {
        tenant->room = room;
    } else {
        tenants().push_back({overlay, room, overlay.getScaleX(), {}, {}, Near::Anywhere});
    }
}

std::optional<Rect> laneOf(const Node& node) {
    for (const auto& [tenant, lane] : shownTenants()) {
        if (&node == tenant.get() || node.isDescendantOf(*tenant)) return lane->room;
    }
    return std::nullopt;
}

}  // namespace HudLanes
