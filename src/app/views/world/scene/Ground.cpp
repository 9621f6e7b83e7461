/*
 * Paints the visible part of the ground from the map's rows of terrain characters. The constructor
 * looks the pictures up once and drops coats that the theme lacks. Each draw finds the cells in
 * sight, lays shaded grass under them, then adds the coats in table order. Shade, choice and stray
 * come from a hash of the cell, so the ground needs no stored layout and does not flicker as the
 * view moves.
 */
#include "app/views/world/scene/Ground.h"

#include "base/Math.h"
#include "core/world/MapModel.h"
#include "engine/render/Canvas.h"
#include "engine/theme/Theme.h"

namespace {

/// The grass changes its shade over this many cells.
constexpr int kShadeCells = 3;
constexpr Color kGrass[] = {{62, 88, 46}, {72, 98, 48}, {56, 82, 46}, {80, 102, 52}, {66, 94, 52}};

// Later rows are painted over earlier ones, so water covers bank and planks cover water. A coat
// applies to a cell with any of its characters; rarity 5 picks about one cell in five, and scatter
// is the largest stray in pixels along each axis.
constexpr struct {
    const char* terrains;
    const char* picture;
    unsigned rarity;
    float scatter;
} kCoats[] = {
    {".", "world/tuft", 5, 16},    {",", "world/flowers", 1, 10}, {"=+", "world/road", 1, 4},
    {"=", "world/pebbles", 4, 12}, {"+", "world/paving", 1, 0},   {"~#", "world/bank", 1, 3},
    {"~#", "world/water", 1, 3},   {"~", "world/ripple", 3, 10},  {"#", "world/planks", 1, 0},
};

/// The same for a cell at every call, and unrelated to its neighbours'.
unsigned noiseOf(int x, int y) {
    // The masks give negative coordinates a defined value, -3 becoming 65533; grass corners can
    // lie outside the map.
    uint64_t mixed =
        (static_cast<uint64_t>(x & 0xffff) * 73856093 ^ static_cast<uint64_t>(y & 0xffff) * 19349663) &
        0xffffffff;
    mixed = (mixed ^ (mixed >> 13)) * 0x5bd1e995;
    // Keeps 24 bits, of which draw takes bits 8 to 15 and 16 to 23 for the stray.
    return static_cast<unsigned>(mixed >> 16) & 0xffffff;
}

Vec2 cornerOf(int x, int y) {
    return Vec2{x * MapModel::kCellSize.width, y * MapModel::kCellSize.height};
}

}  // namespace

Ground::Ground(const MapInfo& map) : map_(map) {
    const Vec2 farCorner = cornerOf(map.width(), map.height());
    setContentSize({farCorner.x, farCorner.y});
    for (const auto& [terrains, name, rarity, scatter] : kCoats) {
        if (const Picture* picture = Theme::getInstance().picture(name))
            coats_.push_back({terrains, picture, rarity, scatter});
    }
}

void Ground::draw(Canvas& canvas) const {
    // What lies in sight depends on the clip and the map.
    canvas.redrawNextFrame();
    // Brings the clip back through the transform into the ground's own coordinates.
    const Rect seen = canvas.state().transform.inverse().apply(canvas.clip());
    // One cell more on each side, whose patches reach in.
    const Cell first = MapModel::convertPixelPosToGridPos(seen.origin) + Cell{-1, -1};
    const Cell last = MapModel::convertPixelPosToGridPos({seen.right(), seen.top()}) + Cell{1, 1};
    drawGrass(canvas, first, last);

    for (const Coat& coat : coats_) {
        // From the top row down, so that a picture overlaps the one above it; the bounds keep y on
        // the map.
        for (int y = std::min(last.y, map_->height() - 1); y >= std::max(first.y, 0); --y) {
            // The rows are stored top first: on a map 10 high, y 0 is row 9.
            const std::string& row = map_->getRows()[map_->height() - 1 - y];
            for (size_t x = row.find_first_of(coat.terrains, std::max(first.x, 0));
                 x != std::string::npos && static_cast<int>(x) <= last.x;
                 x = row.find_first_of(coat.terrains, x + 1)) {
                const Cell cell{static_cast<int>(x), y};
                const unsigned noise = noiseOf(cell.x, cell.y);
                if (noise % coat.rarity != 0) continue;
                // A byte from 0 to 255 becomes -1 to 1, so with scatter 16 the picture strays up
                // to 16 pixels either way.
                const Vec2 stray =
                    Vec2{(noise >> 8 & 255) / 127.5 - 1, (noise >> 16 & 255) / 127.5 - 1} * coat.scatter;
                const Vec2 middle =
                    MapModel::convertGirdPosToPixelPos(cell) + Vec2{std::round(stray.x), std::round(stray.y)};
                canvas.picture(*coat.picture, {middle - coat.picture->size.center(), coat.picture->size});
            }
        }
    }
}

void Ground::drawGrass(Canvas& canvas, Cell first, Cell last) const {
    // Neighbouring patches ask for the same corner and get the same colour, so shades blend
    // without a seam.
    const auto corner = [](int x, int y) {
        return Canvas::ShadedPoint{cornerOf(x, y), kGrass[noiseOf(x, y) % std::size(kGrass)]};
    };
    // Starts on a multiple of 3, so patches stay fixed to the map as it scrolls: 7 starts at 6,
    // and -1 at -3 because floorMod gives 2 there.
    for (int y = first.y - static_cast<int>(floorMod(first.y, kShadeCells)); y <= last.y; y += kShadeCells) {
        for (int x = first.x - static_cast<int>(floorMod(first.x, kShadeCells)); x <= last.x;
             x += kShadeCells) {
            const Canvas::ShadedPoint corners[] = {corner(x, y), corner(x + kShadeCells, y),
                                                   corner(x + kShadeCells, y + kShadeCells),
                                                   corner(x, y + kShadeCells)};
            canvas.shadedPolygon(corners);
        }
    }
}
