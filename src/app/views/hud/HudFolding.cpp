#include "app/views/hud/HudFolding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/View_Guide.h"
#include "engine/animation/Effect.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/messages/Hud.h"

namespace {

struct ServerGroup {
    ButtonID id;
    std::string_view node;
    bool hidesWhenDisabled = false;
};

constexpr ServerGroup kServerGroups[] = {
    {ButtonID::BUTTONID_UPPERGROUP, "panel_activity/panel_on"},
    {ButtonID::BUTTONID_UPPERCROSS, "panel_activity/panel_cross"},
    {ButtonID::BUTTONID_RIGHTGROUP, "panel_dynamic", true},
    {ButtonID::BUTTONID_AUCTION_PARENT, "panel_charge/Panel_child"},
};

/// Between the rows of the HUD's top buttons.
constexpr float kRowPitch = 68;
/// Between the columns of their grid.
constexpr float kColumnPitch = 52;
constexpr int kActivityRows = 2;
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
/// The smallest screen of the layout. On one no larger, the top rows leave too little room between them and
/// the player's name for a bubble under a countdown, or for the upper charge row to step a column aside, so
/// they stand a little smaller there, on the same grid and in as many rows.
constexpr Size kSmallestScreen{960, 640};
constexpr float kSmallRows = 0.9F;
constexpr std::array kTopSlots = {"panel_activity", "panel_charge"};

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

/// How many of the top rows the activity group fills now: both while it is out, one for the cross-server
/// button or the unfolding toggle alone, none when the screen is cleared.
int activityRows(const Node& activity) {
    if (!activity.isVisible()) return 0;
    if (!activity.find("panel_on").isVisible()) return 1;
    const auto& lower = activity.find("panel_down").getChildren();
    const bool lowerShown =
        std::ranges::any_of(lower, [](const Ref<Node>& button) { return button->isVisible(); });
    return lowerShown ? kActivityRows : 1;
}

// The HUD's buttons under `group` (or `group` itself), with their captions, countdowns and glows, each
// part by itself, meet none of `kept` and stay on the screen.
bool standsClear(const Node& group, const std::vector<Rect>& kept) {
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    // By its edges, as a box of the smaller rows need not come out whole of an intersection.
    const auto onScreen = [&](const Rect& box) {
        return box.left() >= screen.left() && box.right() <= screen.right() &&
               box.bottom() >= screen.bottom() && box.top() <= screen.top();
    };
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
    for (const char* slot : kTopSlots) add(add, root.find(slot));
    return glows;
}

void showToggleState(const Node& toggle, bool groupShown) {
    toggle.find("img_hide").setVisible(groupShown);
    toggle.find("img_show").setVisible(!groupShown);
}

}  // namespace

void HudFolding::onEnter() {
    onLocal(LocalMsgID::LM_SHOW_TASK_LIST, &HudFolding::showTaskList);
    root().find("btn_op_charge").onClick(Sound::Tab, guarded(&HudFolding::switchChargeOp));
    root().find("btn_clearScreen").onClick(Sound::Tab, guarded(&HudFolding::swtichGameStageShowStatus));
    onLocal(LocalMsgID::LM_KIV_ACTION_SWTICHMAINUIVIEW_BOTTOMPANEL,
            &HudFolding::onAction_switchBottomButtonGroups);
    onLocal(LocalMsgID::LM_RESTORE_BATTLE_UI, &HudFolding::clickMap);
    onNet<SM_ShowExtButton>(NetMsgID::SM_SHOW_EXTBUTTON, &HudFolding::onShowExtButton);
    switchOpEx(false);
    everyFrame(guarded([this](double) { reflowTopRows(); }));
}

