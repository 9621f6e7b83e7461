#include "engine/render/Atlas.h"

#include <algorithm>
#include <atomic>

#include <fmt/core.h>

#include "base/Error.h"
#include "base/Memory.h"
#include "engine/render/PaintingThreads.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int64_t kMaxPixels = int64_t{12} * kPageSide * kPageSide;
/// Anything taller or wider gets a page to itself.
constexpr int kMaxSharedSide = 700;
/// Around each picture its edge is repeated, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;
/// A shared page is filled within a square from its corner, at first this many columns and rows, grown by
/// half each way as it fills: each row of memory first written costs its time, and a page's pixels and its
/// texture reach only as far as the square. Each time it grows across, the bitmap's rows move.
constexpr int kFirstSpan = 384;

/// The heap that the first painting canvas readies for the main thread: about what the first frames allocate
/// (a dialog of 100 cells builds some 1.5 MB, its vertices and its page's first texture included).
constexpr size_t kHeapAhead = size_t{4} << 20;
/// Given a share a job, so that a face's opening and a text's letters, which go before the jobs waiting,
/// wait for little; and a step at a time within it, each of which holds the process's map of its memory.
constexpr size_t kHeapShare = size_t{256} << 10;
constexpr size_t kHeapStep = size_t{64} << 10;

/// Has the kernel give the memory of `bytes` from `start` its pages on a painting thread: each page of fresh
/// memory that the main thread first writes costs it a trap of a few microseconds, and a page's first rows
/// are written by the first frames.
void makeReady(const void* start, size_t bytes) {
    PaintingThreads::run([start, bytes] { givePages(start, bytes); });
}

uint32_t nextGeneration() {
    static std::atomic<uint32_t> last;
    return ++last;
}

/// The tallest shelf that takes a picture whose height rounds to `rounded`. A shelf to each height would
/// leave most of a page empty, as pictures of one height are few; this wastes at most the rows above the
/// shorter pictures of a shelf.
int tallestShelfFor(int rounded) {
    return std::max(rounded + kShelfStep, rounded * 3 / 2);
}

void widen(Atlas::Page& page) {
    page.span = std::min(page.width, page.span * 3 / 2);
}

/// The shelf that takes a picture within the page's span, or none.
Atlas::Page::Shelf* shelfWithin(Atlas::Page& page, int width, int height) {
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Atlas::Page::Shelf* best = nullptr;
    for (Atlas::Page::Shelf& shelf : page.shelves) {
        // The rows that a shelf has, not its step: the page may cut the last one short.
        const int rows = shelf.rows.bottom - shelf.rows.top;
        if (rows < height || rows > tallestShelfFor(rounded) || shelf.used + width > page.span) continue;
        if (!best || rows < best->rows.bottom - best->rows.top) best = &shelf;
    }
    if (best) return best;
    // The last shelf has nothing below it, so it grows to a somewhat taller picture rather than leave its
    // row to pictures of its own height alone.
    Atlas::Page::Shelf& last = page.shelves.back();
    const int lastRows = last.rows.bottom - last.rows.top;
    if (last.used > 0 && last.used + width <= page.span && rounded > lastRows &&
        rounded <= tallestShelfFor(lastRows) && last.rows.top + rounded <= page.height) {
        last.rows.bottom = last.rows.top + rounded;
        return &last;
    }
    // A shelf below reaches no further down than the span reaches across, until the span is the page's.
    const int top = last.rows.bottom;
    const int foot = page.span < page.width ? std::min(page.span, page.height) : page.height;
    if (top + height <= foot)
        return &page.shelves.emplace_back(Atlas::Page::Shelf{{top, std::min(top + rounded, page.height)}});
    return nullptr;
}

Atlas::Page::Shelf* shelfFor(Atlas::Page& page, int width, int height) {
    if (width > page.width) return nullptr;
    while (page.span < width) widen(page);
    Atlas::Page::Shelf* best = shelfWithin(page, width, height);
    // The square filled, it grows rather than leave its pictures' rows to a new page.
    for (; !best && page.span < page.width; best = shelfWithin(page, width, height)) widen(page);
    if (best) return best;
    // A full page still has room beside the pictures of its taller shelves, which costs less than a page
    // more.
    for (Atlas::Page::Shelf& shelf : page.shelves) {
        const int rows = shelf.rows.bottom - shelf.rows.top;
        if (rows < height || shelf.used + width > page.width) continue;
        if (!best || rows < best->rows.bottom - best->rows.top) best = &shelf;
    }
    return best;
}

}  // namespace

