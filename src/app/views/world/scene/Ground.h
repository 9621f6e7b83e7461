#pragma once

#include "engine/scene/Node.h"
#include "protocol/MapInfo.h"

struct Picture;

/// Draws what lies flat on a map, as far as it can be seen. Roads and water are overlapping soft patches, one
/// to a cell, so that the grid does not show.
class Ground : public Node {
public:
    explicit Ground(const MapInfo& map);

protected:
    void draw(Canvas& canvas) const override;

private:
    /// One pass over the cells: a picture on each cell of those terrains, or on one in `rarity` of them.
    struct Coat {
        std::string_view terrains;
        const Picture* picture;
        unsigned rarity;
        /// How far a picture may stray from the middle of its cell.
        float scatter;
    };

    void drawGrass(Canvas& canvas, Cell first, Cell last) const;

    Ref<const MapInfo> map_;
    std::vector<Coat> coats_;
};
