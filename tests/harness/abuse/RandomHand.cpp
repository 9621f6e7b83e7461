/*
 * Plays random touches, drags and keys on a running client, and finds out whether the world or the
 * login screens can still be reached. A move draws its target and values first, stores them in a
 * closure in remembered_ and then runs that closure, so repeat() plays the same moves at the same
 * places without drawing again. Targets come from aim(), which mostly looks in the front view. The
 * way out in findLastingBlock() acts without recording, so a repeat holds the round's moves and
 * not the search for an exit.
 */
#include "tests/harness/abuse/RandomHand.h"

#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/stage/MainView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "tests/harness/tour/ScreenCheck.h"

namespace {

/// The driver's own finger is 0.
constexpr int kOtherFinger = 1;
// A finger of its own, so that it can stay down through many moves while the other two tap.
constexpr int kRestingFinger = 2;

// The limit for each axis, in both directions.
constexpr int kLongestDrag = 400;
constexpr double kFrontViewShare = 0.8;
constexpr int kAimingTries = 12;
// With half a second after each try, a screen has up to 120 s of waiting before it counts as
// blocked.
constexpr int kEscapeTries = 240;
constexpr double kSecondsBetweenEscapeTries = 0.5;
/// Where a view's shade is looked for beside its frame: the middles of a grid of this many rows and columns.
constexpr int kBesideSteps = 8;
/// A shade covers nearly all of the screen.
constexpr float kShadeShare = 0.9F;

/// One of these can be touched whenever nothing lies over the world or the login screens.
constexpr std::string_view kLandmarks[] = {"GameView", "Button_Setting", "Button_Login", "Button_QuickLogin",
                                           "Button_EnterGame"};

constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Tab, Key::Backspace, Key::Delete, Key::Left,
                         Key::Right,  Key::Home,  Key::End, Key::W,         Key::A};

// Input that fields and parsers may trip over: signs, fractions, a number too large for 64 bits,
// format and markup characters, separators and quotes, a line break, an emoji and a very long
// line.
constexpr std::string_view kTexts[] = {
    "",
    "0",
    "7",
    "-1",
    "1.5",
    "99999999999999999999",
    "wanderer1",
    "云中鹤",
    " ",
    "%s%n{}{0}",
    "<font color='#f00'>&lt;",
    "a/b#c|d\"e\\",
    "第一行\n第二行😀",
    "很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长的一句话",
};

/// btn_close, Button_Close and their like.
bool isCloseBox(std::string name) {
    // The name is a copy, so it can be changed in place. The character is taken as unsigned
    // because std::tolower is undefined for negative values, which the bytes of Chinese text may
    // have.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("close") != std::string::npos;
}

/// "取  消", or a close box in the corner.
bool isCancel(const Button& button) {
    std::string title = button.getTitleText();
    // Bytes of multi-byte UTF-8 characters are never equal to a space, so the Chinese text stays
    // whole.
    std::erase(title, ' ');
    return title == "取消" || isCloseBox(button.getName());
}

// Only the node itself counts, and only at its middle: one covered there is not reachable, even if
// an edge of it is free.
bool isReachable(const Node& node) {
    const Vec2 middle = node.getWorldBox().center();
    return std::ranges::any_of(Director::getInstance().touchablesAt(middle),
                               [&](const Ref<Node>& each) { return each.get() == &node; });
}

// Goes straight to the director. A list without Ended or Cancelled leaves the finger down, and the
// caller must lift it.
void touch(int finger, Vec2 location, std::initializer_list<TouchPhase> phases) {
    for (const TouchPhase phase : phases) Director::getInstance().touch(phase, finger, location);
}

}  // namespace

std::string RandomHand::Aim::name() const {
    return fmt::format("{} at {:.0f},{:.0f}", node ? Driver::describe(*node) : "nothing", location.x,
                       location.y);
}

Vec2 RandomHand::anywhere() {
    const Size screen = Director::getInstance().getVisibleSize();
    return {random_.unit() * screen.width, random_.unit() * screen.height};
}

// Gives the middle of a touchable node's visible part, or a random point without a node when no
// try finds one.
RandomHand::Aim RandomHand::aim(bool buttonsOnly) {
    const Director& director = Director::getInstance();
    const Node& area = random_.unit() < kFrontViewShare ? frontView() : *director.getRunningScene();
    std::vector<Ref<Node>> targets = Driver::shownBelow(area);
    std::erase_if(targets, [&](const Ref<Node>& node) {
        return !node->isTouchEnabled() || (buttonsOnly && !node.as<Button>());
    });
    // Tries 0 to 5 pass over nodes touched before, and 6 to 11 take any. A node is marked as
    // touched only once it has proved reachable, so a covered one stays new for later.
    for (int tries = 0; tries < kAimingTries && !targets.empty(); ++tries) {
        const Ref<Node> target = anyOf(targets, random_);
        // A box from x = -40 to 60 is seen from 0 to 60, so the aim is at 30 and not at 10, near
        // the edge.
        const Rect seen = target->getUnclippedWorldBox().intersection({{}, director.getVisibleSize()});
        if (seen.empty() || std::ranges::count(director.touchablesAt(seen.center()), target) == 0) continue;
        // As a player exploring would, it first looks for something it has not touched yet, or a window of
        // few buttons keeps it for many moves and the screens behind them go unseen.
        if (tries < kAimingTries / 2 && !touched_.insert(target.get()).second) continue;
        return {seen.center(), target};
    }
    return {anywhere()};
}

