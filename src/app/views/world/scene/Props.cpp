/*
 * Walks over the cells of a map and plants a sprite on each one whose terrain has a row in the
 * table of props, taking position and depth from the same foot point.
 */
#include "app/views/world/scene/Props.h"

#include <algorithm>

#include "app/views/world/scene/ActorFigure.h"
#include "core/world/MapModel.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr std::pair<Terrain, const char*> kProps[] = {
    {Terrain::Pine, "world/pine"},       {Terrain::Tree, "world/tree"},   {Terrain::Blossom, "world/blossom"},
    {Terrain::Rock, "world/rock"},       {Terrain::House, "world/house"}, {Terrain::Tent, "world/tent"},
    {Terrain::Lantern, "world/lantern"},
};

}  // namespace

void addProps(Node& parent, const MapInfo& map) {
    for (int y = map.height() - 1; y >= 0; --y) {
        for (int x = 0; x < map.width(); ++x) {
            // Terrain without a row gives the end of the table, and its cell stays empty.
            const auto* prop =
                std::ranges::find(kProps, map.terrainAt({x, y}), [](const auto& row) { return row.first; });
            if (prop == std::end(kProps)) continue;
            const Vec2 foot = MapModel::convertGirdPosToPixelPos({x, y});
            Sprite& sprite = parent.addChild(make<Sprite>(prop->second), depthOf(foot));
            // The point at 12 percent of the picture's height is what stands on the foot, not the
            // picture's edge.
            sprite.setAnchorPoint({0.5, 0.12});
            sprite.setPosition(foot);
        }
    }
}
