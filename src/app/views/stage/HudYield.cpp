#include "app/views/stage/HudYield.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesScene.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace {

/// Whether `box` and `other` share more than this each way, rather than touching, in points.
constexpr float kTouching = 2;
/// A piece of the HUD larger than this share of the screen holds its parts, not a line of them.
constexpr float kPieceShare = 0.25F;

bool liesOver(const Rect& box, const Rect& other) {
    const Rect shared = box.intersection(other);
    return shared.size.width > kTouching && shared.size.height > kTouching;
}

/// Whether the edge of `frame` runs through `box`: part of it under the frame and part out, by more than
/// touching.
bool isCut(const Rect& box, const Rect& frame) {
    const Rect under = box.intersection(frame);
    return liesOver(box, frame) &&
           (under.size.width < box.size.width - kTouching || under.size.height < box.size.height - kTouching);
}

/// What the HUD shows: its texts, and the pieces that draw a backing, a picture or a button.
struct Shown {
    std::vector<Node*> texts;
    std::vector<Node*> pieces;
};

/// What shows under `node`, as its own code leaves it: the yield's marks do not count. Not what lies under
/// `standing`.
void collect(Node& node, float screenArea, const Node* standing, Shown& shown) {
    if (!node.isVisible() || node.getOpacity() == 0 || &node == standing) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (!trim(label->getString()).empty()) shown.texts.push_back(&node);
    } else {
        const auto* panel = dynamic_cast<const Panel*>(&node);
        const bool draws = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Button*>(&node) ||
                           (panel && (panel->hasPicture() || panel->getBackgroundColor().a > 0));
        const Size size = node.getWorldBox().size;
        if (draws && size.width * size.height <= kPieceShare * screenArea) shown.pieces.push_back(&node);
    }
    for (const Ref<Node>& child : node.getChildren()) collect(*child, screenArea, standing, shown);
}

/// What `text` reads with: in a list, the row that holds it; elsewhere the smallest piece that it is set on,
/// one that its middle lies on, beside it or above it in the HUD's tree. Null where there is none.
const Node* homeOf(Node& text, const std::vector<Node*>& pieces) {
    for (Node* each = &text; Node* parent = each->getParent(); each = parent) {
        // A list clips what it holds, in a content node of its own where it scrolls.
        Node* list = parent->getParent();
        if (parent->isClippingEnabled() ||
            (list && list->isClippingEnabled() && &list->contentNode() == parent))
            return each;
    }
    const Vec2 middle = text.getWorldBox().center();
    const Node* home = nullptr;
    float least = 0;
    for (const Node* piece : pieces) {
        const Rect box = piece->getWorldBox();
        if (!box.contains(middle) || !piece->getParent() || !text.isDescendantOf(*piece->getParent()))
            continue;
        if (const float area = box.size.width * box.size.height; !home || area < least) {
            home = piece;
            least = area;
        }
    }
    return home;
}

}  // namespace

void HudYield::watch(Node& hud) {
    const auto yield = std::make_shared<HudYield>();
    const auto look = [yield, shown = Weak<Node>(hud)] {
        const Ref<Node> root = shown.lock();
        if (!root) return;
        std::vector<Rect> frames;
        std::vector<Rect> hanging;
        for (const HudLaneScene::Cover& cover : HudLaneScene::standingCovers()) {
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

void HudYield::yieldTo(Node& hud, std::span<const Rect> frames, std::span<const Rect> hanging,
                       const Node* standing) {
    if (frames.empty() && hanging.empty()) return giveBack();
    const Size screen = HudLaneScene::screen().size;
    Shown shown;
    collect(hud, screen.width * screen.height, standing, shown);
    // Cut by a frame's edge, or under what it draws out of its frame.
    const auto cuts = [&](const Rect& box) {
        return std::ranges::any_of(frames, [&](const Rect& frame) { return isCut(box, frame); }) ||
               std::ranges::any_of(hanging, [&](const Rect& out) { return liesOver(box, out); });
    };
    const auto hides = [&](const Rect& box) {
        return std::ranges::any_of(frames, [&](const Rect& frame) { return liesOver(box, frame); });
    };
    // A text that a frame cuts, or one beside it whose fellow the frame cuts or hides: the texts of one
    // row of a list or of one piece read together, a count with its caption, a task's goal with its title.
    std::vector<const Node*> homes;
    std::vector<const Node*> yieldingHomes;
    for (Node* text : shown.texts) {
        const Node* home = homeOf(*text, shown.pieces);
        homes.push_back(home);
        if (home && (cuts(text->getWorldBox()) || hides(text->getWorldBox()))) yieldingHomes.push_back(home);
    }
    std::vector<Node*> due;
    for (size_t index = 0; index < shown.texts.size(); ++index) {
        Node* text = shown.texts[index];
        if (cuts(text->getWorldBox()) ||
            std::ranges::find(yieldingHomes, homes[index]) != yieldingHomes.end())
            due.push_back(text);
    }
    // A picture set into a line's room, as a chat line's channel badge, goes with it.
    for (size_t index = 0, count = due.size(); index < count; ++index) {
        const Rect line = HudLanes::grown(due[index]->getWorldBox(), kTouching);
        for (const Ref<Node>& beside : due[index]->getParent()->getChildren()) {
            const Rect box = beside->getWorldBox();
            if (beside->isVisible() && !dynamic_cast<const Label*>(beside.get()) && !box.empty() &&
                line.intersection(box) == box && std::ranges::find(due, beside.get()) == due.end())
                due.push_back(beside.get());
        }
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