// Text and key are drawn even when no box is hit, so the number of draws does not depend on what
// the tap meets.
std::string RandomHand::tap() {
    const Aim target = aim();
    const std::string_view text = anyOf(kTexts, random_);
    const Key key = anyOf(kKeys, random_);
    const std::string done = "tap " + target.name();
    // Keeps the location and not the node, which may be gone when the move is repeated.
    remember([this, location = target.location, text, key] {
        player_.tapAt(location);
        // The box that the touch left editing, if any: the same one on a repeat.
        const std::vector<Ref<Node>> touched = Director::getInstance().touchablesAt(location);
        if (std::ranges::any_of(touched, [](const Ref<Node>& node) {
                const Ref<EditBox> box = node.as<EditBox>();
                return box && box->isEditing();
            }))
            type(text, key);
    });
    remembered_.back()();
    const Ref<EditBox> box = target.node.as<EditBox>();
    return box && box->isEditing() ? fmt::format("{}, type {}, key {}", done, Json(text).dump(), int(key))
                                   : done;
}

// The key comes last, so that it meets the text already entered.
void RandomHand::type(std::string_view text, Key key) {
    Director::getInstance().textEntered.emit(text);
    player_.pressKey(key);
}

std::string RandomHand::tapAnywhere() {
    const Aim target{anywhere()};
    remember([this, location = target.location] { player_.tapAt(location); });
    remembered_.back()();
    return "tap " + target.name();
}

std::string RandomHand::doubleTap() {
    const Aim target = aim();
    const std::string done = "tap twice " + target.name();
    remember([this, location = target.location] {
        // The first tap is the other finger's, and the second follows with no wait between them.
        touch(kOtherFinger, location, {TouchPhase::Began, TouchPhase::Ended});
        player_.tapAt(location);
    });
    remembered_.back()();
    return done;
}

std::string RandomHand::tapWithTwoFingers() {
    const Aim first = aim();
    const Aim second = aim();
    const std::string done = fmt::format("hold {} and tap {}", first.name(), second.name());
    // Both aims are settled before the first touch, and the held finger is lifted within the move,
    // so it never rests on into the next one.
    remember([this, held = first.location, tapped = second.location] {
        touch(kOtherFinger, held, {TouchPhase::Began});
        player_.tapAt(tapped);
        touch(kOtherFinger, held, {TouchPhase::Ended});
    });
    remembered_.back()();
    return done;
}

void RandomHand::press(Vec2 location) {
    // Repeated moves may press twice in a row; lifting first keeps each Began of this finger
    // paired with an Ended.
    lift();
    restingFinger_ = location;
    touch(kRestingFinger, location, {TouchPhase::Began});
}

void RandomHand::lift() {
    // The location is cleared as it is read, so a second lift sends nothing.
    if (const auto location = std::exchange(restingFinger_, std::nullopt))
        touch(kRestingFinger, *location, {TouchPhase::Ended});
}

std::string RandomHand::pressOrLift() {
    if (restingFinger_) {
        // Recorded as a lift, whatever the state on a repeat: with no finger resting it then does
        // nothing.
        remember([this] { lift(); });
        remembered_.back()();
        return "lift";
    }
    const Aim target = aim();
    remember([this, location = target.location] { press(location); });
    remembered_.back()();
    return "press " + target.name();
}

std::string RandomHand::drag() {
    const Aim target = aim();
    const Vec2 offset{random_.between(-kLongestDrag, kLongestDrag),
                      random_.between(-kLongestDrag, kLongestDrag)};
    const std::string done = fmt::format("drag {} by {},{}", target.name(), offset.x, offset.y);
    remember([this, location = target.location, offset] { player_.dragFrom(location, offset); });
    remembered_.back()();
    return done;
}

std::string RandomHand::pressKey() {
    const Key key = anyOf(kKeys, random_);
    remember([this, key] { player_.pressKey(key); });
    remembered_.back()();
    return fmt::format("key {}", static_cast<int>(key));
}

// True means that a close box was tapped, not that the view has gone, so callers wait and look
// again.
bool RandomHand::closeFront() {
    for (const Ref<Node>& node : Driver::shownBelow(frontView())) {
        if (!node->isTouchEnabled() || !isCloseBox(node->getName()) || !isReachable(*node)) continue;
        const Vec2 middle = node->getWorldBox().center();
        remember([this, middle] { player_.tapAt(middle); });
        remembered_.back()();
        return true;
    }
    return false;
}

