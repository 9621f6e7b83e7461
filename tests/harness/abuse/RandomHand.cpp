#include "tests/harness/abuse/RandomHand.h"

#include "app/views/stage/MainView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "tests/harness/tour/ScreenCheck.h"

namespace {

/// The driver's own finger is 0.
constexpr int kOtherFinger = 1;
constexpr int kRestingFinger = 2;

constexpr int kLongestDrag = 400;
constexpr double kFrontViewShare = 0.8;
constexpr int kAimingTries = 12;
constexpr int kEscapeTries = 240;
constexpr double kSecondsBetweenEscapeTries = 0.5;

/// One of these can be touched whenever nothing lies over the world or the login screens.
constexpr std::string_view kLandmarks[] = {"GameView", "Button_Setting", "Button_Login", "Button_QuickLogin",
                                           "Button_EnterGame"};

constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Tab, Key::Backspace, Key::Delete, Key::Left,
                         Key::Right,  Key::Home,  Key::End, Key::W,         Key::A};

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

RandomHand::Aim RandomHand::aim(bool buttonsOnly) {
    const Director& director = Director::getInstance();
    const Node& area = random_.unit() < kFrontViewShare ? frontView() : *director.getRunningScene();
    std::vector<Ref<Node>> targets = Driver::shownBelow(area);
    std::erase_if(targets, [&](const Ref<Node>& node) {
        return !node->isTouchEnabled() || (buttonsOnly && !node.as<Button>());
    });
    for (int tries = 0; tries < kAimingTries && !targets.empty(); ++tries) {
        const Ref<Node> target = anyOf(targets, random_);
        const Rect seen = target->getUnclippedWorldBox().intersection({{}, director.getVisibleSize()});
        if (!seen.empty() && std::ranges::count(director.touchablesAt(seen.center()), target) > 0)
            return {seen.center(), target};
    }
    return {anywhere()};
}

std::string RandomHand::tap() {
    const Aim target = aim();
    const std::string done = "tap " + target.name();
    player_.tapAt(target.location);
    const Ref<EditBox> box = target.node.as<EditBox>();
    return box && box->isEditing() ? done + type() : done;
}

std::string RandomHand::type() {
    const std::string_view text = anyOf(kTexts, random_);
    Director::getInstance().textEntered.emit(text);
    return fmt::format(", type {}, {}", Json(text).dump(), pressKey());
}

std::string RandomHand::tapAnywhere() {
    const Aim target{anywhere()};
    player_.tapAt(target.location);
    return "tap " + target.name();
}

std::string RandomHand::doubleTap() {
    const Aim target = aim();
    const std::string done = "tap twice " + target.name();
    touch(kOtherFinger, target.location, {TouchPhase::Began, TouchPhase::Ended});
    player_.tapAt(target.location);
    return done;
}

std::string RandomHand::tapWithTwoFingers() {
    const Aim first = aim();
    const Aim second = aim();
    const std::string done = fmt::format("hold {} and tap {}", first.name(), second.name());
    touch(kOtherFinger, first.location, {TouchPhase::Began});
    player_.tapAt(second.location);
    touch(kOtherFinger, first.location, {TouchPhase::Ended});
    return done;
}

std::string RandomHand::pressOrLift() {
    if (const auto location = std::exchange(restingFinger_, std::nullopt)) {
        touch(kRestingFinger, *location, {TouchPhase::Ended});
        return "lift";
    }
    const Aim target = aim();
    const std::string done = "press " + target.name();
    restingFinger_ = target.location;
    touch(kRestingFinger, target.location, {TouchPhase::Began});
    return done;
}

std::string RandomHand::drag() {
    const Aim target = aim();
    const Vec2 offset{random_.between(-kLongestDrag, kLongestDrag),
                      random_.between(-kLongestDrag, kLongestDrag)};
    const std::string done = fmt::format("drag {} by {},{}", target.name(), offset.x, offset.y);
    player_.dragFrom(target.location, offset);
    return done;
}

std::string RandomHand::pressKey() {
    const Key key = anyOf(kKeys, random_);
    player_.pressKey(key);
    return fmt::format("key {}", static_cast<int>(key));
}

bool RandomHand::isFree() const {
    Director& director = Director::getInstance();
    // The update screen has dead ends on purpose, and a client that is ending blocks nobody.
    if (!MainView::getInstance() || director.hasEnded()) return true;
    return std::ranges::any_of(kLandmarks, [&](std::string_view name) {
        const Ref<Node> landmark = player_.tryFind(name);
        if (!landmark) return false;
        // Only a real touch shows what listeners make of it.
        const Vec2 middle = landmark->getWorldBox().center();
        touch(kOtherFinger, middle, {TouchPhase::Began});
        const bool reached = std::ranges::count(director.touches().holdersOf(kOtherFinger), landmark) > 0;
        touch(kOtherFinger, middle, {TouchPhase::Cancelled});
        return reached;
    });
}

std::optional<std::string> RandomHand::findLastingBlock() {
    if (restingFinger_) pressOrLift();
    player_.servers().mend();
    for (int tries = 0; tries < kEscapeTries; ++tries) {
        player_.closeAll();
        if (isFree()) return std::nullopt;
        player_.tapAt(aim(tries % 2 == 0).location);
        player_.wait(kSecondsBetweenEscapeTries);
    }
    return "this blocks the screen for good: " + screenName(frontView());
}
