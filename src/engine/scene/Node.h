#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/Geometry.h"
#include "engine/scene/Touch.h"

class Action;
class ActionRun;
class Attribute;
class Canvas;
class Timeline;
class TouchHandlers;
struct Placement;

/// An element of the scene. Its own space starts at its lower left corner; its anchor is the point of its box
/// that sits at its position and that it scales and turns about. Pictures, texts and buttons are anchored at
/// their centre, containers at their lower left corner. Any node with a size can be made tappable.
class Node : public Owner {
public:
    Node();
    ~Node() override;

    /// A deep copy, without handlers, actions or listeners.
    Ref<Node> clone() const;
    template <class T>
    Ref<T> cloneAs() const {
        return clone().template as<T>();
    }

    /// The nodes that exist on this thread, for leak checks. The layouts' prototypes are not counted.
    static int liveCount();
    /// How many of those this subtree holds, a widget's own parts (a scroll view's container) included.
    int liveCountInTree() const;

    /// Grows whenever something changes that decides where nodes lie and what shows of them: a place, size,
    /// scale, turn or clip, the tree and its order, visibility, a fade to or from nothing (a yield too),
    /// entering or leaving, a text that comes or goes, touchability, a pane's picture or colour, a colour
    /// layer's fill that grows more or less opaque, a sprite's picture that comes or goes (which makes a node
    /// that takes touches a control or no longer one). What changes only how a node draws (a tint, another
    /// picture in place of one, the moment an effect shows) leaves it as it was, so a survey of the scene's
    /// layout (where a tapping hand may point) holds while it stays the same.
    static uint64_t layoutGeneration();
    /// Said by a setter of anything else that such a survey reads.
    static void layoutChanged();

    // The tree

    /// Runs the child's enter at once when this node is running. Equal z draws in insertion order, and
    /// negative z behind the parent.
    template <class T>
    T& addChild(const Ref<T>& child) {
        contentNode().attach(*child);
        return *child;
    }
    template <class T>
    T& addChild(const Ref<T>& child, int z) {
        child->setLocalZOrder(z);
        return addChild(child);
    }
    template <class T>
    T& addChild(const Ref<T>& child, int z, int64_t tag) {
        child->setTag(tag);
        return addChild(child, z);
    }
    /// Makes a `T` and adds it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    /// Loads a layout file, adds it and lays it out against this node. Gives its root.
    Node& addLayout(std::string_view name, int z = 0);

    /// Runs exit at once; the node lives at least to the end of the frame. Safe to repeat.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int64_t tag);
    void removeChildByName(std::string_view name);
    /// Changes the parent with neither exit nor enter.
    void moveTo(Node& parent);
    /// Removes `other` and stands where it stood, with its name, tag, visibility and layout constraints.
    void takePlaceOf(Node& other);

