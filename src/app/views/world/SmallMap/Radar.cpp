/*
 * Sketches the terrain and units around the player, who is always in the middle. Each frame watch
 * takes a snapshot of the living units and asks for a repaint only if it differs from the last one
 * or the map has changed. The drawing then reads the world afresh and not the snapshot, so
 * whatever draw comes to depend on has to be noted in watch as well.
 */
#include "app/views/world/SmallMap/Radar.h"

#include "core/world/MapModel.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Sprite.h"

namespace {

// One point on the radar covers eight map pixels.
constexpr float kScale = 1.0f / 8;
constexpr Color kPlayerColor = Color::rgb(0xffd23c);

/// Clear for what the background stands for.
Color colorOf(Terrain terrain) {
    switch (terrain) {
        case Terrain::Road:
        case Terrain::Paving:
        case Terrain::Bridge: return Color::rgb(0x565236);
        case Terrain::Water: return Color::rgb(0x244c62);
        default: return Color::Clear;
    }
}

Color colorOf(UnitKind kind) {
    if (kind == UnitKind::Npc) return Color::rgb(0x5cf05c);
    // Every kind other than NPC and monster shares the last colour.
    return Color::rgb(kind == UnitKind::Monster ? 0xff5040 : 0x6cc8ff);
}

}  // namespace

Radar::Radar() : dot_(optionalPicture("map/dot")) {}

void Radar::onEnter() {
    View::onEnter();
    everyFrame(guarded([this](double) { watch(); }));
}

void Radar::watch() {
    const MapModel& world = MapModel::getInstance();
    seen_.clear();
    // Adds three numbers for a unit: x, y and kind.
    const auto note = [this](const Actor& actor, float kind) {
        seen_.insert(seen_.end(), {actor.getPixelPos().x, actor.getPixelPos().y, kind});
    };
    // The player comes first, with -1 in place of a kind; moving shifts the whole picture, so this
    // position has to be part of the snapshot.
    note(world.getPlayer(), -1);
    for (const Ref<Actor>& actor : world.getActors()) {
        if (!actor->isDead) note(*actor, static_cast<float>(actor->getType()));
    }
    if (seen_ == shown_ && shownMap_ == &world.getMap()) return;
    // Swapping rather than copying keeps the storage of both vectors for the next frames.
    std::swap(seen_, shown_);
    // The address is only compared, never followed.
    shownMap_ = &world.getMap();
    repaint();
}

void Radar::draw(Canvas& canvas) const {
    const MapModel& world = MapModel::getInstance();
    const Vec2 middle = world.getPlayer().getPixelPos();
    // Half the radar's size in map pixels: a radar of 160 by 120 reaches 640 to each side and 480
    // up and down.
    const Vec2 reach = getContentSize().center() * (1 / kScale);
    // On that radar a unit 80 pixels right of the player gets x (80 + 640) / 8 = 90, ten points
    // right of the middle.
    const auto place = [&](Vec2 pixel) { return (pixel - middle + reach) * kScale; };

    const Cell first = MapModel::convertPixelPosToGridPos(middle - reach);
    const Cell last = MapModel::convertPixelPosToGridPos(middle + reach);
    constexpr Size kCell = MapModel::kCellSize;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x, end = x; x <= last.x; x = end) {
            // Neighbouring cells of one colour are filled as a single run: road, paving, water
            // gives a run of two cells and a run of one. The cell at x always matches itself, so
            // end moves on by at least one and the loop advances.
            const Color color = colorOf(world.getMap().terrainAt({x, y}));
            while (end <= last.x && colorOf(world.getMap().terrainAt({end, y})) == color) ++end;
            if (color == Color::Clear) continue;
            const Size run{(end - x) * kCell.width * kScale, kCell.height * kScale};
            canvas.fill({place({x * kCell.width, y * kCell.height}), run}, color);
        }
    }

    const auto mark = [&](const Actor& actor, Color color) {
        canvas.picture(*dot_, {place(actor.getPixelPos()) - dot_->size.center(), dot_->size}, color);
    };
    for (const Ref<Actor>& actor : world.getActors()) {
        if (!actor->isDead) mark(*actor, colorOf(actor->getType()));
    }
    // Drawn last so that the player's dot lies over the others.
    mark(world.getPlayer(), kPlayerColor);
}
