#pragma once

#include <string_view>

#include "base/Signal.h"
#include "engine/scene/Node.h"

enum class Key { Other, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, W, A, S, D };

/// Owns the running scene, and is where the window, or a test, brings its input.
class Director : public Object {
public:
    static Director& getInstance();

    /// The scene gets the visible size, and enters in the next step.
    void replaceScene(Ref<Node> scene);
    Node* getRunningScene() const;

    /// In points. The world's origin is its lower left corner.
    Size getVisibleSize() const;
    /// Lays the running scene out again.
    void setVisibleSize(Size size);

    void draw(Canvas& canvas);

    void touch(TouchPhase phase, int id, Vec2 location);
    void wheel(Vec2 location, Vec2 notches);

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
};
