/*
 * Plays input into the running scene through the Director's touch and key entry points, then lets
 * the scene step so that the input takes effect. A path or a text is first resolved to a shown
 * node; `reach` scrolls it into view and picks the point to touch, and `putDown` checks before and
 * after the touch begins that the right node gets it. `send` remembers where the finger is, and
 * `release` lifts it from there, so a press or a drag must come first. Failures are thrown as
 * errors, which name the node by its path where there is one.
 */
#include "engine/testing/Driver.h"

#include <algorithm>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/actions/Motion.h"
#include "engine/render/OffScreen.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr int kFinger = 0;
constexpr int kDragSteps = 12;
constexpr int kRestSteps = 12;

[[noreturn]] void fail(const Node& node, std::string_view problem) {
    throw Error(fmt::format("'{}' {}", Driver::describe(node), problem));
}

// A parent comes before its children and an earlier sibling before a later one, so the last node
// is the one drawn in front. A hidden node leaves out everything below it.
void collectShown(const Node& parent, std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& child : parent.getChildren()) {
        if (!child->isShown()) continue;
        nodes.push_back(child);
        collectShown(*child, nodes);
    }
}

/// The nodes below `root` that one part of a path may mean, the likeliest first.
std::vector<Ref<Node>> candidates(const Node& root, std::string_view part) {
    const size_t mark = part.find('#');
    std::vector<Ref<Node>> nodes = Driver::shownBelow(root);
    std::erase_if(nodes, [&](const Ref<Node>& node) { return node->getName() != part.substr(0, mark); });
    // Reversed, because the last one drawn is the front-most.
    if (mark == std::string_view::npos) return {nodes.rbegin(), nodes.rend()};

    // Sorts from the top down, then from left to right. Heights are rounded so that a fraction of
    // a unit does not split a row: middles at (300, 99.8) and (20, 100.2) both count as height
    // 100, and the one at 20 comes first.
    std::ranges::stable_sort(nodes, {}, [](const Ref<Node>& node) {
        const Vec2 middle = node->getWorldBox().center();
        return std::pair(-std::round(middle.y), middle.x);
    });
    // Ordinals count from 1. A number that does not parse becomes 0 and, like one past the end,
    // matches nothing.
    const int64_t ordinal = parseInt(part.substr(mark + 1)).value_or(0);
    if (ordinal < 1 || ordinal > std::ssize(nodes)) return {};
    return {nodes[ordinal - 1]};
}

// Backtracks: where a match for the first part has no match for the rest below it, the next one is
// tried. For "row/btn_buy" with two rows shown, of which only the one behind holds the button, the
// front row fails and the other gives the node. A part with an ordinal has one candidate at most,
// so nothing else is tried for it.
Node* resolve(const Node& root, std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ref<Node>& node : candidates(root, path.substr(0, slash))) {
        if (slash == std::string_view::npos) return node.get();
        if (Node* found = resolve(*node, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

/// The shown nodes below `root` that have a text, without the parts of a button or an edit box that repeat
/// it.
std::vector<Ref<Node>> textsBelow(const Node& root) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& node : Driver::shownBelow(root)) {
        const std::string text = Driver::textOf(*node).value_or("");
        // A button comes before its own title in drawing order, so the title is compared with the
        // button and dropped. A part with a different text is kept, and later nodes are then
        // compared with it.
        const bool repeats =
            !nodes.empty() && node->isDescendantOf(*nodes.back()) && text == Driver::textOf(*nodes.back());
        if (!text.empty() && !repeats) nodes.push_back(node);
    }
    return nodes;
}

/// Whether a touch that `receiver` gets counts as one on `target`.
bool standsFor(const Node& receiver, const Node& target) {
    if (&receiver == &target) return true;
    // A label on a button, say, takes no touches itself, so the button may get them in its place.
    // A target that does take touches must get them itself.
    return !target.isTouchEnabled() && (target.isDescendantOf(receiver) || receiver.isDescendantOf(target));
}

void requireAmong(const std::vector<Ref<Node>>& receivers, const Node& target) {
    const auto fits = [&](const Ref<Node>& receiver) { return standsFor(*receiver, target); };
    if (std::ranges::any_of(receivers, fits)) return;
    if (receivers.empty()) fail(target, "takes no touches");
    fail(target, fmt::format("is covered by '{}'", Driver::describe(*receivers.back())));
}

void strike(Key key) {
    for (const bool down : {true, false}) Director::getInstance().keyChanged.emit(key, down);
}

void dumpBelow(const Node& parent, int depth, std::string& out) {
    for (const Ref<Node>& node : parent.getChildren()) {
        if (!node->isShown()) continue;
        const Rect box = node->getWorldBox();
        const std::optional<std::string> text = Driver::textOf(*node);
        // The empty string padded to `depth * 2` makes the indent: four blanks at depth 2.
        out += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}{}\n", "", depth * 2,
                           node->getName().empty() ? "-" : node->getName(), box.left(), box.bottom(),
                           box.size.width, box.size.height, text ? " \"" + *text + "\"" : "",
                           node->isTouchEnabled() ? " touchable" : "", node->isEnabled() ? "" : " disabled");
        dumpBelow(*node, depth + 1, out);
    }
}

}  // namespace

