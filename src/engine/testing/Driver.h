#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Director.h"

/// Plays the running scene as a player does, on a stepped clock. Whatever a player could not do throws an
/// `Error` that says why.
///
/// A path is a node's name, or "row/btn_buy" for one inside another. It means the front-most node that is
/// shown; "btn_buy#2" is the second such node in reading order. Each input is followed by `settle`.
class Driver {
public:
    virtual ~Driver() = default;

    void step(int steps = 1);
    void wait(double seconds);
    /// Called after every step, where a window draws its frame; none stops it.
    void drawEachFrame(std::function<void()> draw) { drawFrame_ = std::move(draw); }
    /// Lets an input take effect: one step, unless a harness knows better.
    virtual void settle() { step(); }

    Node* tryFind(std::string_view path) const;
    Node& find(std::string_view path) const;
    template <class T>
    T& find(std::string_view path) const {
        T* found = dynamic_cast<T*>(&find(path));
        if (!found) throw Error("'" + std::string(path) + "' is of another class");
        return *found;
    }
    /// The front-most shown node whose whole text that is; a button, rather than its title.
    Node* tryFindText(std::string_view text) const;
    bool isShown(std::string_view path) const { return tryFind(path) != nullptr; }
    /// Whether any shown text contains `part`.
    bool showsText(std::string_view part) const;
    /// Of a label, rich text (without its tags), button or edit box. Any other node gives the texts shown in
    /// it, with a blank between them.
    std::string text(std::string_view path) const;

    /// Scrolls the node into view and touches its middle. Throws when it is hidden, disabled, off screen,
    /// covered, or deaf to touches. A text or picture may pass the touch to the node that holds it.
    void tap(std::string_view path) { tap(find(path)); }
    void tap(Node& node);
    void tapText(std::string_view text);
    /// Taps the first letter of the shown link of that text, in whatever rich text holds it.
    void tapLink(std::string_view text);
    /// Touches whatever is there.
    void tapAt(Vec2 location);
    /// As `tap`, but the finger stays down until `release`.
    void press(std::string_view path);
    void release();
    void hold(std::string_view path, double seconds);
    /// From the node's middle. The finger comes to rest before it lifts, so nothing is flung.
    void drag(std::string_view path, Vec2 offset);
    void dragFrom(Vec2 location, Vec2 offset);

    /// Taps the edit box, erases its text, types the new one and ends the editing.
    void type(std::string_view path, std::string_view text);
    void pressKey(Key key);

    /// The shown nodes with their boxes and texts, one to a line.
    std::string dump() const;
    void screenshot(const std::string& path, float pixelsPerPoint = 1) const;

    /// The node's own text, if its class has one.
    static std::optional<std::string> textOf(const Node& node);
    /// The names from the scene down to the node, for messages.
    static std::string describe(const Node& node);
    /// The shown nodes below `root`, in drawing order.
    static std::vector<Ref<Node>> shownBelow(const Node& root);

private:
    static Node& scene();
    static Vec2 reach(Node& node);
    void putDown(Node& node);
    void send(TouchPhase phase, Vec2 location);

    Vec2 finger_;
    std::function<void()> drawFrame_;
};