    Node* getParent() const { return parent_; }
    /// A copy in drawing order, so that the tree may change while it is walked.
    std::vector<Ref<Node>> getChildren() const;
    /// The children themselves, in drawing order, for a walk that changes nothing in the tree: one that runs
    /// at every frame would otherwise copy them at every node.
    const std::vector<Ref<Node>>& heldChildren() const;
    int getChildrenCount() const { return static_cast<int>(heldChildren().size()); }
    bool isRunning() const { return running_; }
    bool isActive() const override { return running_; }
    bool isDescendantOf(const Node& ancestor) const;

    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int64_t tag) const;
    /// The nearest descendant of that name, or null. "row/btn_buy" looks for the second inside the first.
    Node* seek(std::string_view path) const;
    template <class T = Node>
    T* tryFind(std::string_view path) const {
        return dynamic_cast<T*>(seek(path));
    }
    /// As `tryFind`, for what the layout must hold: throws when it is missing or of another class.
    template <class T = Node>
    T& find(std::string_view path) const {
        T* found = tryFind<T>(path);
        if (!found) failToFind(path);
        return *found;
    }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int64_t getTag() const { return tag_; }
    void setTag(int64_t tag) { tag_ = tag; }
    int getLocalZOrder() const { return z_; }
    /// Also moves the node in front of its siblings of that z.
    void setLocalZOrder(int z);

    // Geometry

    Vec2 getPosition() const { return position_; }
    /// A position or size set by code overrides the layout file's constraints on it.
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    /// An offset on top of the position, with which a clip moves a node without taking it from its place.
    void setDrift(Vec2 offset);
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size);
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    /// In degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    /// Mirrors the node within its box.
    void setFlipped(bool x, bool y = false);
    /// Puts the middle of this node's box at the middle of its parent's.
    void centerInParent();
    /// Applies the edge and percent constraints of everything below this node again.
    void doLayout();
    /// Hands the node's place, size and scale back to its layout's constraints, which code had overridden,
    /// and applies them; a node that no layout placed keeps them.
    void followLayout();
    /// Lets the children that code added to a layout's `row`, `column` or `grid` take their places in it.
    void arrange();

    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
    /// In the parent's space.
    Rect getBoundingBox() const { return nodeToParent().apply(Rect{{}, size_}); }
    Rect getWorldBox() const { return nodeToWorld().apply(Rect{{}, size_}); }
    /// What the ancestors that clip leave of the world box.
    Rect getUnclippedWorldBox() const;

    // The look

    bool isVisible() const { return visible_; }
    /// A hidden node keeps listening and ticking, but takes no touches.
    virtual void setVisible(bool visible);
    /// Running and visible, with all of its ancestors.
    bool isShown() const;
    /// Multiplies this node's own colours.
    Color getColor() const { return color_; }
    void setColor(Color color);
    /// 0 to 255. It multiplies down the subtree.
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Out of sight for what stands over it, apart from the opacity that its own code sets, so that neither
    /// undoes the other: each `addYield` keeps it hidden with its subtree until its `dropYield`. A copy
    /// starts with none.
    void addYield();
    void dropYield();
    bool isYielded() const { return yields_ > 0; }
    /// The opacity it is drawn at: its own, or 0 while it yields.
    int shownOpacity() const { return yields_ > 0 ? 0 : opacity_; }
    bool isGrey() const { return grey_ != Grey::None; }
    void setGrey(bool grey, bool subtree = true);
    /// Children are drawn, and take touches, only inside this node's box.
    void setClippingEnabled(bool clips);
    bool isClippingEnabled() const { return clips_; }

    // Actions and animation

    /// An action waits until the node is running, and ends when it exits.
    void runAction(Ref<Action> action, int tag = -1);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;
    /// The clips of the layout or animation file of which this node is the root; empty for any other node.
    Timeline& timeline();

    // Touch. Handlers replace the former one, and stay when the node leaves the scene.

    /// Makes the node touchable, and calls back when a touch that began on it ends on it.
    void onClick(Callback<> callback);
    void onClick(std::string_view sound, Callback<> callback);
    /// Makes the node touchable, and reports each phase. A touch that is lifted outside ends as `Cancelled`.
    void onTouch(Callback<void(TouchPhase, const Touch&)> callback);
    void setTouchListener(TouchListener listener);
    /// A touchable node claims the touches that begin on it, with or without a handler.
    void setTouchEnabled(bool touchable);
    bool isTouchEnabled() const;
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    /// Nothing in a disabled subtree takes touches.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Shown and enabled, with all of its ancestors.
    bool canTakeTouches() const;
    /// Limits touches to a polygon in the node's own space.
    void setHitArea(std::vector<Vec2> polygon);
    bool hitTest(Vec2 world) const;

    /// Takes one attribute of a layout file; false when this class has none of that name. An override passes
    /// what it does not know to its base.
    virtual bool configure(const Attribute& attribute);

    /// The node that holds this one's children, whether a layout or code adds them: a scroll view's inner
    /// node.
    virtual Node& contentNode() { return *this; }

    /// Says that `draw` would now draw something else. A frame reuses what a node drew before until then, so
    /// each setter of what `draw` reads calls this.
    void repaint();

protected:
    /// Copies what `clone` copies, but not the children.
    Node(const Node& other);
    /// A class that layouts can hold overrides this with `return make<Self>(*this)`. Throws for a class that
    /// does not.
    virtual Ref<Node> cloneSelf() const;
    /// The copy has its children now: a class that holds some of them by `Ref` finds them again here.
    virtual void onCloned(const Node& /*source*/) {}

    /// For `onCloned`: this copy's counterpart of `part`, a descendant of `source`. Null gives null.
    template <class T>
    Ref<T> counterpart(const Node& source, const Ref<T>& part) {
        return part ? static_cast<T*>(&counterpartOf(source, *part)) : nullptr;
    }

    /// Takes a child of this node's layout element.
    virtual void addLayoutChild(const Ref<Node>& child) { contentNode().addChild(child); }
    /// The layout element's attributes and children are all there.
    virtual void onLayoutLoaded() {}
    /// Takes the size that the layout asks for. It leaves a side that is 0 to the node.
    virtual void resizeByLayout(Size size);
    /// The element's `row`, `column` or `grid` needs this much room. A class with a `contentNode` of its own
    /// sizes that node here.
    virtual void onContentMeasured(Size content);

    /// Runs before the enter of the children, on every entry.
    virtual void onEnter() {}
    /// Runs after the exit of the children. The node's listeners, timers, actions and requests end
    /// afterwards.
    virtual void onExit() {}
    virtual void onSizeChanged() {}
    /// Draws the node itself, in its own space.
    virtual void draw(Canvas& /*canvas*/) const {}
    /// How far the timeline's clip has come, from 0 to 1; 0 before any has played.
    float clipProgress() const;
    /// A size that follows from the content (a text, a picture); unlike `setContentSize` it keeps
    /// constraints.
    void setNaturalSize(Size size);

    /// The default claims a touch for the listener, or when the node is touchable and hit, and runs the
    /// handlers.
    virtual TouchClaim touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    /// A finger is, or is no longer, down on this touchable node.
    virtual void onPressedChanged(bool /*pressed*/) {}
    /// A tap is complete; runs before the click handler.
    virtual void onTapped() {}
    /// Asked on each move of a touch that a descendant holds, the nearest ancestor first. True takes the
    /// touch over: the descendant's is cancelled, and this node gets the moves and the end.
    virtual bool interceptTouch(const Touch& /*touch*/) { return false; }
    /// True while no ancestor may take over a touch that this node holds: a slider that is being dragged.
    virtual bool keepsTouch() const { return false; }
    /// The mouse wheel turned over this node or a descendant. True when that was used.
    virtual bool wheelTurned(Vec2 /*notches*/) { return false; }

