#pragma once

#include <string>

#include "app/views/stage/View_Guide.h"

/// A bubble of markup that points at a widget. It stays hidden through its delay. It stands at the corner of
/// the widget that the guide asks for, else at another corner, else beside the widget, wherever that keeps it
/// on the screen and clear of what the HUD keeps clear: the buttons and their captions, and the names.
class FloatTip : public Node {
public:
    FloatTip(Node& anchor, std::string text, FloatTipOptions options)
        : anchor_(anchor), text_(std::move(text)), options_(options) {}

    /// Whether `path` begins with `prefix`, in which a dot stands for any character. An empty one matches
    /// nothing.
    static bool matches(std::string_view path, std::string_view prefix);

protected:
    void onEnter() override;

private:
    void show();
    void follow();
    /// Stands at the point of `anchor`, a box on the screen, that the corner in use points at.
    void standAt(const Rect& anchor);
    /// Chooses the tip's place for the anchor where it stands now.
    void place();

    Weak<Node> anchor_;
    std::string text_;
    FloatTipOptions options_;
    Weak<Node> bubble_;
    FloatTipOptions::Arrow corner_ = options_.arrowPos;
    /// Where the anchor stood at the last frame, and whether the tip has been placed for that.
    Rect anchorBox_;
    bool placed_ = false;
};
