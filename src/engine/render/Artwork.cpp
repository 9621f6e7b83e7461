#include "engine/render/Artwork.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "base/Error.h"
#include "engine/render/PaintingThreads.h"

namespace {

/// A picture whose size is animated would otherwise be painted again in every frame.
constexpr size_t kMaxExactTiles = 12;
constexpr int kMaxSide = 3072;

std::atomic<int64_t> aheadBegun = 0;
std::atomic<int64_t> aheadTaken = 0;

}  // namespace

void Artwork::paintAhead(int width, int height) {
    if (width <= 0 || height <= 0) return;
    ahead_.push_back({width, height, std::async(std::launch::async, [this, width, height] {
                          return paint(width, height);
                      })});
}

Artwork::Ink Artwork::inkAt(int width, int height) const {
    // Fainter than this, a pixel is the soft edge of a glow or a shadow rather than the figure's ink.
    constexpr int kInk = 64;
    const Bitmap painting = paint(width, height);
    Ink ink;
    if (painting.empty() || width <= 0 || height <= 0) return ink;
    // The painting reaches its bleed beyond the picture on each side, and may have fewer pixels than asked.
    const int margin = bleed(width, height);
    const float across = static_cast<float>(painting.width) / static_cast<float>(width + 2 * margin);
    const float down = static_cast<float>(painting.height) / static_cast<float>(height + 2 * margin);
    ink.width = width;
    ink.height = height;
    ink.shown.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int row = std::clamp(static_cast<int>((y + margin + 0.5F) * down), 0, painting.height - 1);
        for (int x = 0; x < width; ++x) {
            const int column =
                std::clamp(static_cast<int>((x + margin + 0.5F) * across), 0, painting.width - 1);
            ink.shown[static_cast<size_t>(y) * width + x] = painting.at(column, row).a > kInk;
        }
    }
    return ink;
}

void Artwork::endPaintingAhead() {
    ahead_.clear();
    readied_.clear();
    for (const std::shared_future<void>& painting : elsewhere_) painting.wait();
    elsewhere_.clear();
}

std::optional<Bitmap> Artwork::takePaintedAhead(int width, int height) {
    const auto found = std::ranges::find_if(
        ahead_, [&](const Ahead& each) { return each.width == width && each.height == height; });
    if (found == ahead_.end()) return std::nullopt;
    std::future<Bitmap> painting = std::move(found->painting);
    ahead_.erase(found);
    // An error of the painting reaches the caller here, as it would have without the other thread.
    return painting.get();
}

Artwork::Sized Artwork::sizeOfNewTile(const Atlas& atlas, int width, int height, bool grey) const {
    // The tiles of another atlas, or of this one before it was cleared, are dropped before it is added.
    const bool current = generation_ == atlas.generation();
    const int longer = std::max(width, height);
    const int wanted = current && tiles_.size() >= kMaxExactTiles
                           ? static_cast<int>(std::bit_ceil(unsigned(longer)))
                           : longer;
    const double factor = static_cast<double>(std::min(wanted, kMaxSide)) / longer;
    width = std::max(1, static_cast<int>(std::lround(width * factor)));
    height = std::max(1, static_cast<int>(std::lround(height * factor)));
    if (current) {
        for (const Tile& tile : tiles_) {
            const bool near = factor != 1 && std::max(tile.width, tile.height) == std::max(width, height);
            if (near && tile.grey == grey) return {width, height, &tile};
        }
    }
    return {width, height, nullptr};
}

void Artwork::paintAheadFor(const Atlas& atlas, int width, int height, bool grey) {
    /// A node may be given pictures, or sizes, faster than they are drawn: the oldest are let go.
    constexpr size_t kMostReadied = 8;
    if (!atlas.paints() || width <= 0 || height <= 0) return;
    if (generation_ == atlas.generation() && find(width, height, grey)) return;
    const Sized sized = sizeOfNewTile(atlas, width, height, grey);
    if (sized.near || !paintsElsewhere(sized.width, sized.height)) return;
    const auto same = [&](const auto& each) {
        return each.width == sized.width && each.height == sized.height;
    };
    if (std::ranges::any_of(ahead_, same) ||
        std::ranges::any_of(readied_, [&](const Readied& each) { return same(each) && each.grey == grey; }))
        return;
    if (readied_.size() >= kMostReadied) readied_.erase(readied_.begin());
    readied_.push_back({sized.width, sized.height, grey, paintElsewhere(sized.width, sized.height, grey)});
    ++aheadBegun;
}

Artwork::AheadCounts Artwork::paintedAhead() {
    return {aheadBegun, aheadTaken};
}

Atlas::Painting Artwork::paintElsewhere(int width, int height, bool grey) {
    std::erase_if(elsewhere_, [](const std::shared_future<void>& painting) {
        return painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The atlas alone keeps the pixels, until it has them; this waits only for the painting to end, which
    // its destructor does before what it paints from goes, so one that takes it later finds it taken.
    auto painted = std::make_shared<std::promise<Bitmap>>();
    auto ended = std::make_shared<std::promise<void>>();
    auto taken = std::make_shared<std::atomic<bool>>(false);
    std::shared_future<Bitmap> painting = painted->get_future().share();
    elsewhere_.push_back(ended->get_future().share());
    std::function<void()> paintOnce = [this, width, height, grey, painted, ended, taken] {
        if (taken->exchange(true, std::memory_order_acq_rel)) return;
        try {
            Bitmap bitmap = paint(width, height);
            if (grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), greyed);
            bitmap.bleedColors();
            painted->set_value(std::move(bitmap));
        } catch (...) {
            painted->set_exception(std::current_exception());
        }
        ended->set_value();
    };
    PaintingThreads::run(paintOnce);
    return {std::move(painting), std::move(paintOnce)};
}

const Artwork::Tile& Artwork::addTile(Atlas& atlas, int width, int height, bool grey) {
    const Sized sized = sizeOfNewTile(atlas, width, height, grey);
    if (sized.near) return *sized.near;
    if (generation_ != atlas.generation()) tiles_.clear();
    generation_ = atlas.generation();
    width = sized.width;
    height = sized.height;

    Tile tile{{}, width, height, bleed(width, height), grey};
    const std::optional<Size> elsewhere = paintsElsewhere(width, height);
    if (atlas.paints() && elsewhere && !std::ranges::any_of(ahead_, [&](const Ahead& each) {
            return each.width == width && each.height == height;
        })) {
        const auto readied = std::ranges::find_if(readied_, [&](const Readied& each) {
            return each.width == width && each.height == height && each.grey == grey;
        });
        Atlas::Painting painting;
        if (readied == readied_.end()) {
            painting = paintElsewhere(width, height, grey);
        } else {
            painting = std::move(readied->painting);
            readied_.erase(readied);
            ++aheadTaken;
        }
        tile.region = atlas.addLater(int(elsewhere->width), int(elsewhere->height), std::move(painting));
    } else if (atlas.paints()) {
        Bitmap bitmap(1, 1);
        protect([&] {
            std::optional<Bitmap> ahead = takePaintedAhead(width, height);
            bitmap = ahead ? std::move(*ahead) : paint(width, height);
        });
        if (grey) std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), bitmap.pixels.begin(), greyed);
        bitmap.bleedColors();
        tile.region = atlas.add(bitmap);
    } else {
        tile.region = atlas.reserve(width + 2 * tile.bleed, height + 2 * tile.bleed);
    }
    return tiles_.emplace_back(tile);
}