// Whatever hides the activity rows (the cross-server layout, folding, switches), the upper charge row moves
// up into the first free row of the one grid; the lower one keeps its place under the map.
void HudFolding::reflowTopRows() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    const bool refitted = fitTopRows();
    // The world follows a new screen in its own frame: the bubbles find their room beside it in the next.
    if (std::exchange(standAgain_, refitted) && !refitted) return standBubblesAgain();
    const int rows = activityRows(root().find("panel_activity"));
    if (!lower || (rows == shownRows_ && !refitted)) return;
    shownRows_ = rows;
    if (refitted) {
        aside_ = {};
        upperAside_ = 0;
    }
    placeCharge();
}

bool HudFolding::fitTopRows() {
    const Size screen = root().getContentSize();
    if (screen == fittedFor_) return false;
    fittedFor_ = screen;
    // From where the layout puts both slots on this screen, as they stand at home.
    Node& activity = root().find("panel_activity");
    Node& charge = root().find("panel_charge");
    for (const char* name : kTopSlots) root().find(name).followLayout();
    if (screen.width <= kSmallestScreen.width && screen.height <= kSmallestScreen.height) {
        // Both slots shrink about the activity slot's top right corner, so that their rows keep to one grid.
        const Rect activityBox = activity.getWorldBox();
        const Vec2 corner{activityBox.right(), activityBox.top()};
        for (Node* slot : {&activity, &charge}) {
            const Rect box = slot->getWorldBox();
            const Vec2 topRight = corner + (Vec2{box.right(), box.top()} - corner) * kSmallRows;
            const Vec2 size{box.size.width * kSmallRows, box.size.height * kSmallRows};
            const Vec2 anchor = slot->getAnchorPoint();
            const Node& parent = *slot->getParent();
            slot->setScale(slot->getScaleX() * kSmallRows);
            slot->setPosition(parent.convertToNodeSpace(
                {topRight.x - size.x * (1 - anchor.x), topRight.y - size.y * (1 - anchor.y)}));
        }
    }
    if (homes_) homes_->foot = charge.getPosition();
    return true;
}

void HudFolding::standBubblesAgain() {
    shownRows_ = activityRows(root().find("panel_activity"));
    aside_ = {};
    upperAside_ = 0;
    placeCharge();
    // The top rows' bubbles in the order they came, as each would have found its room on a screen of this
    // size, then the others.
    std::vector<std::pair<Ref<Node>, Ref<const Node>>> shown;
    for (const RoomFor& each : std::exchange(roomFor_, {})) {
        Ref<Node> bubble = each.bubble.lock();
        Ref<const Node> button = each.button.lock();
        if (bubble && button) shown.emplace_back(std::move(bubble), std::move(button));
    }
    for (const KnownBubble& each : known_) {
        Ref<Node> bubble = each.bubble.lock();
        const Node* button = bubble ? bubble->getParent() : nullptr;
        if (button && dynamic_cast<const Button*>(button) &&
            std::ranges::none_of(shown, [&](const auto& other) { return other.first == bubble; }))
            shown.emplace_back(std::move(bubble), Ref<const Node>(button));
    }
    std::erase_if(shown,
                  [](const auto& each) { return !each.first->isRunning() || !each.first->isVisible(); });
    // Each keeps clear of those that came before it, which the later ones then keep clear of in turn.
    for (const auto& each : shown) each.first->setVisible(false);
    for (const auto& [bubble, button] : shown) {
        bubble->setVisible(true);
        makeRoomFor(*bubble, *button);
    }
    repointChargeBubbles();
}

void HudFolding::placeCharge() {
    Node& charge = root().find("panel_charge");
    Node* lower = charge.tryFind("Panel_child");
    Node* upper = charge.tryFind("panel_3");
    if (!lower || !upper) return;
    if (!homes_) {
        homes_ = ChargeHomes{charge.getContentSize(), charge.getPosition(), lower->getPosition(),
                             upper->getPosition()};
    }
    // The slot grows upwards from where its foot stands, and its upper row with it; the lower row stays.
    const float rise = static_cast<float>(kActivityRows - shownRows_) * kRowPitch;
    charge.setContentSize({homes_->size.width, homes_->size.height + rise});
    charge.setPosition(homes_->foot + aside_);
    lower->setPosition(homes_->lowerRow);
    upper->setPosition(homes_->upperRow + Vec2{upperAside_, rise});
}

