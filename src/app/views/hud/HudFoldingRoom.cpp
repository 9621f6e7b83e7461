// The search for room for the top rows' bubbles: their forms, and the charge rows' steps aside.
#include "app/views/hud/HudFolding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "engine/animation/Effect.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

/// Between the columns of the top buttons' grid.
constexpr float kColumnPitch = 52;
/// How many columns the charge rows may step left for a bubble: beyond, they meet the player.
constexpr int kMostColumnsAside = 3;
/// Kept between a bubble and the charge rows that make room for it.
constexpr float kBubbleClearance = 4;
/// Kept between a bubble and what it keeps clear of, and the glows of the top rows' buttons, which spill over
/// their buttons, where one of its sides or forms has that room: the lanes' least lets its frame all but
/// touch a name or a glow.
constexpr float kBubbleMargin = 4;
/// A bubble's tail keeps this far from its corners, as the lanes place it.
constexpr float kTailCorner = 12;
constexpr double kRoomCheckSeconds = 0.25;
/// The shapes of an offer bubble, roomiest first: the layout's own one row, then its text wrapped over more
/// rows in a narrower frame, the tightest a little smaller and closer about its text, for the screens whose
/// top rows leave it little room. The text stays whole in each.
struct BubbleForm {
    int rows;
    /// Of the layout's font size.
    float letters;
    /// About the text: on each side, and over and under it together.
    float sidePadding;
    float rowsPadding;
};
constexpr std::array kBubbleForms = {
    BubbleForm{1, 1, 6, 0},      BubbleForm{2, 1, 6, 8},      BubbleForm{1, 0.875F, 3, 4},
    BubbleForm{2, 0.875F, 3, 4}, BubbleForm{3, 0.875F, 3, 4},
};

/// Lays an offer bubble out in its form `form` of `kBubbleForms`, from `layout`, as its layout has it.
void shapeBubble(Node& bubble, const HudFolding::BubbleLayout& layout, size_t form) {
    auto* label = dynamic_cast<Label*>(bubble.getChildByName("txt_tips"));
    if (!label) return;
    const BubbleForm& shape = kBubbleForms[form];
    label->setFontSize(layout.letters * shape.letters);
    label->setContentSize({});
    if (form == 0) {
        label->setMaxWidth(layout.size.width - 2 * shape.sidePadding);
        bubble.setContentSize(layout.size);
    } else if (shape.rows == 1) {
        label->setMaxWidth(0);
        const Size text = label->getContentSize();
        bubble.setContentSize({text.width + 2 * shape.sidePadding, text.height + shape.rowsPadding});
    } else {
        label->setMaxWidth(0);
        const float oneRow = label->getContentSize().width;
        label->setAlignment(Align::Center);
        // Half a letter more than an even share, so that the rows break where the share falls mid-letter.
        label->setContentSize(
            {std::ceil(oneRow / static_cast<float>(shape.rows)) + label->getFontSize() / 2, 0});
        const Size text = label->getContentSize();
        bubble.setContentSize({std::min(layout.size.width, text.width + 2 * shape.sidePadding),
                               text.height + shape.rowsPadding});
    }
    bubble.arrange();
}

/// Whether `box` stays on the screen, by its edges, as a box of the smaller rows need not come out whole of
/// an intersection.
bool onScreen(const Rect& box) {
    const Size screen = Director::getInstance().getVisibleSize();
    return box.left() >= 0 && box.bottom() >= 0 && box.right() <= screen.width && box.top() <= screen.height;
}

/// How far a bubble's tail reaches beyond its frame, as the bubble stands: the tail overlaps its border by a
/// point.
float tailGap(const Node& bubble) {
    const Node& tail = *bubble.getChildByName("tail");
    return (tail.getContentSize().height - 1) * bubble.getWorldBox().size.width /
           bubble.getContentSize().width;
}

