/*
 * Keeps the tree of nodes: who holds whom, which nodes run, and what must be laid out or drawn
 * again. A parent holds its children by `Ref` in order of z, and a child points back with a bare
 * pointer that is cleared when it is unlinked. A parent's enter handler runs before its
 * children's, its exit handler after theirs. Changes set flags on a node, and `markPending`
 * carries word of them up the tree. Handlers may change the tree, so the code that calls them
 * holds the nodes it works on and then checks `parent_` and `running_` again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "base/Runtime.h"
#include "engine/actions/ActionRun.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Arranger.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchHandlers.h"

namespace {

thread_local int liveNodes = 0;
thread_local uint64_t layoutChanges = 0;

/// Calls `visit` for each child as the list stands now, each kept alive while a handler may change the list.
/// Most nodes hold a few children, which are kept on the stack: a window's hundreds of nodes enter and exit
/// without a list made for each.
template <class Visit>
void forEachChildAsNow(const std::vector<Ref<Node>>& children, const Visit& visit) {
    constexpr size_t kOnStack = 8;
    if (children.empty()) return;
    if (children.size() > kOnStack) {
        for (const Ref<Node>& child : std::vector(children)) visit(*child);
        return;
    }
    const size_t count = children.size();
    std::array<Ref<Node>, kOnStack> held;
    std::ranges::copy(children, held.begin());
    for (size_t at = 0; at < count; ++at) visit(*held[at]);
}

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::Node(const Node& other)
    : Owner(other),
      name_(other.name_),
      tag_(other.tag_),
      z_(other.z_),
      position_(other.position_),
      anchor_(other.anchor_),
      scale_(other.scale_),
      size_(other.size_),
      rotation_(other.rotation_),
      color_(other.color_),
      opacity_(other.opacity_),
      grey_(other.grey_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      clips_(other.clips_),
      flippedX_(other.flippedX_),
      flippedY_(other.flippedY_),
      placement_(other.placement_),
      lastFlowSlot_(other.lastFlowSlot_),
      givenSize_(other.givenSize_),
      placedByCode_(other.placedByCode_),
      sizedByCode_(other.sizedByCode_) {
    ++liveNodes;
    // Of the touch handling only the options are copied; the timeline is made anew, bound to this
    // node.
    if (other.touch_) touchHandlers().options = other.touch_->options;
    if (other.timeline_) timeline_ = make<Timeline>(*other.timeline_, *this);
}

Node::~Node() {
    if (counted_) --liveNodes;
    // A child that something else still holds outlives this node and must not point to it.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

int Node::liveCount() {
    return liveNodes;
}

int Node::liveCountInTree() const {
    int count = counted_ ? 1 : 0;
    for (const Ref<Node>& child : children_) count += child->liveCountInTree();
    return count;
}

void Node::stopCounting() {
    if (std::exchange(counted_, false)) --liveNodes;
    for (const Ref<Node>& child : children_) child->stopCounting();
}

Ref<Node> Node::clone() const {
    Ref<Node> copy = cloneSelf();
    const Node& made = *copy;
    // A class that merely inherits `cloneSelf` would yield a copy of its base class; comparing the
    // types exposes that.
    if (typeid(made) != typeid(*this)) {
        throw Error(
            fmt::format("the node '{}' cannot be cloned: {} lacks cloneSelf", name_, typeid(*this).name()));
    }
    copy->children_.reserve(children_.size());
    for (const Ref<Node>& child : children_) {
        // Appended without `attach`: the order by z carries over, nothing is placed or entered,
        // and `flowSlot_`, which the copy constructor leaves out, is set by hand.
        Node& twin = *copy->children_.emplace_back(child->clone());
        twin.parent_ = copy.get();
        twin.flowSlot_ = child->flowSlot_;
    }
    copy->onCloned(*this);
    return copy;
}

Ref<Node> Node::cloneSelf() const {
    return make<Node>(*this);
}

// Climbs from `part` to `source`, then takes the same child index at each level on the way back:
// for the first child of the source's third child, `children_.at(2)` and then `children_.at(0)`.
// Needs the children in the same order as in the source, as `clone` leaves them.
Node& Node::counterpartOf(const Node& source, const Node& part) {
    if (&part == &source) return *this;
    if (!part.parent_) throw Error("a cloned part is no descendant of its source");
    const std::vector<Ref<Node>>& siblings = part.parent_->children_;
    const auto index = std::ranges::find(siblings, &part, &Ref<Node>::get) - siblings.begin();
    return *counterpartOf(source, *part.parent_).children_.at(index);
}

void Node::attach(Node& child) {
    if (child.parent_) throw Error(fmt::format("the node '{}' already has a parent", child.name_));
    // With a loop in the tree, a walk up `parent_` such as that of `isDescendantOf` might never
    // end.
    if (&child == this || isDescendantOf(child)) throw Error("a node cannot hold itself");
    link(child);
    Arranger::place(child);
    if (running_ && child.parent_ == this) child.enter();
}

uint64_t Node::layoutGeneration() {
    return layoutChanges;
}

void Node::layoutChanged() {
    ++layoutChanges;
}

void Node::link(Node& child) {
    layoutChanged();
    const auto z = [](const Ref<Node>& sibling) { return sibling->z_; };
    // Goes after the siblings of equal z: a child of z 0 put among 0, 0, 1 gets index 2. The
    // search needs the list sorted, which is why `setLocalZOrder` takes a node out and puts it
    // back.
    children_.insert(std::ranges::upper_bound(children_, child.z_, {}, z), child);
    child.parent_ = this;
    child.moved_ = true;
    child.reshaped_ = true;
    child.pending_ = true;
    markPending();
}

void Node::unlink(Node& child) {
    layoutChanged();
    // From the back, where `removeAllChildren` takes them.
    const auto found = std::ranges::find(children_.rbegin(), children_.rend(), &child, &Ref<Node>::get);
    // `base()` of a reverse iterator points one past its element, hence the step. The child must
    // be in the list.
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    markPending();
}

void Node::enter() {
    if (running_) return;
    const Ref<Node> self = this;
    // Set before `onEnter`, so that `exit` does its work when a handler removes the node, and a
    // second `enter` returns at once.
    running_ = true;
    layoutChanged();
    if (timeline_) timeline_->rootEntered();
    protect([this] { onEnter(); });
    // It removed itself, and may have gone on to listen.
    if (!running_) endSubscriptions();
    // Checked again for each child, as a handler before it may have stopped this node or moved the
    // child away.
    forEachChildAsNow(children_, [this](Node& child) {
        if (running_ && child.parent_ == this) child.enter();
    });
}

void Node::exit() {
    if (!running_) return;
    const Ref<Node> self = this;
    running_ = false;
    layoutChanged();
    if (heldTouches_ > 0) Director::getInstance().touches().cancelTouchesOf(*this);
    forEachChildAsNow(children_, [this](Node& child) {
        if (!running_ && child.parent_ == this) child.exit();
    });
    protect([this] { onExit(); });
    if (!running_) endSubscriptions();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's `Ref` may be the last one, and the caller may still be inside one of this
    // node's methods.
    Runtime::current().keepUntilFrameEnd(this);
    exit();
    // An exit handler may have removed the node already, or even added it somewhere else.
    if (!parent_ || running_) return;
    parent_->unlink(*this);
    flowSlot_ = 0;
}

void Node::removeAllChildren() {
    const std::vector<Ref<Node>> children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // An earlier child's exit handler may have removed this one already or moved it elsewhere.
        if ((*child)->parent_ == &contentNode()) (*child)->removeFromParent();
    }
}

void Node::removeChildByTag(int64_t tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = getChildByName(name)) child->removeFromParent();
}

void Node::moveTo(Node& parent) {
    if (&parent == this || parent.isDescendantOf(*this)) throw Error("a node cannot hold itself");
    const Ref<Node> self = this;
    if (parent_) parent_->unlink(*this);
    parent.contentNode().link(*this);
    // The layout's constraints were meant for the former parent.
    flowSlot_ = 0;
    placedByCode_ = true;
    // Between two running parents `enter` returns at once, so the node moves without its exit and
    // enter handlers being called; between two at rest `exit` returns likewise.
    if (parent.running_) {
        enter();
    } else {
        exit();
    }
}

void Node::takePlaceOf(Node& other) {
    const Ref<Node> parent = other.parent_;
    if (!parent) throw Error(fmt::format("the node '{}' has no place to take", other.name_));
    name_ = other.name_;
    tag_ = other.tag_;
    z_ = other.z_;
    position_ = other.position_;
    anchor_ = other.anchor_;
    visible_ = other.visible_;
    placement_ = other.placement_;
    placedByCode_ = other.placedByCode_;
    // Copied before the removal, which sets the other's slot to 0.
    flowSlot_ = other.flowSlot_;
    other.removeFromParent();
    parent->attach(*this);
}

std::vector<Ref<Node>> Node::getChildren() const {
    return heldChildren();
}

const std::vector<Ref<Node>>& Node::heldChildren() const {
    return const_cast<Node*>(this)->contentNode().children_;
}

bool Node::isDescendantOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const Ref<Node>& child : heldChildren()) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByTag(int64_t tag) const {
    for (const Ref<Node>& child : heldChildren()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

// For "row/icon", a child named row is searched for icon, and the search goes on if it has none.
// An empty name gives null at once, so "row/" finds nothing.
Node* Node::seek(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name.empty()) return nullptr;

    // Breadth first. A match that lacks the rest of the path gives way to the next one.
    std::vector<const Node*> parents;
    const Node* parent = this;
    for (size_t next = 0;; parent = parents[next++]) {
        for (const Ref<Node>& child : parent->children_) {
            if (child->name_ != name) continue;
            if (slash == std::string_view::npos) return child.get();
            if (Node* found = child->seek(path.substr(slash + 1))) return found;
        }
        for (const Ref<Node>& child : parent->children_) {
            if (!child->children_.empty()) parents.push_back(child.get());
        }
        if (next == parents.size()) return nullptr;
    }
}

void Node::failToFind(std::string_view path) const {
    if (seek(path)) throw Error(fmt::format("the node '{}' in '{}' is of another class", path, name_));
    throw Error(fmt::format("there is no node '{}' in '{}'", path, name_));
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    Node* parent = parent_;
    if (!parent) return;
    // `unlink` drops the parent's `Ref`, which may be the last, and clears `parent_`, hence the
    // copy above. The node ends up after its siblings of equal z, even when its z stays the same.
    const Ref<Node> self = this;
    parent->unlink(*this);
    parent->link(*this);
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    layoutChanged();
    // Set by hand, since `markPending` stops at a hidden node: when this one is being hidden, its
    // parent would not hear of it.
    pending_ = true;
    if (parent_) parent_->markPending();
    Arranger::visibilityChanged(*this);
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return running_;
}

void Node::setColor(Color color) {
    if (std::exchange(color_, color) != color) repaint();
}

void Node::setOpacity(int opacity) {
    const auto clamped = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    const uint8_t was = std::exchange(opacity_, clamped);
    if (was == clamped) return;
    if ((was == 0) != (clamped == 0)) layoutChanged();
    markFaded();
}

void Node::addYield() {
    // Yields are counted: the first makes the change and the last `dropYield` undoes it. A drop
    // without a yield does nothing.
    if (yields_++ > 0) return;
    if (opacity_ != 0) layoutChanged();
    markFaded();
}

void Node::dropYield() {
    if (yields_ == 0 || --yields_ > 0) return;
    if (opacity_ != 0) layoutChanged();
    markFaded();
}

void Node::markFaded() {
    // The parent's drawing changes too when this node fades out.
    moved_ = true;
    reshaped_ = true;
    pending_ = true;
    if (parent_) parent_->markPending();
}

void Node::setGrey(bool grey, bool subtree) {
    const Grey look = !grey ? Grey::None : subtree ? Grey::Subtree : Grey::Self;
    if (std::exchange(grey_, look) != look) markMoved();
}

void Node::setClippingEnabled(bool clips) {
    if (std::exchange(clips_, clips) != clips) markMoved();
}

void Node::repaint() {
    redraw_ = true;
    markPending();
}

void Node::markMoved() {
    reshaped_ = true;
    markPlaced();
}

void Node::markPlaced() {
    layoutChanged();
    moved_ = true;
    markPending();
}

// Stops at a node already pending, whose ancestors were told before, and at one hidden or shown
// with opacity 0, which keeps the change from the screen. The loop never reaches null, as a node
// without a parent returns.
void Node::markPending() {
    for (Node* node = this; !node->pending_; node = node->parent_) {
        node->pending_ = true;
        if (!node->visible_ || node->shownOpacity() == 0 || !node->parent_) return;
    }
}

void Node::runAction(Ref<Action> action, int tag) {
    // Finished runs may stay in the list until they are swept here, which is why the lookups and
    // the count below ask `isLive`.
    std::erase_if(actions_, [](const Ref<ActionRun>& run) { return !run->isLive(); });
    actions_.push_back(make<ActionRun>(std::move(action), tag));
    Motion::begin(*this, actions_.back());
}

void Node::stopActionByTag(int tag) {
    for (const Ref<ActionRun>& run : std::vector(actions_)) {
        if (run->tag() == tag) run->cancel();
    }
}

void Node::stopAllActions() {
    // The list is emptied first, so a run that starts while the others are cancelled is kept.
    for (const Ref<ActionRun>& run : std::exchange(actions_, {})) run->cancel();
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const auto& run) { return run->isLive() && run->tag() == tag; });
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& run) { return run->isLive(); }));
}

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = make<Timeline>(*this);
    return *timeline_;
}

float Node::clipProgress() const {
    // Asking for the progress makes no timeline, unlike `timeline()`.
    return timeline_ ? static_cast<float>(timeline_->progress()) : 0;
}