void Driver::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        Runtime::current().step();
        if (drawFrame_) drawFrame_();
    }
}

void Driver::wait(double seconds) {
    // Rounds up to whole steps. The tolerance keeps a floating-point excess from costing one more:
    // were a step 0.1 seconds, 0.1 + 0.2 would divide to just above 3 and round up to 4.
    step(static_cast<int>(std::ceil((seconds - kTimeTolerance) / kStepSeconds)));
}

Node& Driver::scene() {
    Node* scene = Director::getInstance().getRunningScene();
    if (!scene) throw Error("no scene is running");
    return *scene;
}

std::vector<Ref<Node>> Driver::shownBelow(const Node& root) {
    std::vector<Ref<Node>> nodes;
    collectShown(root, nodes);
    return nodes;
}

Node* Driver::tryFind(std::string_view path) const {
    return path.empty() ? nullptr : resolve(scene(), path);
}

Node& Driver::find(std::string_view path) const {
    if (Node* node = tryFind(path)) return *node;
    // No shown node matched, so one that `seek` still finds is reported as hidden rather than
    // missing.
    if (const Node* hidden = scene().seek(path)) fail(*hidden, "is hidden");

    constexpr size_t kNamesListed = 60;
    const std::vector<Ref<Node>> nodes = shownBelow(scene());
    std::vector<std::string> names;
    // Goes from the front to the back and lists each name once, up to the limit, to keep the
    // message short.
    for (auto node = nodes.rbegin(); node != nodes.rend() && names.size() < kNamesListed; ++node) {
        const std::string& name = (*node)->getName();
        if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    throw Error(fmt::format("no node '{}' is shown; in front are: {}", path, join(names, " ")));
}

Node* Driver::tryFindText(std::string_view text) const {
    Node* found = nullptr;
    for (const Ref<Node>& node : textsBelow(scene())) {
        // The search goes on after a match, since a later node is drawn further in front.
        if (textOf(*node) == text) found = node.get();
    }
    return found;
}

bool Driver::showsText(std::string_view part) const {
    return std::ranges::any_of(textsBelow(scene()), [&](const Ref<Node>& node) {
        // The optional always holds a value here: `textsBelow` keeps only nodes whose text is not
        // empty.
        return textOf(*node)->find(part) != std::string::npos;
    });
}

std::string Driver::text(std::string_view path) const {
    const Node& node = find(path);
    if (const std::optional<std::string> own = textOf(node)) return *own;
    std::vector<std::string> texts;
    for (const Ref<Node>& part : textsBelow(node)) texts.push_back(*textOf(*part));
    return join(texts, " ");
}

// An empty string means that the class has a text which is blank now; no value means that the
// class has none, which makes `text` gather the texts below the node instead.
std::optional<std::string> Driver::textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node)) return digits->getString();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->getTitleText();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->getText();
    return std::nullopt;
}

// Built from the node upwards, skipping unnamed ancestors. An unnamed label "Buy" in "row" in
// "shop" gives "shop/row/Buy".
std::string Driver::describe(const Node& node) {
    std::string path = node.getName().empty() ? textOf(node).value_or("(unnamed)") : node.getName();
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (!parent->getName().empty()) path = parent->getName() + "/" + path;
    }
    return path;
}