// The HUD's buttons under `group` (or `group` itself), with their captions, countdowns and glows, each
// part by itself, meet none of `kept` and stay on the screen.
bool standsClear(const Node& group, const std::vector<Rect>& kept) {
    const auto meetsNone = [&](const Rect& box) {
        return onScreen(box) &&
               std::ranges::none_of(kept, [&](const Rect& other) { return other.intersects(box); });
    };
    const auto clear = [&](const auto& self, const Node& node) -> bool {
        // Their own bubbles find their room again once the buttons stand.
        if (!node.isVisible() || node.getChildByName("tail")) return true;
        if (dynamic_cast<const Button*>(&node)) {
            if (!meetsNone(node.getWorldBox())) return false;
            return std::ranges::all_of(node.getChildren(), [&](const Ref<Node>& part) {
                const Rect shown =
                    part->isVisible() && !part->getChildByName("tail") ? HudLanes::shownBox(*part) : Rect{};
                return shown.empty() || meetsNone(shown);
            });
        }
        return std::ranges::all_of(node.getChildren(),
                                   [&](const Ref<Node>& child) { return self(self, *child); });
    };
    return clear(clear, group);
}

/// The glows that the top rows' buttons show, but `button`'s own, which its bubble's tail reaches anyway.
std::vector<Rect> glowsBeside(const Node& root, const Node& button) {
    std::vector<Rect> glows;
    const auto add = [&](const auto& self, const Node& node) -> void {
        if (!node.isVisible()) return;
        if (dynamic_cast<const Effect*>(&node) && node.getParent() != &button)
            glows.push_back(node.getWorldBox());
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    for (const char* slot : HudFolding::kTopSlots) add(add, root.find(slot));
    return glows;
}

}  // namespace

std::vector<HudFolding::Held> HudFolding::heldWith(Node& bubble, const Node& button) {
    std::vector<Held> held;
    std::erase_if(roomFor_, [&](const RoomFor& each) {
        Ref<Node> shown = each.bubble.lock();
        Ref<const Node> owner = each.button.lock();
        if (!shown || !owner || !shown->isRunning() || !shown->isVisible() || shown.get() == &bubble)
            return true;
        held.push_back({std::move(shown), std::move(owner)});
        return false;
    });
    held.push_back({Ref<Node>(bubble), Ref<const Node>(button)});
    return held;
}

bool HudFolding::standClear(const std::vector<Held>& bubbles, bool withNpcNames, bool onlyWithMargin) {
    std::vector<Rect> placed;
    for (const Held& each : bubbles) {
        // What stands outside the HUD is seen by no other bubble's search: it is kept clear of here.
        const std::optional<HudLanes::BubbleRoom> room =
            shapeForRoom(*each.bubble, *each.button, onlyWithMargin, placed);
        if (!room) return false;
        HudLanes::standInRoom(*each.bubble, *room);
        placed.push_back(room->box);
    }
    // A row that stands aside keeps clear of people's names too; one at home lets the world pass under it.
    Node& charge = root().find("panel_charge");
    std::vector<Rect> moved = HudLanes::keptClearBy(charge, withNpcNames);
    std::vector<Rect> home = HudLanes::keptClearBy(charge, false);
    for (const Held& each : bubbles) {
        if (each.bubble->isDescendantOf(root())) continue;
        moved.push_back(each.bubble->getWorldBox());
        home.push_back(each.bubble->getWorldBox());
    }
    return std::ranges::all_of(std::array{"Panel_child", "panel_3"}, [&](const char* name) {
        const Node& row = charge.find(name);
        return standsClear(row, standsAside(row) ? moved : home);
    });
}

