#pragma once

#include "engine/scene/Node.h"
#include "protocol/PlayerEnums.h"

class EquipList;

/// What a figure shows beside the worn pieces.
struct FigureLook {
    /// The player's own, with the fashion dress of the wardrobe.
    static FigureLook ofMainPlayer();

    Sex sex = Sex::NONE;
    int hairID = 0;
    /// A fashion dress that covers the worn one; 0 for none.
    int fashionID = 0;
    /// Draws the super weapon of the player being looked at.
    bool isOtherPlayer = false;
};

/// A character drawn from what it wears: layers about this node's origin. A layer that has no picture is left
/// out.
class RoleFigure : public Node {
public:
    void show(const EquipList& worn, const FigureLook& look);

private:
    void addLayer(const char* name, const Ref<Node>& layer);
};
