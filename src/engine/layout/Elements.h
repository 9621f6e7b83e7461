#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// A kind of layout element.
struct Element {
    std::string_view name;
    Ref<Node> (*create)();
    /// A container covers its parent along an axis of which its attributes say nothing.
    bool isContainer = false;
};

/// Null for an unknown name.
const Element* findElement(std::string_view name);