void HudFolding::makeRoomFor(Node& bubble, const Node& button) {
    Node& charge = root().find("panel_charge");
    const Ref<Node> tail = bubble.getChildByName("tail");
    if (!tail || bubble.getContentSize().width <= 0) return;
    const bool ofTheRows =
        charge.isVisible() && charge.getParent() &&
        (button.isDescendantOf(root().find("panel_activity")) || button.isDescendantOf(charge));
    if (!ofTheRows) {
        const HudLanes::SteadyScene steady({&bubble});
        if (const std::optional<HudLanes::BubbleRoom> room = shapeForRoom(bubble, button, false, {}))
            return HudLanes::standInRoom(bubble, *room);
        HudLanes::pointBubble(bubble, button);
        return;
    }
    std::vector<Held> bubbles = heldWith(bubble, button);
    // Only the rows and the bubbles move while the steps are tried.
    std::vector<const Node*> moving{&charge};
    for (const Held& each : bubbles) moving.push_back(each.bubble.get());
    const HudLanes::SteadyScene steady(std::move(moving));
    const Vec2 was = aside_;
    const float upperWas = upperAside_;
    // Where the rows stand now; else the nearest step aside that leaves every bubble room, a margin about
    // each before any that only just clears them; else the nearest that leaves the new one room, while the
    // others that stand in its way end early.
    const std::vector<Pose> poses = posesOf(bubbles);
    for (const bool onlyWithMargin : {true, false}) {
        if (standClear(bubbles, true, onlyWithMargin) || stepAsideFor(bubbles, true, onlyWithMargin))
            return holdRoomFor(bubbles);
    }
    std::vector<Held> kept = bubbles;
    while (kept.size() > 1) {
        kept[kept.size() - 2].bubble->setVisible(false);
        kept.erase(kept.end() - 2);
        if (!stepAsideFor(kept, true, false)) continue;
        for (const Held& other : bubbles) {
            if (!other.bubble->isVisible()) other.bubble->stopAllActions();
        }
        return holdRoomFor(kept);
    }
    for (auto other = bubbles.begin(); other + 1 != bubbles.end(); ++other) other->bubble->setVisible(true);
    // Else the rows may stand over the NPCs' names, as the world passes under the HUD, for the new one; the
    // others stand where they stood, or beside their buttons again where that is clear.
    const bool stepped = stepAsideFor(kept, false, false);
    if (!stepped) {
        aside_ = was;
        upperAside_ = upperWas;
        placeCharge();
    }
    for (const Pose& pose : poses) {
        if (pose.bubble == &bubble) continue;
        restore(pose);
        standBeside(*pose.bubble, *pose.button);
    }
    repointChargeBubbles();
    if (stepped) return holdRoomFor(bubbles);
    // Else where they stood, the new one in the form that folds the fewest of what it must.
    size_t fewest = SIZE_MAX;
    size_t best = 0;
    for (size_t form = formsOf(bubble); form-- > 0;) {
        shape(bubble, form);
        const std::optional<HudLanes::BubbleRoom> room = roomOf(bubble, button, false);
        if (room && room->folded.size() < fewest) {
            fewest = room->folded.size();
            best = form;
        }
    }
    shape(bubble, best);
    HudLanes::pointBubble(bubble, button);
}

std::optional<HudLanes::BubbleRoom> HudFolding::roomOf(Node& bubble, const Node& button, bool roomy) const {
    const Size size = bubble.getWorldBox().size;
    const float gap = tailGap(bubble);
    if (!roomy) return HudLanes::roomBeside(button, size, gap, &bubble);
    const std::vector<Rect> glows = glowsBeside(root(), button);
    const auto spaced = [](const Rect& box, const std::vector<Rect>& others) {
        const Rect around = HudLanes::grown(box, kBubbleMargin);
        return std::ranges::none_of(others, [&](const Rect& other) { return other.intersects(around); });
    };
    // Room for a frame larger by the difference on every side, whose edge stands as far from the button.
    const float more = kBubbleMargin - HudLanes::kMargin;
    std::optional<HudLanes::BubbleRoom> room =
        HudLanes::roomBeside(button, {size.width + 2 * more, size.height + 2 * more}, gap - more, &bubble);
    if (room && room->folded.empty()) {
        room->box = HudLanes::grown(room->box, -more);
        if (spaced(room->box, glows)) return room;
    }
    // Else the place that only just clears, slid along its side by the few points that lie between the
    // search's places, where that leaves the margin.
    room = HudLanes::roomBeside(button, size, gap, &bubble);
    if (!room || !room->folded.empty()) return std::nullopt;
    std::vector<Rect> kept = HudLanes::keptClearBy(bubble, true);
    kept.insert(kept.end(), glows.begin(), glows.end());
    const Rect reach = HudLanes::reachOf(button, &bubble);
    std::erase_if(kept, [&](const Rect& box) { return box.intersection(reach) == box; });
    const bool across = room->way.y != 0;
    for (float slide = 0; slide < HudLanes::kStep; ++slide) {
        for (const float sign : {-1.0F, 1.0F}) {
            Rect box = room->box;
            (across ? box.origin.x : box.origin.y) += sign * slide;
            const float tip = across ? room->tip.x : room->tip.y;
            const bool tailOnSide = across
                                        ? tip >= box.left() + kTailCorner && tip <= box.right() - kTailCorner
                                        : tip >= box.bottom() + kTailCorner && tip <= box.top() - kTailCorner;
            if (tailOnSide && onScreen(box) && spaced(box, kept)) {
                room->box = box;
                return room;
            }
        }
    }
    return std::nullopt;
}

