#pragma once

#include <string_view>

#include "base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

enum class Key { Other, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, W, A, S, D };

/// Owns the running scene, and is where the window, or a test, brings its input.
class Director : public Owner {
public:
    static Director& getInstance();
    Director();

    /// The scene gets the visible size, and enters in the next step.
    void replaceScene(Ref<Node> scene);
    Node* getRunningScene() const;

    /// In points. The world's origin is its lower left corner.
    Size getVisibleSize() const;
    /// Lays the running scene out again, then says so through `resized`.
    void setVisibleSize(Size size);

    void draw(Canvas& canvas);

    void touch(TouchPhase phase, int id, Vec2 location);
    void wheel(Vec2 location, Vec2 notches);
    /// The touchable nodes that would get a touch at `location`, the front one first. Nothing is called, so
    /// nodes that decide in a `TouchListener` are left out.
    std::vector<Ref<Node>> touchablesAt(Vec2 location) const;
    TouchDispatcher& touches() { return touches_; }

    /// The running scene was laid out at a new visible size: what code sized against its layout's room
    /// (a list trimmed to whole rows) takes that room again here.
    Signal<Size> resized;
    /// Each new touch, before any node is asked: an edit box ends its editing here.
    Signal<const Touch&> touchStarted;
    Signal<Key, bool /*down*/> keyChanged;
    /// Text that was typed, committed by the input method, or pasted.
    Signal<std::string_view> textEntered;
    /// The input method's unfinished text; empty when it has ended.
    Signal<std::string_view> textComposed;
    /// The node that takes typed text, if any. The window runs the input method beside it.
    Weak<Node> textFocus;

    /// Asks the window to close.
    void end();
    bool hasEnded() const;

    /// The client is ending: the scene exits while all that it uses is still there.
    void endSubscriptions() override;

private:
    void enterNextScene();
    void exitScene();

    Ref<Node> scene_;
    Ref<Node> nextScene_;
    Size visibleSize_{960, 640};
    TouchDispatcher touches_;
    bool ended_ = false;
};