private:
    enum class Grey : uint8_t { None, Self, Subtree };
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    friend class Arranger;
    friend class Director;
    friend class LayoutBuilder;
    friend class LayoutLibrary;
    friend class ScenePainter;
    friend class TouchDispatcher;
    friend class TouchHandlers;

    void attach(Node& child);
    void link(Node& child);
    /// The caller keeps the child alive.
    void unlink(Node& child);
    /// Leaves this subtree out of `liveCount`.
    void stopCounting();
    /// The transforms, opacity or clip of this subtree changed: the next frame draws all of it again.
    void markMoved();
    /// Only the node's place changed: the next frame may copy its subtree's drawing moved.
    void markPlaced();
    /// Something in this subtree is to be drawn again: the next frame walks down to it.
    void markPending();
    /// Its own opacity, or whether it yields, changed.
    void markFaded();
    void enter();
    void exit();
    void resize(Size size);
    Node& counterpartOf(const Node& source, const Node& part);
    TouchHandlers& touchHandlers();
    [[noreturn]] void failToFind(std::string_view path) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    int64_t tag_ = -1;
    int z_ = 0;
    Vec2 position_;
    Vec2 drift_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    uint8_t opacity_ = 255;
    uint8_t yields_ = 0;
    Grey grey_ = Grey::None;
    bool visible_ = true;
    bool enabled_ = true;
    bool running_ = false;
    bool clips_ = false;
    bool counted_ = true;
    bool flippedX_ = false;
    bool flippedY_ = false;

    /// What the layout file says of this node's box. Clones share it.
    Ref<Placement> placement_;
    /// The node's turn in its parent's row, column or grid, from 1; 0 when it has none.
    int flowSlot_ = 0;
    int lastFlowSlot_ = 0;
    /// The width and height that the layout last gave the node; 0 where it gave none.
    std::array<float, 2> givenSize_{};
    bool placedByCode_ = false;
    bool sizedByCode_ = false;
    bool resizingByLayout_ = false;
    bool arranging_ = false;

    /// As of the last frame that drew the node; `moved_` says that they are out of date.
    Affine drawnTransform_;
    Rect drawnBounds_;
    /// How far, in pixels, the quads of the last frame of this node and of all below it lie from where their
    /// drawn transforms put them: an ancestor's drawing was copied, moved, and their transforms were left to
    /// be worked out when they are next drawn. It is handed down to the children when the node is.
    Vec2 copiedBy_;
    bool moved_ = true;
    /// Something other than the node's place changed with `moved_`.
    bool reshaped_ = true;
    /// Something of the node's own drawing, or of its subtree's, was cut or left out by the clip in the last
    /// frame that drew it, or depended on where the clip lies.
    bool cutSelf_ = false;
    bool cutBelow_ = false;
    /// The node's own drawing is out of date.
    bool redraw_ = true;
    /// `moved_` or `redraw_` is set in this subtree. It is set on the way up to the nearest node that is
    /// hidden, or already pending.
    bool pending_ = true;

    /// Where the quads of the last frame that drew the node lie, so that an unchanged one copies them. The
    /// subtree's begin after its parent's begin, and the node's own after the subtree's; `paintedIn_` is the
    /// frame in which the parent last drew its children, and `walkedIn_` the one in which this node did.
    uint32_t paintedIn_ = 0;
    uint32_t walkedIn_ = 0;
    int paintedAt_ = 0;
    int paintedCount_ = 0;
    int ownAt_ = 0;
    int ownCount_ = 0;

    int heldTouches_ = 0;
    std::unique_ptr<TouchHandlers> touch_;
    std::vector<Ref<ActionRun>> actions_;
    Ref<Timeline> timeline_;
};