bool RandomHand::closeBesideFront() {
    const Node& view = frontView();
    const Size screen = Director::getInstance().getVisibleSize();
    const float screenArea = screen.width * screen.height;
    for (int row = 0; row < kBesideSteps; ++row) {
        for (int column = 0; column < kBesideSteps; ++column) {
            // The points lie in the middles of the cells: on a screen 800 wide, at x = 50, 150 and
            // so on up to 750.
            const Vec2 point{(float(column) + 0.5F) * screen.width / kBesideSteps,
                             (float(row) + 0.5F) * screen.height / kBesideSteps};
            const std::vector<Ref<Node>> touchables = Director::getInstance().touchablesAt(point);
            if (touchables.empty()) continue;
            // The first touchable must belong to the front view and be nearly as large as the
            // screen: on 1000x600 its box needs at least 540000 square points. Over the window's
            // frame or its buttons a smaller node comes first, and the point is passed over.
            const Node& front = *touchables.front();
            const Size size = front.getWorldBox().size;
            if ((&front != &view && !front.isDescendantOf(view)) ||
                size.width * size.height < kShadeShare * screenArea)
                continue;
            remember([this, point] { player_.tapAt(point); });
            remembered_.back()();
            return true;
        }
    }
    return false;
}

std::string RandomHand::close() {
    // Read before the tap, after which another view may be in front.
    const std::string view = screenName(frontView());
    return closeFront() ? "close " + view : "nothing to close";
}

void RandomHand::repeat() {
    // The recorded closures call the player, press() or lift(), not the methods that record, so a
    // repeat does not lengthen the list.
    const std::vector<std::function<void()>> moves = remembered_;
    for (const std::function<void()>& move : moves) move();
}

bool RandomHand::isFree() const {
    Director& director = Director::getInstance();
    // The update screen has dead ends on purpose, and a client that is ending blocks nobody.
    if (!MainView::getInstance() || director.hasEnded()) return true;
    // One landmark that takes the touch is enough; those not found are passed over.
    return std::ranges::any_of(kLandmarks, [&](std::string_view name) {
        const Ref<Node> landmark = player_.tryFind(name);
        if (!landmark) return false;
        // Only a real touch shows what listeners make of it.
        const Vec2 middle = landmark->getWorldBox().center();
        touch(kOtherFinger, middle, {TouchPhase::Began});
        const bool reached = std::ranges::count(director.touches().holdersOf(kOtherFinger), landmark) > 0;
        // Cancelled and not Ended, so that the probe does not complete a tap on the landmark. The
        // holders are read before this, while the finger is still down.
        touch(kOtherFinger, middle, {TouchPhase::Cancelled});
        return reached;
    });
}

bool RandomHand::answerBox() {
    const std::vector<Ref<Node>> shown = Driver::shownBelow(*Director::getInstance().getRunningScene());
    // Starts from the end of the list, so the box shown last is tried first.
    for (auto box = shown.rbegin(); box != shown.rend(); ++box) {
        if (!box->as<MessageBoxView>()) continue;
        std::vector<Ref<Button>> buttons;
        for (const Ref<Node>& node : Driver::shownBelow(**box)) {
            const Ref<Button> button = node.as<Button>();
            // Check boxes are left out because ticking one does not answer; counted, they would
            // also hide that a box has a single button.
            if (button && !node.as<CheckBox>() && button->isTouchEnabled() && isReachable(*button))
                buttons.push_back(button);
        }
        const auto cancel =
            std::ranges::find_if(buttons, [](const Ref<Button>& each) { return isCancel(*each); });
        // Cancel wins over any other button, and a lone button is taken whatever it says. Two
        // buttons without a cancel among them give no answer, and the search goes on to the next
        // box.
        const Ref<Button> answer = cancel != buttons.end() ? *cancel
                                   : buttons.size() == 1   ? buttons.front()
                                                           : nullptr;
        if (!answer) continue;
        player_.tapAt(answer->getWorldBox().center());
        return true;
    }
    return false;
}

std::optional<std::string> RandomHand::findLastingBlock() {
    // A finger left resting by an earlier press must not take part in the search.
    lift();
    player_.servers().mend();
    for (int tries = 0; tries < kEscapeTries; ++tries) {
        player_.closeAll();
        // A box asks until it is answered, even one that leaves the world free, as a banner does; what the
        // answer opens is closed on the next turn.
        if (answerBox()) {
            player_.wait(kSecondsBetweenEscapeTries);
            continue;
        }
        if (isFree()) return std::nullopt;
        // Even tries aim at buttons only, odd ones at anything touchable, so a screen that opens
        // by some other node is also got through.
        player_.tapAt(aim(tries % 2 == 0).location);
        player_.wait(kSecondsBetweenEscapeTries);
    }
    return "this blocks the screen for good: " + screenName(frontView());
}
