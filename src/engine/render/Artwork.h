#pragma once

#include <future>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "engine/render/Atlas.h"

/// The source of a picture's pixels. It is painted once for each size at which it is shown, so that it is
/// sharp whether small or large.
class Artwork : public Object {
public:
    /// One painting. Its region reaches `bleed` pixels beyond the picture on each side, for a shadow.
    struct Tile {
        Region region;
        int width = 0;
        int height = 0;
        int bleed = 0;
        bool grey = false;
    };

    /// A painting of that size in pixels; a somewhat larger one when there are many already.
    const Tile& tile(Atlas& atlas, int width, int height, bool grey) {
        if (generation_ == atlas.generation()) {
            if (const Tile* found = find(width, height, grey)) return *found;
        }
        return addTile(atlas, width, height, grey);
    }

    /// Starts painting it at that size on another thread, for a later `tile` of that size to take: a backdrop
    /// that takes long is painted while other work goes on. Only for artwork whose painting reads nothing
    /// that another thread changes (figures and colours, no text).
    void paintAhead(int width, int height);
    /// Starts painting, on the painting threads, the tile of that size that `tile` would next add to an atlas
    /// like `atlas`, for that `tile` to take: a picture given to a node is painted while the screen is still
    /// being built. The atlas is left as it is; the tile takes its place there as ever. Nothing is begun
    /// where the painting could not go to another thread, or the atlas has such a tile already.
    void paintAheadFor(const Atlas& atlas, int width, int height, bool grey);
    /// Over the process, the tiles that `paintAheadFor` began and those of them that a `tile` took: what
    /// is begun and never taken was painted for nothing.
    struct AheadCounts {
        int64_t begun = 0;
        int64_t taken = 0;
    };
    static AheadCounts paintedAhead();

    /// How opaque (of 255) the middle of a painting of that size in pixels is: whether a panel shows
    /// anything of what lies beneath it.
    int opacityAtMiddle(int width, int height) const {
        const Bitmap painting = paint(width, height);
        return painting.empty() ? 0 : painting.at(painting.width / 2, painting.height / 2).a;
    }

    /// Which pixels of a painting of that size show more than a faint edge, row by row from the upper left
    /// corner of the picture, its bleed left out: where a figure's ink lies within its box.
    struct Ink {
        int width = 0, height = 0;
        std::vector<bool> shown;
    };
    Ink inkAt(int width, int height) const;

protected:
    /// Waits for the paintings begun ahead: each class that paints calls it in its destructor, while what
    /// it paints from is still there.
    void endPaintingAhead();

    virtual int bleed(int /*width*/, int /*height*/) const { return 0; }
    /// The picture with its bleed. It may have fewer pixels than asked for, and is then stretched.
    virtual Bitmap paint(int width, int height) const = 0;
    /// The size that `paint` gives, when it can be known before and the painting may run on another
    /// thread: it is then painted there while the frame goes on.
    virtual std::optional<Size> paintsElsewhere(int /*width*/, int /*height*/) const { return {}; }

private:
    const Tile* find(int width, int height, bool grey) const {
        for (const Tile& tile : tiles_) {
            if (tile.width == width && tile.height == height && tile.grey == grey) return &tile;
        }
        return nullptr;
    }
    const Tile& addTile(Atlas& atlas, int width, int height, bool grey);
    /// The size that a tile added now is painted at, or the tile that stands in for it.
    struct Sized {
        int width, height;
        const Tile* near;
    };
    Sized sizeOfNewTile(const Atlas& atlas, int width, int height, bool grey) const;
    /// Paints it on a painting thread, ready for the atlas, unless whoever waits for it paints it first, and
    /// notes its end.
    Atlas::Painting paintElsewhere(int width, int height, bool grey);

    /// The painting that `paintAhead` began, if it is of that size; empty otherwise.
    std::optional<Bitmap> takePaintedAhead(int width, int height);

    uint32_t generation_ = 0;
    std::vector<Tile> tiles_;
    struct Ahead {
        int width, height;
        std::future<Bitmap> painting;
    };
    std::vector<Ahead> ahead_;
    /// Tiles that `paintAheadFor` began, oldest first.
    struct Readied {
        int width, height;
        bool grey;
        Atlas::Painting painting;
    };
    std::vector<Readied> readied_;
    /// The ends of what the painting threads paint of it for the atlas.
    std::vector<std::shared_future<void>> elsewhere_;
};