bool HudFolding::standsAside(const Node& node) const {
    const Node* charge = root().tryFind("panel_charge");
    const Node* upper = charge ? charge->tryFind("panel_3") : nullptr;
    if (!charge || !node.isDescendantOf(*charge)) return false;
    return aside_ != Vec2{} || (upperAside_ != 0 && upper && node.isDescendantOf(*upper));
}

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
    const Ref<Node> tail = bubble.getChildByName("tail");
    const Size size = bubble.getWorldBox().size;
    const float gap = (tail->getContentSize().height - 1) * size.width / bubble.getContentSize().width;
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
    const Size screen = Director::getInstance().getVisibleSize();
    const bool across = room->way.y != 0;
    for (float slide = 0; slide < HudLanes::kStep; ++slide) {
        for (const float sign : {-1.0F, 1.0F}) {
            Rect box = room->box;
            (across ? box.origin.x : box.origin.y) += sign * slide;
            const float tip = across ? room->tip.x : room->tip.y;
            const bool tailOnSide = across
                                        ? tip >= box.left() + kTailCorner && tip <= box.right() - kTailCorner
                                        : tip >= box.bottom() + kTailCorner && tip <= box.top() - kTailCorner;
            const bool onScreen = box.left() >= 0 && box.bottom() >= 0 && box.right() <= screen.width &&
                                  box.top() <= screen.height;
            if (tailOnSide && onScreen && spaced(box, kept)) {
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
    aside_ = {};
    upperAside_ = 0;
    placeCharge();
    // Down as far as the charge rows' buttons must go to stand under each bubble hung below its button's
    // reach (its countdown too), or by the bubble's height where the bubble's button is one of theirs.
    std::vector<float> drops;
    for (const Held& each : bubbles) {
        Node& bubble = *each.bubble;
        const Ref<Node> tail = bubble.getChildByName("tail");
        const Size size = bubble.getWorldBox().size;
        const float gap = (tail->getContentSize().height - 1) * size.width / bubble.getContentSize().width;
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
    aside_ = {};
    upperAside_ = 0;
    placeCharge();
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

void HudFolding::switchOpEx(bool show) {
    const Node& operations = root().find("panel_op");
    operations.find("panel_mainMenuContainer").setVisible(show);
    operations.find("panel_op_right").setVisible(!show);
    showToggleState(operations.find("btn_op_switch"), show);
    isSwitch_ = show;
    if (!show) View_Guide::removeGuideFloatPanelByPath("mainmenu");
}

void HudFolding::switchChargeOpEx(bool show) {
    showToggleState(root().find("btn_op_charge"), show);
    root().find("panel_charge").setVisible(show);
    isChargeShown_ = show;
}

void HudFolding::swtichGameStageShowStatusEx(bool show) {
    showToggleState(root().find("btn_clearScreen"), show);
    isStageShown_ = show;
    switchChargeOpEx(show);
    root().find("panel_activity").setVisible(show);
    hud().panel_taskAndTroop().TaskAction(!show, true);
    if (!show) showMainMenu_ = isSwitch_;
    if (showMainMenu_) switchOpEx(show);
    root().find("panel_dynamic/node_member").setVisible(show);
}

void HudFolding::showTaskList() {
    hud().panel_taskAndTroop().TaskAction(false);
}

void HudFolding::onShowExtButton(const SM_ShowExtButton& message) {
    for (const ServerGroup& group : kServerGroups) {
        if (group.id != message.getButtonID()) continue;
        const ButtonStatus status = message.getOperType();
        const bool hides =
            status == ButtonStatus::invisible || (status == ButtonStatus::disable && group.hidesWhenDisabled);
        if (hides || status == ButtonStatus::visible) root().find(group.node).setVisible(!hides);
    }
}