std::optional<HudLanes::BubbleRoom> HudFolding::shapeForRoom(Node& bubble, const Node& button,
                                                             bool onlyWithMargin,
                                                             const std::vector<Rect>& placed) {
    const auto roomFor = [&](bool roomy) -> std::optional<HudLanes::BubbleRoom> {
        std::optional<HudLanes::BubbleRoom> room = roomOf(bubble, button, roomy);
        const float apart = roomy ? kBubbleMargin : 0;
        if (!room || !room->folded.empty() || std::ranges::any_of(placed, [&](const Rect& other) {
                return HudLanes::grown(other, apart).intersects(room->box);
            }))
            return std::nullopt;
        return room;
    };
    // The first form that has room at all says over how many rows its text may wrap.
    const size_t forms = formsOf(bubble);
    std::optional<HudLanes::BubbleRoom> least;
    size_t first = 0;
    for (; first < forms && !least; ++first) {
        shape(bubble, first);
        least = roomFor(false);
    }
    if (!least) return std::nullopt;
    --first;
    for (size_t form = first; form < forms; ++form) {
        if (kBubbleForms[form].rows > kBubbleForms[first].rows) continue;
        shape(bubble, form);
        if (std::optional<HudLanes::BubbleRoom> room = roomFor(true)) return room;
    }
    if (onlyWithMargin) return std::nullopt;
    shape(bubble, first);
    return least;
}

bool HudFolding::standBeside(Node& bubble, const Node& button) const {
    for (const bool roomy : {true, false}) {
        if (const std::optional<HudLanes::BubbleRoom> room = roomOf(bubble, button, roomy);
            room && room->folded.empty()) {
            HudLanes::standInRoom(bubble, *room);
            return true;
        }
    }
    return false;
}

std::vector<HudFolding::Pose> HudFolding::posesOf(const std::vector<Held>& bubbles) {
    std::vector<Pose> poses;
    for (const Held& each : bubbles) {
        const Ref<Node> tail = each.bubble->getChildByName("tail");
        poses.push_back({each.bubble, each.button, each.bubble->getPosition(), known(*each.bubble).form,
                         tail->getPosition(), tail->getRotation(), tail->getAnchorPoint()});
    }
    return poses;
}

void HudFolding::restore(const Pose& pose) {
    Node& bubble = *pose.bubble;
    if (known(bubble).form != pose.form) shape(bubble, pose.form);
    bubble.setPosition(pose.at);
    Node& tail = *bubble.getChildByName("tail");
    tail.setAnchorPoint(pose.tailAnchor);
    tail.setPosition(pose.tailAt);
    tail.setRotation(pose.tailTurn);
}