Atlas::Atlas(bool paints) : paints_(paints) {
    // The first frames build, draw and send to textures what the main thread allocates meanwhile, each new
    // page of it a trap; a painting thread takes those traps first.
    if (paints) {
        static const std::span<std::byte> kRoom = [] {
            const std::span<std::byte> room = growHeapAhead(kHeapAhead);
            // In the order that the allocations take it.
            for (size_t share = 0; share < room.size(); share += kHeapShare) {
                const std::span<std::byte> part =
                    room.subspan(share, std::min(kHeapShare, room.size() - share));
                PaintingThreads::run([part] {
                    for (size_t from = 0; from < part.size(); from += kHeapStep)
                        givePages(part.data() + from, std::min(kHeapStep, part.size() - from));
                });
            }
            return room;
        }();
        static_cast<void>(kRoom);
    }
    clear();
}

bool Atlas::isCrowded() const {
    int64_t pixels = 0;
    for (const Page& page : pages_) pixels += int64_t{page.width} * page.height;
    return pixels > kMaxPixels;
}

void Atlas::clear() {
    // What is still being painted goes nowhere; its painter waits for it before it ends.
    later_.clear();
    generation_ = nextGeneration();
    glyphs_.clear();
    pages_.clear();
    addPage(kPageSide, kPageSide, true);
}

void Atlas::addPage(int width, int height, bool shared) {
    Page& page = pages_.emplace_back();
    page.width = width;
    page.height = height;
    page.span = std::min(width, kFirstSpan);
    page.white = {0.5f * kWhiteSide / width, 0.5f * kWhiteSide / height};
    page.shelves.push_back({{0, kWhiteSide}, width});
    page.columns = std::min(kWhiteSide, width);
    page.rows = kWhiteSide;
    page.changed = {0, kWhiteSide};
    if (!paints_) return;
    // Its rows and columns are cleared as pictures reach them: a new page stays mostly unused for long, and
    // the memory that is only reserved costs nothing. Reserved whole, it widens in place.
    page.bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    // The square that a shared page fills first; a page of its own is written whole at once.
    if (shared)
        makeReady(page.bitmap.pixels.data(), sizeof(Color) * static_cast<size_t>(page.span + 1) * page.span);
    reach(page, kWhiteSide, kWhiteSide);
    for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&page.bitmap.at(0, y), kWhiteSide, Color::White);
}

void Atlas::reach(Page& page, int columns, int rows) {
    Bitmap& bitmap = page.bitmap;
    const bool wider = columns >= bitmap.width && bitmap.width < page.width;
    if (!wider && rows <= bitmap.height) return;
    std::vector<Color>& pixels = bitmap.pixels;
    // Cleared by copying from a clear row, which goes at the speed of memory: filling with a structure stores
    // it pixel by pixel.
    const std::vector<Color> clear(static_cast<size_t>(page.width), Color::Clear);
    if (wider) {
        // As wide as the span, and a column beyond where the page has it: a sample at the edge of the last
        // picture blends with a clear pixel, as it would on the page.
        const int width = std::min(page.width, std::max(columns, page.span) + 1);
        const int was = bitmap.width;
        const auto added = clear.begin() + (width - was);
        for (int y = 0; y < bitmap.height; ++y) pixels.insert(pixels.end(), clear.begin(), added);
        // Each row moves to its new place from the last up, so that none is overwritten before it moves.
        for (int y = bitmap.height - 1; y > 0; --y) {
            const Color* from = pixels.data() + static_cast<size_t>(y) * was;
            Color* to = pixels.data() + static_cast<size_t>(y) * width;
            std::copy_backward(from, from + was, to + was);
            std::copy(clear.begin(), added, to + was);
        }
        if (bitmap.height > 0) std::copy(clear.begin(), added, pixels.begin() + was);
        bitmap.width = width;
    }
    const auto row = clear.begin() + bitmap.width;
    for (; bitmap.height < rows; ++bitmap.height) pixels.insert(pixels.end(), clear.begin(), row);
}

