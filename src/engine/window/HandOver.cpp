#include "engine/window/HandOver.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "engine/render/Canvas.h"
#include "engine/window/PageTexture.h"
#include "engine/window/ScaledCopies.h"

namespace {

/// A quad's corners are indexed as two triangles.
constexpr int kQuadIndexCount = 6;

}  // namespace

struct HandOver::Handed {
    enum class Kind : uint8_t { Triangles, Copy };
    /// A copy's pixels of the texture, and where it is drawn.
    SDL_Rect from;
    SDL_FRect to;
    Color tint;
    uint32_t stamp = 0;
    Kind kind;
    /// Drawn larger or smaller than its pixels.
    bool scaled;
};

HandOver::HandOver(SDL_Renderer* renderer, ScaledCopies& scaled) : renderer_(renderer), scaled_(scaled) {}

HandOver::~HandOver() = default;

void HandOver::forget() {
    frame_ = 0;
    lastStamp_ = 0;
    nextStamp();
}

void HandOver::nextStamp() {
    if (++stamp_ != 0) return;
    // The stamps went round: none may pass for a new one.
    handed_.clear();
    lastHanded_.clear();
    lastStamp_ = 0;
    stamp_ = 1;
}

void HandOver::follow(const Canvas& canvas) {
    if (canvas.frame() != 0 && canvas.frame() == frame_) return;
    const bool follows = canvas.lastFrame() != 0 && canvas.lastFrame() == frame_;
    frame_ = canvas.frame();
    std::swap(handed_, lastHanded_);
    lastStamp_ = follows ? stamp_ : 0;
    nextStamp();
    const auto quads = size_t(canvas.mesh().quadCount());
    if (handed_.size() < quads) handed_.resize(quads);
}