Vec2 Driver::reach(Node& node) {
    if (!node.isShown()) fail(node, "is hidden");
    if (!node.canTakeTouches()) fail(node, "is disabled");
    if (node.getWorldBox().empty()) fail(node, "has no size");
    // Goes from the innermost view outwards, so each outer view scrolls to where the inner ones
    // have left the node.
    for (Ref<Node> parent = node.getParent(); parent; parent = parent->getParent()) {
        if (const Ref<ScrollView> view = parent.as<ScrollView>()) view->scrollIntoView(node);
    }
    // Aims at the middle of what can be seen, not of the whole box: a node from -40 to 100 across,
    // cut only by the screen's left edge, is touched at 50 and not at 30.
    const Rect seen =
        node.getUnclippedWorldBox().intersection({{}, Director::getInstance().getVisibleSize()});
    if (seen.empty()) fail(node, "is off screen or clipped away");
    return seen.center();
}

void Driver::putDown(Node& node) {
    // Keeps the node alive through the touch: a listener may take it out of the scene, and it is
    // asked again afterwards.
    const Ref<Node> target = node;
    const Vec2 location = reach(node);
    // Checked for a button by itself, because `standsFor` would let a parent or a child take the
    // touch in its place.
    if (target.as<Button>() && !node.isTouchEnabled()) fail(node, "takes no touches");
    Director& director = Director::getInstance();
    // Tested before anything is sent, so a covered node fails without the scene having been
    // touched.
    if (node.isTouchEnabled()) requireAmong(director.touchablesAt(location), node);

    // Only a real touch shows what listeners make of it.
    send(TouchPhase::Began, location);
    // The touch itself may have disabled or removed the node, which then need not hold the finger.
    if (!node.canTakeTouches()) return;
    try {
        requireAmong(director.touches().holdersOf(kFinger), node);
    } catch (const Error&) {
        // Withdraws the finger before the error goes on, so that no touch is left under way.
        send(TouchPhase::Cancelled, location);
        throw;
    }
}

void Driver::send(TouchPhase phase, Vec2 location) {
    finger_ = location;
    Director::getInstance().touch(phase, kFinger, location);
}

void Driver::tap(Node& node) {
    putDown(node);
    release();
}

void Driver::tapText(std::string_view text) {
    Node* node = tryFindText(text);
    if (!node) throw Error(fmt::format("the text '{}' is not shown", text));
    tap(*node);
}

void Driver::tapLink(std::string_view text) {
    for (const Ref<Node>& node : textsBelow(scene())) {
        auto* rich = dynamic_cast<RichText*>(node.get());
        if (!rich) continue;
        const std::vector<Markup::Link>& links = rich->getLinks();
        // The same index picks a link and its box. The first match in drawing order is tapped
        // without the checks of `putDown`.
        for (int link = 0; link < std::ssize(links); ++link) {
            if (links[link].text == text)
                return tapAt(rich->convertToWorldSpace(rich->getLinkBox(link).center()));
        }
    }
    throw Error(fmt::format("no link '{}' is shown", text));
}

void Driver::tapAt(Vec2 location) {
    send(TouchPhase::Began, location);
    release();
}

void Driver::press(std::string_view path) {
    putDown(find(path));
    settle();
}

void Driver::release() {
    send(TouchPhase::Ended, finger_);
    settle();
}

void Driver::hold(std::string_view path, double seconds) {
    putDown(find(path));
    wait(seconds);
    release();
}

void Driver::drag(std::string_view path, Vec2 offset) {
    dragFrom(reach(find(path)), offset);
}

void Driver::dragFrom(Vec2 location, Vec2 offset) {
    send(TouchPhase::Began, location);
    for (int i = 1; i <= kDragSteps; ++i) {
        // Each place is reckoned from the start, so rounding does not add up and the last move
        // lands on the full offset. An offset of 120 moves by 10 in each of the 12 steps.
        send(TouchPhase::Moved, location + offset * (static_cast<float>(i) / kDragSteps));
        step();
    }
    step(kRestSteps);
    release();
}

void Driver::type(std::string_view path, std::string_view text) {
    const Ref<EditBox> box = find<EditBox>(path);
    tap(*box);
    if (!box->isEditing()) fail(*box, "did not begin editing");
    // The tap left the caret anywhere in the text.
    for (int left = utf8::length(box->getText()); left > 0; --left) {
        strike(Key::Delete);
        strike(Key::Backspace);
    }
    Director::getInstance().textEntered.emit(text);
    box->endEditing();
    settle();
}

void Driver::pressKey(Key key) {
    strike(key);
    settle();
}

std::string Driver::dump() const {
    std::string out;
    dumpBelow(scene(), 0, out);
    return out;
}

void Driver::screenshot(const std::string& path, float pixelsPerPoint) const {
    OffScreen::getInstance().saveScreenshot(path, pixelsPerPoint);
}
