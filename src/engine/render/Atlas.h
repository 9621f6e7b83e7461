#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

/// Packs pictures and glyphs into a few shared pages, so that a frame seldom changes its texture.
class Atlas {
public:
    struct Page {
        /// The rows from `top` up to `bottom`.
        struct Band {
            int top = 0;
            int bottom = 0;
        };
        struct Shelf {
            Band rows;
            int used = 0;
        };

        int width = 0;
        int height = 0;
        /// As wide and as tall as its pictures reach, with a clear column to spare and room to grow across:
        /// a page is mostly unused for long, and each row of memory first written costs its time. Empty in
        /// an atlas that does not paint.
        Bitmap bitmap;
        /// How far across its pictures may reach until it fills: a shared page is filled within a square from
        /// its corner that grows as it fills, so that its pixels, and a display's texture of them, stay near
        /// what its pictures cover. Its bitmap grows as wide, and a column more, once they reach beyond it.
        int span = 0;
        /// How far across its pictures reach, gutters included: a display need hold no column beyond.
        int columns = 0;
        /// How far down they reach, those still being painted included: the rows of its bitmap once they
        /// are in.
        int rows = 0;
        /// What was painted since a display last took the page.
        Band changed;
        /// A white spot: plain fills are drawn from whichever page is in use.
        Vec2 white;
        std::vector<Shelf> shelves;
    };

    /// A painted glyph: its box is in pixels from the pen, y down.
    struct Glyph {
        Region region;
        int left = 0, top = 0, width = 0, height = 0;
    };

    /// One that does not paint only hands out the places.
    explicit Atlas(bool paints);

    bool paints() const { return paints_; }
    /// Differs between atlases and after each `clear`: whoever keeps a region keeps this with it.
    uint32_t generation() const { return generation_; }
    /// True when it has grown so large that starting again is better than going on.
    bool isCrowded() const;
    void clear();

    Region add(const Bitmap& bitmap);
    Region reserve(int width, int height);
    /// A bitmap that a painting thread paints, and its painting, which paints it where it is called unless a
    /// thread has begun it (then nothing).
    struct Painting {
        std::shared_future<Bitmap> bitmap;
        std::function<void()> paintHere;
    };
    /// The place of a bitmap of that size that is being painted on another thread: it is put there, in the
    /// order of the calls, before anyone reads the pages, so they come out as if each had been added at
    /// once. An error of the painting is reported then, and leaves its place clear. Whoever reads the pages
    /// paints those that no thread has begun rather than wait for a thread, which a busy machine may not
    /// run soon.
    Region addLater(int width, int height, Painting painting);

    /// Their pixels, once those being painted are in.
    std::vector<Page>& pages() {
        finishPainting();
        return pages_;
    }
    const std::vector<Page>& pages() const {
        const_cast<Atlas*>(this)->finishPainting();
        return pages_;
    }
    /// The pages without waiting for the pictures being painted: their places, rows and columns hold, their
    /// pixels may not yet. A display makes their textures meanwhile.
    std::vector<Page>& pagesAsPlaced() { return pages_; }
    /// Where a page's white spot is, without waiting for any painting.
    Vec2 white(int page) const { return pages_[static_cast<size_t>(page)].white; }
    /// The glyphs that the pages hold, under keys of the text renderer's choosing.
    std::unordered_map<uint64_t, Glyph>& glyphs() { return glyphs_; }
    const std::unordered_map<uint64_t, Glyph>& glyphs() const { return glyphs_; }

private:
    struct Place {
        int page, x, y;
    };
    struct Later {
        Place place;
        int width, height;
        Painting painting;
    };
    void finishPainting();
    Place allocate(int width, int height);
    void put(Place place, const Bitmap& bitmap);
    /// A shared page takes many pictures; another, one.
    void addPage(int width, int height, bool shared);
    /// Makes the page's bitmap hold `columns` columns and a clear one beyond (where the page has it), and
    /// `rows` rows.
    static void reach(Page& page, int columns, int rows);
    Region regionOf(Place place, int width, int height) const;

    bool paints_;
    uint32_t generation_ = 0;
    std::vector<Page> pages_;
    std::vector<Later> later_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};