bool HudFolding::stepAsideFor(const std::vector<Held>& bubbles, bool withNpcNames, bool onlyWithMargin) {
    Node& charge = root().find("panel_charge");
    const Node& upper = charge.find("panel_3");
    standAtHome();
    // Down as far as the charge rows' buttons must go to stand under each bubble hung below its button's
    // reach (its countdown too), or by the bubble's height where the bubble's button is one of theirs.
    std::vector<float> drops;
    for (const Held& each : bubbles) {
        Node& bubble = *each.bubble;
        const Size size = bubble.getWorldBox().size;
        const float gap = tailGap(bubble);
        float drop = size.height + gap + kBubbleClearance;
        if (!each.button->isDescendantOf(charge)) {
            float top = 0;
            const auto topOf = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible()) return;
                if (dynamic_cast<const Button*>(&node)) top = std::max(top, node.getWorldBox().top());
                for (const Ref<Node>& child : node.getChildren()) self(self, *child);
            };
            topOf(topOf, charge);
            drop = top - (HudLanes::reachOf(*each.button, &bubble).bottom() - gap - size.height) +
                   kBubbleClearance;
        }
        if (drop > 0 && std::ranges::find(drops, drop) == drops.end()) drops.push_back(drop);
    }
    // The steps, on the screen, nearest first: home, the upper row or both a column left, down, both, and so
    // on.
    struct Step {
        Vec2 both;
        float upper;
    };
    std::vector<Step> steps;
    // A column of the rows' grid, as they stand on the screen.
    const float column = kColumnPitch * charge.getWorldBox().size.width / charge.getContentSize().width;
    for (int columns = 0; columns <= kMostColumnsAside; ++columns) {
        const float left = -static_cast<float>(columns) * column;
        for (int upperColumns = 0; columns + upperColumns <= kMostColumnsAside; ++upperColumns) {
            const float upperLeft = -static_cast<float>(upperColumns) * column;
            steps.push_back({{left, 0}, upperLeft});
            for (const float drop : drops) steps.push_back({{left, -drop}, upperLeft});
        }
    }
    std::ranges::stable_sort(steps, {}, [](const Step& step) {
        return std::hypot(step.both.x, step.both.y) + std::abs(step.upper);
    });
    const Node& parent = *charge.getParent();
    const Node& row = *upper.getParent();
    for (const Step& step : steps) {
        aside_ = parent.convertToNodeSpace(step.both) - parent.convertToNodeSpace({});
        upperAside_ = (row.convertToNodeSpace({step.upper, 0}) - row.convertToNodeSpace({})).x;
        placeCharge();
        if (standClear(bubbles, withNpcNames, onlyWithMargin)) {
            repointChargeBubbles();
            return true;
        }
    }
    return false;
}

HudFolding::KnownBubble& HudFolding::known(Node& bubble) {
    std::erase_if(known_, [](const KnownBubble& each) { return !each.bubble.lock(); });
    const auto found =
        std::ranges::find_if(known_, [&](const KnownBubble& each) { return each.bubble.is(bubble); });
    if (found != known_.end()) return *found;
    const auto* label = dynamic_cast<const Label*>(bubble.getChildByName("txt_tips"));
    known_.push_back({bubble, {bubble.getContentSize(), label ? label->getFontSize() : 0}});
    return known_.back();
}

void HudFolding::shape(Node& bubble, size_t form) {
    KnownBubble& each = known(bubble);
    shapeBubble(bubble, each.layout, form);
    each.form = form;
}

size_t HudFolding::formsOf(Node& bubble) {
    // One that shows more than its text, a figure beside it, keeps its layout's shape.
    const bool textAlone = std::ranges::all_of(bubble.getChildren(), [](const Ref<Node>& part) {
        return part->getName() == "tail" || part->getName() == "txt_tips" || !part->isVisible();
    });
    return textAlone ? kBubbleForms.size() : 1;
}

void HudFolding::holdRoomFor(const std::vector<Held>& bubbles) {
    roomFor_.clear();
    for (const Held& each : bubbles) roomFor_.push_back({each.bubble, each.button});
    repointChargeBubbles();
    if (!roomWatch_.isLive())
        roomWatch_ = every(kRoomCheckSeconds, guarded([this](double) { releaseRoom(); }));
}

void HudFolding::releaseRoom() {
    std::erase_if(roomFor_, [](const RoomFor& each) {
        const Ref<Node> bubble = each.bubble.lock();
        return !bubble || !bubble->isRunning() || !bubble->isVisible();
    });
    if (!roomFor_.empty()) return;
    roomWatch_.cancel();
    standAtHome();
    repointChargeBubbles();
}

void HudFolding::repointChargeBubbles() {
    const auto repoint = [this](const auto& self, Node& node) -> void {
        if (!node.isVisible()) return;
        Node* button = node.getParent();
        if (node.getChildByName("tail") && dynamic_cast<const Button*>(button)) {
            if (!standBeside(node, *button)) HudLanes::pointBubble(node, *button);
            return;
        }
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    repoint(repoint, root().find("panel_charge"));
}