void HandOver::hand(const Canvas& canvas, const Mesh::Batch& batch, PageTexture& shown, int first, int end,
                    const std::vector<int>* chosen, Vec2 offset, const int* indices) {
    SDL_Texture* texture = shown.texture;
    const Atlas::Page& page = canvas.atlas().pages()[batch.page];
    const auto width = static_cast<float>(page.width), height = static_cast<float>(page.height);
    const auto columns = static_cast<float>(shown.columns), rows = static_cast<float>(shown.rows);
    const float perColumn = 1 / columns, perRow = 1 / rows;
    const bool whole = columns == width && rows == height;
    const auto column = [&](float u) { return whole ? u : stretched(u, width, columns, perColumn); };
    const auto row = [&](float v) { return whole ? v : stretched(v, height, rows, perRow); };
    // A whole pixel of the page is the same pixel of its texture, which is what the renderer finds at its
    // stretched coordinate: only a corner within a pixel need be stretched to be found as the renderer would.
    const auto pixelAcross = [&](float u) {
        const float pixel = u * width;
        return static_cast<float>(static_cast<int>(pixel)) == pixel ? pixel : column(u) * columns;
    };
    const auto pixelDown = [&](float v) {
        const float pixel = v * height;
        return static_cast<float>(static_cast<int>(pixel)) == pixel ? pixel : row(v) * rows;
    };
    const std::span<const Vertex> vertices = canvas.mesh().vertices(batch);
    const auto handRun = [&] {
        if (runVertices_.empty()) return;
        const Vertex& start = runVertices_.front();
        const auto quads = static_cast<int>(runVertices_.size() / Mesh::kQuadVertices);
        SDL_RenderGeometryRaw(renderer_, texture, &start.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&start.color), sizeof(Vertex), &start.u,
                              sizeof(Vertex), static_cast<int>(runVertices_.size()), indices,
                              quads * kQuadIndexCount, sizeof(int));
        runVertices_.clear();
    };
    const auto sameColor = [](const Vertex& a, const Vertex& b) {
        return std::bit_cast<uint32_t>(a.color) == std::bit_cast<uint32_t>(b.color);
    };
    // What a quad is handed over as. Drawn moved, into a layer, it is worked out for the once.
    const auto handedOf = [&](const Vertex* c, Handed& handed) {
        // Corners as the mesh lays an upright quad out: from the upper left, clockwise.
        const bool upright = c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y &&
                             c[0].x < c[1].x && c[0].y < c[3].y && c[0].u == c[3].u && c[1].u == c[2].u &&
                             c[0].v == c[1].v && c[2].v == c[3].v && sameColor(c[0], c[1]) &&
                             sameColor(c[0], c[2]) && sameColor(c[0], c[3]);
        handed.kind = Handed::Kind::Triangles;
        if (!upright) return;
        // The pixels of the texture that the renderer finds for such a quad: whole ones, cut down.
        const float left = pixelAcross(c[0].u), top = pixelDown(c[0].v);
        SDL_Rect& from = handed.from;
        from = {static_cast<int>(left), static_cast<int>(top), 0, 0};
        from.w = static_cast<int>(pixelAcross(c[2].u) - static_cast<float>(from.x));
        from.h = static_cast<int>(pixelDown(c[2].v) - static_cast<float>(from.y));
        // Mirrored, or thinner than a pixel of the texture, it is left to the renderer.
        if (from.w <= 0 || from.h <= 0) return;
        // From the corners where they are drawn, as the renderer would take them.
        const Vec2 near{c[0].x + offset.x, c[0].y + offset.y}, far{c[2].x + offset.x, c[2].y + offset.y};
        handed.to = {near.x, near.y, far.x - near.x, far.y - near.y};
        handed.tint = c[0].color;
        handed.kind = Handed::Kind::Copy;
        handed.scaled = static_cast<int>(handed.to.w) != from.w || static_cast<int>(handed.to.h) != from.h;
    };
    // Kept only where the quads are drawn where they stand, in the parts of the window that changed: a frame
    // drawn whole is most often one that moved or brought most of its quads. A quad that the frame copied as
    // it was from the frame before takes what was made of it there.
    const bool keeps = cut_ && offset == Vec2{} && handed_.size() >= size_t(canvas.mesh().quadCount());
    // Where a quad was in the frame before, where the frame copied it as it was from there; else -1. Quads
    // are met in turn, most often several of a run: the run of the last one met is looked at first.
    const std::span<const Mesh::Repeat> repeats =
        keeps && lastStamp_ != 0 ? canvas.mesh().repeats() : std::span<const Mesh::Repeat>{};
    auto repeat = repeats.begin();
    const auto sourceOf = [&](int quad) {
        if (repeat != repeats.end() && repeat->to + repeat->count <= quad) {
            repeat = std::partition_point(repeat, repeats.end(), [&](const Mesh::Repeat& each) {
                return each.to + each.count <= quad;
            });
        }
        if (repeat == repeats.end() || repeat->to > quad) return -1;
        const int from = repeat->from + quad - repeat->to;
        return from < static_cast<int>(lastHanded_.size()) ? from : -1;
    };
    Handed once;
    const auto hand = [&](int quad) {
        const Vertex* c = &vertices[size_t(quad - batch.firstQuad) * Mesh::kQuadVertices];
        Handed& handed = keeps ? handed_[size_t(quad)] : once;
        if (!keeps || handed.stamp != stamp_) {
            const int from = keeps ? sourceOf(quad) : -1;
            if (from >= 0 && lastHanded_[size_t(from)].stamp == lastStamp_) {
                handed = lastHanded_[size_t(from)];
            } else {
                handedOf(c, handed);
            }
            handed.stamp = stamp_;
        }
        if (handed.kind == Handed::Kind::Copy) {
            if (cut_) {
                // Where the renderer lays the copy: its corner and its size each cut down to whole pixels.
                // One that lies outside the part draws nothing there.
                const SDL_Rect laid{static_cast<int>(handed.to.x), static_cast<int>(handed.to.y),
                                    static_cast<int>(handed.to.w), static_cast<int>(handed.to.h)};
                const SDL_Rect& part = *cut_;
                if (laid.w <= 0 || laid.h <= 0 || laid.x >= part.x + part.w || part.x >= laid.x + laid.w ||
                    laid.y >= part.y + part.h || part.y >= laid.y + laid.h)
                    return;
                handRun();
                if (handed.scaled && scaled_.copyUncut(page.bitmap, batch.page, handed.from, handed.to,
                                                       handed.tint, *cut_, windowWidth_, windowHeight_))
                    return;
            } else {
                handRun();
            }
            // The renderer takes the texture's tint as each copy is queued: most copies keep the one
            // before's.
            if (const auto tint = std::bit_cast<uint32_t>(handed.tint); tint != shown.tint) {
                SDL_SetTextureColorMod(texture, handed.tint.r, handed.tint.g, handed.tint.b);
                SDL_SetTextureAlphaMod(texture, handed.tint.a);
                shown.tint = tint;
            }
            SDL_RenderCopyF(renderer_, texture, &handed.from, &handed.to);
            return;
        }
        for (int corner = 0; corner < Mesh::kQuadVertices; ++corner) {
            const Vertex& p = c[corner];
            runVertices_.push_back({p.x + offset.x, p.y + offset.y, p.color, column(p.u), row(p.v)});
        }
    };
    if (chosen) {
        for (auto quad = std::ranges::lower_bound(*chosen, first); quad != chosen->end() && *quad < end;
             ++quad)
            hand(*quad);
    } else {
        for (int quad = first; quad < end; ++quad) hand(quad);
    }
    handRun();
}
