#pragma once

#include "app/views/stage/View.h"

/// A title over two blocks of markup: a feather's effect at its level and at the next. Any touch closes it.
class WingEquipAttr : public View {
public:
    WingEquipAttr(std::string first, std::string second, std::string title)
        : blocks_{std::move(first), std::move(second)}, title_(std::move(title)) {}

    /// Covers the screen from within `parent`, with the panel's upper left corner at that point of it.
    void attachTo(Node& parent, Vec2 point);

protected:
    void onEnter() override;

private:
    std::array<std::string, 2> blocks_;
    std::string title_;
};
