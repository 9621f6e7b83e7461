#pragma once

#include <map>

#include "engine/scene/Node.h"

/// The items lying on the map, each on its cell with its name in its quality's colour. It follows the map
/// model when told, keeping the marks of items that still lie there.
class GroundItems : public Node {
public:
    void follow();

private:
    /// By cell and item.
    std::map<int64_t, Ref<Node>> marks_;
};