Atlas::Place Atlas::allocate(int width, int height) {
    const bool shared = std::max(width, height) <= kMaxSharedSide;
    width += 2 * kGutter;
    height += 2 * kGutter;
    for (size_t index = shared ? 0 : pages_.size();; ++index) {
        if (index == pages_.size()) {
            addPage(shared ? kPageSide : std::max(width, kWhiteSide),
                    shared ? kPageSide : height + kWhiteSide, shared);
        }
        if (Page::Shelf* shelf = shelfFor(pages_[index], width, height)) {
            shelf->used += width;
            pages_[index].columns = std::max(pages_[index].columns, shelf->used);
            pages_[index].rows = std::max(pages_[index].rows, shelf->rows.top + height);
            return {static_cast<int>(index), shelf->used - width + kGutter, shelf->rows.top + kGutter};
        }
    }
}

Region Atlas::regionOf(Place place, int width, int height) const {
    const float u = 1.f / pages_[place.page].width;
    const float v = 1.f / pages_[place.page].height;
    return {place.page, place.x * u, place.y * v, (place.x + width) * u, (place.y + height) * v};
}

Region Atlas::reserve(int width, int height) {
    return regionOf(allocate(width, height), width, height);
}

Region Atlas::add(const Bitmap& bitmap) {
    const Place place = allocate(bitmap.width, bitmap.height);
    put(place, bitmap);
    return regionOf(place, bitmap.width, bitmap.height);
}

Region Atlas::addLater(int width, int height, Painting painting) {
    const Place place = allocate(width, height);
    later_.push_back({place, width, height, std::move(painting)});
    return regionOf(place, width, height);
}

void Atlas::finishPainting() {
    if (later_.empty()) return;
    const std::vector<Later> later = std::exchange(later_, {});
    const auto isDone = [](const Later& each) {
        return each.painting.bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // Painted here where no thread has begun it; while a thread paints one, the later ones that no thread
    // has begun are painted here meanwhile. They are put in their order all the same.
    size_t next = 0;
    for (size_t i = 0; i < later.size(); ++i) {
        const Later& each = later[i];
        for (next = std::max(next, i); next < later.size() && !isDone(each); ++next)
            later[next].painting.paintHere();
        const Bitmap* painted = nullptr;
        protect([&] {
            const Bitmap& bitmap = each.painting.bitmap.get();
            if (bitmap.width != each.width || bitmap.height != each.height)
                throw Error(fmt::format("a picture painted {}x{} for a place of {}x{}", bitmap.width,
                                        bitmap.height, each.width, each.height));
            painted = &bitmap;
        });
        put(each.place, painted ? *painted : Bitmap(each.width, each.height));
    }
}

void Atlas::put(Place place, const Bitmap& bitmap) {
    Page& page = pages_[place.page];
    const Page::Band rows{place.y - kGutter, place.y + bitmap.height + kGutter};
    reach(page, place.x + bitmap.width + kGutter, 0);
    // A picture with a page to itself fills whole rows, which are appended with nothing cleared first.
    const bool fillsRows = rows.top == page.bitmap.height && bitmap.width + 2 * kGutter == page.bitmap.width;
    if (!fillsRows) reach(page, 0, rows.bottom);
    std::vector<Color>& pixels = page.bitmap.pixels;
    for (int y = -kGutter; y < bitmap.height + kGutter; ++y) {
        const Color* from = &bitmap.pixels[size_t(std::clamp(y, 0, bitmap.height - 1)) * bitmap.width];
        if (fillsRows) {
            pixels.push_back(from[0]);
            pixels.insert(pixels.end(), from, from + bitmap.width);
            pixels.push_back(from[bitmap.width - 1]);
            continue;
        }
        Color* to = &page.bitmap.at(place.x, place.y + y);
        std::copy_n(from, bitmap.width, to);
        to[-kGutter] = from[0];
        to[bitmap.width] = from[bitmap.width - 1];
    }
    if (fillsRows) page.bitmap.height = rows.bottom;
    const bool first = page.changed.top == page.changed.bottom;
    page.changed = {first ? rows.top : std::min(page.changed.top, rows.top),
                    std::max(page.changed.bottom, rows.bottom)};
}
