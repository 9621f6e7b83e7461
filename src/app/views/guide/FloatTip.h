#pragma once

#include <string>

#include "app/views/stage/View_Guide.h"

/// A bubble of markup that points at a widget. It stays hidden through its delay.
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

    Weak<Node> anchor_;
    std::string text_;
    FloatTipOptions options_;
};
