#include "engine/window/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "base/Error.h"
#include "engine/render/Canvas.h"

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// A second of frames: a page undrawn for longer gives its texture up.
constexpr uint64_t kIdleFrames = 60;
/// The window's rows and columns are cut into bands of this many pixels, as a power of two, to sort quads
/// into parts.
constexpr int kBandShift = 4;
/// A run of fewer quads costs less to queue than its layer costs to make.
constexpr int kLeastLayerQuads = 128;
/// Colours weighted by their cover, laid over what lies beneath.
const SDL_BlendMode kWeightedOver = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

/// A side of a page's texture, where the page's pictures reach `reached` of its `most`: what they reach when
/// it is first made, which the renderer must clear and fill, so that a first window makes no more than it
/// shows; a texture outgrown is replaced by one grown by at least what it had, so that the sides sent stay
/// within twice the last ones.
int textureSide(int reached, int had, int most) {
    if (had >= reached) return had;
    return std::min(most, reached + had);
}

/// A coordinate of a page, which `pages` pixels span, for a texture of `pixels`: the least whose pixel, as
/// the renderer finds it, is not short of the page's. A picture's edge lies on a whole pixel, which a
/// renderer that cuts a quad's corner down to its pixel would otherwise miss by one.
float stretched(float coordinate, float pages, float pixels, float perPixel) {
    const float pixel = coordinate * pages;
    float shown = pixel * perPixel;
    while (shown * pixels < pixel) {
        // The next float up: for a positive one, the next bit pattern.
        shown = shown > 0 ? std::bit_cast<float>(std::bit_cast<uint32_t>(shown) + 1)
                          : std::nextafter(shown, std::numeric_limits<float>::infinity());
    }
    return shown;
}

/// The last two coordinates stretched along one side and what they became: a quad's corners take their
/// columns and rows in pairs, and a line of letters its rows.
class Stretching {
public:
    Stretching(float pages, float pixels) : pages_(pages), pixels_(pixels), perPixel_(1 / pixels) {}

    float operator()(float coordinate) {
        if (coordinate == from_[0]) return to_[0];
        if (coordinate == from_[1]) return to_[1];
        from_[1] = std::exchange(from_[0], coordinate);
        to_[1] = std::exchange(to_[0], stretched(coordinate, pages_, pixels_, perPixel_));
        return to_[0];
    }

private:
    float pages_, pixels_, perPixel_;
    std::array<float, 2> from_{std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::quiet_NaN()};
    std::array<float, 2> to_{};
};

bool within(int first, int count, const Mesh::Repeat& copy) {
    return copy.from <= first && first + count <= copy.from + copy.count;
}

SDL_Texture* createTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

struct Presenter::Handed {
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

Presenter::Presenter(SDL_Window* window, Layers layers, Copies copies)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)),
      layered_(layers),
      scaled_(renderer_) {
    if (!renderer_) throw Error(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    copies_ = keepsPixels_ && copies == Copies::Made;
}

Presenter::~Presenter() {
    dropLayers();
    dropTextures();
    SDL_DestroyRenderer(renderer_);
}

Presenter::Pixels Presenter::outputSize() const {
    Pixels size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

int64_t Presenter::texturePixels() const {
    int64_t pixels = 0;
    for (const PageTexture& shown : textures_) {
        if (!shown.texture) continue;
        int width = 0;
        SDL_QueryTexture(shown.texture, nullptr, nullptr, &width, nullptr);
        pixels += int64_t{width} * shown.rows;
    }
    return pixels;
}

void Presenter::showWholeAgain() {
    shown_.forget();
    dropLayers();
    // Its copies' pixels were found in textures that may have been made again.
    handedFrame_ = 0;
    lastStamp_ = 0;
    nextStamp();
}

void Presenter::nextStamp() {
    if (++stamp_ != 0) return;
    // The stamps went round: none may pass for a new one.
    handed_.clear();
    lastHanded_.clear();
    lastStamp_ = 0;
    stamp_ = 1;
}

void Presenter::followHanded(const Canvas& canvas) {
    if (canvas.frame() != 0 && canvas.frame() == handedFrame_) return;
    const bool follows = canvas.lastFrame() != 0 && canvas.lastFrame() == handedFrame_;
    handedFrame_ = canvas.frame();
    std::swap(handed_, lastHanded_);
    lastStamp_ = follows ? stamp_ : 0;
    nextStamp();
    const auto quads = size_t(canvas.mesh().quadCount());
    if (handed_.size() < quads) handed_.resize(quads);
}

void Presenter::dropLayers() {
    for (const Layer& layer : layers_) SDL_DestroyTexture(layer.texture);
    layers_.clear();
}

void Presenter::dropTextures() {
    scaled_.dropAll();
    for (const PageTexture& shown : textures_) SDL_DestroyTexture(shown.texture);
    textures_.clear();
}

bool Presenter::upload(Canvas& canvas) {
    Atlas& atlas = canvas.atlas();
    bool remade = false;
    if (std::exchange(generation_, atlas.generation()) != atlas.generation()) {
        dropTextures();
        remade = true;
    }
    // The textures are made at the size that the pages will have while their last pictures are painted.
    std::vector<Atlas::Page>& placed = atlas.pagesAsPlaced();
    while (textures_.size() < placed.size()) textures_.push_back({.drawnIn = frames_});
    for (const Mesh::Batch& batch : canvas.mesh().batches()) textures_[batch.page].drawnIn = frames_;
    for (size_t index = 0; index < placed.size(); ++index) {
        Atlas::Page& page = placed[index];
        PageTexture& shown = textures_[index];
        if (frames_ - shown.drawnIn > kIdleFrames) {
            // Made again whole, from the page, once a frame draws from it.
            if (shown.texture) scaled_.dropPage(int(index));
            if (shown.texture) SDL_DestroyTexture(shown.texture);
            shown.texture = nullptr;
            shown.rows = 0;
            shown.columns = 0;
            continue;
        }
        if (shown.rows < page.rows || shown.columns < page.columns) {
            const int rows = textureSide(page.rows, shown.rows, page.height);
            // Its pictures reach no further across until its span grows.
            const int columns = textureSide(page.columns, shown.columns, std::min(page.width, page.span + 1));
            if (shown.texture) SDL_DestroyTexture(shown.texture);
            scaled_.dropPage(int(index));
            shown = {createTexture(renderer_, columns, rows), rows, columns};
            // What is still being painted adds its own rows to these.
            page.changed = {0, page.rows};
            remade = true;
        }
    }
    for (size_t index = 0; index < atlas.pages().size(); ++index) {
        Atlas::Page& page = atlas.pages()[index];
        const PageTexture& shown = textures_[index];
        if (!shown.texture) continue;
        const Atlas::Page::Band rows = std::exchange(page.changed, {});
        if (rows.top == rows.bottom) continue;
        scaled_.dropRows(int(index), rows.top, rows.bottom);
        // Columns beyond the bitmap's hold nothing that a picture samples.
        const SDL_Rect area{0, rows.top, std::min(shown.columns, page.bitmap.width), rows.bottom - rows.top};
        SDL_UpdateTexture(shown.texture, &area, &page.bitmap.at(0, rows.top),
                          page.bitmap.width * static_cast<int>(sizeof(Color)));
    }
    return remade;
}

bool Presenter::present(Canvas& canvas) {
    if (!render(canvas)) return false;
    swap();
    return true;
}

void Presenter::swap() {
    SDL_RenderPresent(renderer_);
}

bool Presenter::render(Canvas& canvas) {
    ++frames_;
    // Beyond a quarter of the window's pixels, the least lately taken scaled copies are given up.
    scaled_.beginFrame(frames_, int64_t{shownSize_.width} * shownSize_.height / 4);
    followLayers(canvas);
    if (upload(canvas)) showWholeAgain();
    if (const Pixels size = outputSize(); size != shownSize_) {
        shownSize_ = size;
        showWholeAgain();
    }
    const ShownFrame::Change change = shown_.update(canvas);
    if (change.none()) return false;
    if (copies_) followHanded(canvas);
    addLayers(canvas);
    draw(canvas, keepsPixels_ ? change : ShownFrame::Change{.whole = true});
    return true;
}

void Presenter::followLayers(const Canvas& canvas) {
    if (canvas.frame() == followed_) return;
    const bool follows = canvas.lastFrame() != 0 && canvas.lastFrame() == followed_;
    followed_ = canvas.frame();
    const Mesh& mesh = canvas.mesh();
    std::erase_if(layers_, [&](Layer& layer) {
        if (follows) {
            for (const Mesh::Move& move : mesh.moves()) {
                if (!within(layer.first, layer.count, {move.to, move.from, move.count})) continue;
                layer.first += move.to - move.from;
                layer.left += static_cast<int>(move.by.x);
                layer.top += static_cast<int>(move.by.y);
                return false;
            }
            for (const Mesh::Repeat& copy : mesh.repeats()) {
                if (!within(layer.first, layer.count, copy)) continue;
                layer.first += copy.to - copy.from;
                return false;
            }
        }
        SDL_DestroyTexture(layer.texture);
        return true;
    });
    std::swap(lastMoves_, moves_);
    if (!follows) lastMoves_.clear();
    moves_.clear();
    for (const Mesh::Move& move : mesh.moves()) {
        if (move.count >= kLeastLayerQuads && layered_ == Layers::Kept) moves_.push_back(move);
    }
}

void Presenter::addLayers(const Canvas& canvas) {
    for (const Mesh::Move& move : moves_) {
        const bool movedBefore = std::ranges::any_of(lastMoves_, [&](const Mesh::Move& last) {
            return last.to == move.from && last.count == move.count;
        });
        const bool shown = std::ranges::any_of(layers_, [&](const Layer& layer) {
            return layer.first < move.to + move.count && move.to < layer.first + layer.count;
        });
        if (!movedBefore || shown) continue;
        Layer layer{.first = move.to, .count = move.count};
        if (drawLayer(canvas, layer)) layers_.push_back(layer);
    }
    std::ranges::sort(layers_, {}, &Layer::first);
}

bool Presenter::drawLayer(const Canvas& canvas, Layer& layer) {
    const PixelBox box = canvas.mesh().bounds(layer.first, layer.count);
    // A pixel to spare, for smoothing beyond a quad's corners.
    layer.left = static_cast<int>(std::floor(box.left)) - 1;
    layer.top = static_cast<int>(std::floor(box.top)) - 1;
    layer.width = static_cast<int>(std::ceil(box.right)) + 1 - layer.left;
    layer.height = static_cast<int>(std::ceil(box.bottom)) + 1 - layer.top;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        layered_ = Layers::None;
        return false;
    }
    if ((info.max_texture_width > 0 && layer.width > info.max_texture_width) ||
        (info.max_texture_height > 0 && layer.height > info.max_texture_height)) {
        return false;
    }
    layer.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      layer.width, layer.height);
    if (!layer.texture) return false;
    SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_, layer.texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer_);
    // Drawn over nothing, each colour is weighted by its cover, and the cover left is what lies beneath.
    drawQuads(canvas, layer.first, layer.first + layer.count, nullptr,
              {-static_cast<float>(layer.left), -static_cast<float>(layer.top)});
    bool laid = SDL_SetTextureBlendMode(layer.texture, kWeightedOver) == 0;
    if (!laid) {
        // The renderer lays only plain colours over others: divided by their cover, they are weighted by
        // it again as they are laid. Read back once, at the cost of a frame or two.
        std::vector<Color> pixels(size_t(layer.width) * layer.height);
        const int pitch = layer.width * static_cast<int>(sizeof(Color));
        laid = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) == 0;
        for (Color& pixel : pixels) {
            if (pixel.a == 0 || pixel.a == SDL_ALPHA_OPAQUE) continue;
            const auto unweighted = [a = pixel.a](uint8_t c) {
                return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
            };
            pixel = {unweighted(pixel.r), unweighted(pixel.g), unweighted(pixel.b), pixel.a};
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        laid = laid && SDL_UpdateTexture(layer.texture, nullptr, pixels.data(), pitch) == 0 &&
               SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND) == 0;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!laid) {
        // What failed will fail again: this renderer draws every quad.
        SDL_DestroyTexture(layer.texture);
        layered_ = Layers::None;
        return false;
    }
    return true;
}

void Presenter::draw(const Canvas& canvas, const ShownFrame::Change& change) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // A change over most of the window, as a window opening, is drawn whole: sorting every quad into the
    // parts, and handing them over part by part, would cost more than the little of the window kept.
    int64_t changed = 0;
    for (const PixelBox& part : change.parts)
        changed += int64_t(part.right - part.left) * int64_t(part.bottom - part.top);
    if (change.whole || changed * 4 >= int64_t{shownSize_.width} * shownSize_.height * 3) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        drawFrame(canvas, nullptr, nullptr);
        return;
    }
    // The renderer would cut every quad to each changed part, only to find most of them outside it: the
    // quads are sorted into the parts that they reach, in one pass.
    const std::span<const PixelBox> parts = change.parts;
    if (partQuads_.size() < parts.size()) partQuads_.resize(parts.size());
    for (size_t part = 0; part < parts.size(); ++part) partQuads_[part].clear();
    const std::span<const ShownFrame::QuadTrace> traces = shown_.traces();
    // Each quad is tried only against the parts whose bands of rows and columns reach its own: a frame's
    // quads tried against every part would cost more as the parts grow many and small. Those that reach a
    // span of bands are those begun by its last band and not ended before its first, found at once.
    static_assert(ShownFrame::kMostParts <= 32, "a band holds a bit for each part");
    const auto band = [](const Bands& bands, float at) {
        return static_cast<size_t>(static_cast<int>(std::clamp(at, 0.f, bands.last)) >> kBandShift);
    };
    const auto reaches = [](const PixelBox& box, const PixelBox& area) {
        return !(box.right < area.left || box.left > area.right || box.bottom < area.top ||
                 box.top > area.bottom);
    };
    // A single part is tried at once: its bands would cost more than the one test that they spare.
    const bool banded = parts.size() > 1;
    if (banded) {
        const auto prepare = [&](Bands& bands, int pixels, float PixelBox::*from, float PixelBox::*to) {
            const size_t count = size_t(pixels >> kBandShift) + 1;
            bands.last = static_cast<float>((count - 1) << kBandShift);
            bands.begun.assign(count, 0);
            bands.ended.assign(count, 0);
            for (size_t part = 0; part < parts.size(); ++part) {
                bands.begun[band(bands, parts[part].*from)] |= uint32_t{1} << part;
                bands.ended[band(bands, parts[part].*to)] |= uint32_t{1} << part;
            }
            for (size_t at = 1; at < count; ++at) bands.begun[at] |= bands.begun[at - 1];
            for (size_t at = count - 1; at > 0; --at) bands.ended[at - 1] |= bands.ended[at];
        };
        prepare(rows_, shownSize_.height, &PixelBox::top, &PixelBox::bottom);
        prepare(columns_, shownSize_.width, &PixelBox::left, &PixelBox::right);
    }
    const auto choose = [&](int first, int end) {
        if (!banded) {
            // Read once: for all that the compiler knows, a quad taken could change the part or the traces.
            const PixelBox area = parts.front();
            const ShownFrame::QuadTrace* const trace = traces.data();
            std::vector<int>& chosen = partQuads_.front();
            for (int quad = first; quad < end; ++quad) {
                if (reaches(trace[quad].box, area)) chosen.push_back(quad);
            }
            return;
        }
        // Held here, where the lists' growing cannot change them: a full HUD sorts every quad into a dozen
        // parts at each frame.
        const ShownFrame::QuadTrace* const trace = traces.data();
        const PixelBox* const areas = parts.data();
        const uint32_t* const rowsBegun = rows_.begun.data();
        const uint32_t* const rowsEnded = rows_.ended.data();
        const uint32_t* const columnsBegun = columns_.begun.data();
        const uint32_t* const columnsEnded = columns_.ended.data();
        const float lastRow = rows_.last, lastColumn = columns_.last;
        const auto reachedBy = [&](const PixelBox& box) {
            const auto at = [](float pixel, float last) {
                return static_cast<size_t>(static_cast<int>(std::clamp(pixel, 0.f, last)) >> kBandShift);
            };
            return rowsBegun[at(box.bottom, lastRow)] & rowsEnded[at(box.top, lastRow)] &
                   columnsBegun[at(box.right, lastColumn)] & columnsEnded[at(box.left, lastColumn)];
        };
        std::vector<int>* const lists = partQuads_.data();
        for (int quad = first; quad < end; ++quad) {
            const PixelBox box = trace[quad].box;
            for (uint32_t reached = reachedBy(box); reached != 0; reached &= reached - 1) {
                const int part = std::countr_zero(reached);
                if (reaches(box, areas[part])) lists[part].push_back(quad);
            }
        }
    };
    // A layer's quads are shown by its copy.
    int quad = 0;
    for (const Layer& layer : layers_) {
        choose(quad, layer.first);
        quad = layer.first + layer.count;
    }
    choose(quad, static_cast<int>(traces.size()));
    // Each part is cleared and drawn whole: what a quad draws where a later part lies is drawn over there.
    // A quad that draws nothing of a part but where a later part lies is left out of it, as a light's strip
    // that reaches over a neighbour's part from within its own: cut by that part's edge, it would be scaled
    // on its own to be shown unseamed, only to be drawn over.
    for (size_t part = 0; part + 1 < parts.size(); ++part) {
        const PixelBox area = parts[part];
        // Where a quad draws in the part is its box out to whole pixels, and a pixel beyond for smoothing
        // and rounding, cut to the part. Parts lie on whole pixels, so that lies within a later part where
        // each side of the box lies a pixel within that part's, or the part's own side does.
        std::array<PixelBox, ShownFrame::kMostParts> within{};
        size_t overlapping = 0;
        constexpr float kAny = std::numeric_limits<float>::infinity();
        for (size_t next = part + 1; next < parts.size(); ++next) {
            const PixelBox& other = parts[next];
            if (!(other.left < area.right && area.left < other.right && other.top < area.bottom &&
                  area.top < other.bottom))
                continue;
            within[overlapping++] = {area.left >= other.left ? -kAny : other.left + 1,
                                     area.top >= other.top ? -kAny : other.top + 1,
                                     area.right <= other.right ? kAny : other.right - 1,
                                     area.bottom <= other.bottom ? kAny : other.bottom - 1};
        }
        if (overlapping == 0) continue;
        std::erase_if(partQuads_[part], [&](int quad) {
            const PixelBox& box = traces[size_t(quad)].box;
            return std::any_of(within.begin(), within.begin() + std::ptrdiff_t(overlapping),
                               [&](const PixelBox& bounds) { return bounds.contains(box); });
        });
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (size_t part = 0; part < parts.size(); ++part) {
        const PixelBox& box = parts[part];
        const SDL_Rect area{static_cast<int>(box.left), static_cast<int>(box.top),
                            static_cast<int>(box.right - box.left), static_cast<int>(box.bottom - box.top)};
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_RenderFillRect(renderer_, &area);
        drawFrame(canvas, &partQuads_[part], &area);
    }
}

void Presenter::drawFrame(const Canvas& canvas, const std::vector<int>* chosen, const SDL_Rect* area) {
    cut_ = area;
    int quad = 0;
    for (const Layer& layer : layers_) {
        drawQuads(canvas, quad, layer.first, chosen, {});
        const SDL_Rect at{layer.left, layer.top, layer.width, layer.height};
        if (!area || SDL_HasIntersection(&at, area)) SDL_RenderCopy(renderer_, layer.texture, nullptr, &at);
        quad = layer.first + layer.count;
    }
    drawQuads(canvas, quad, canvas.mesh().quadCount(), chosen, {});
    cut_ = nullptr;
}

void Presenter::handOver(const Canvas& canvas, const Mesh::Batch& batch, int first, int end,
                         const std::vector<int>* chosen, Vec2 offset) {
    PageTexture& shown = textures_[batch.page];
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
                              sizeof(Vertex), static_cast<int>(runVertices_.size()), indices_.data(),
                              quads * static_cast<int>(kQuadIndices.size()), sizeof(int));
        runVertices_.clear();
    };
    const auto sameColor = [](const Vertex& a, const Vertex& b) {
        return std::bit_cast<uint32_t>(a.color) == std::bit_cast<uint32_t>(b.color);
    };
    // What a quad is handed over as, worked out once while it stays in the frame unchanged. Drawn moved,
    // into a layer, it is worked out for the once.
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
                if (handed.scaled &&
                    scaled_.copyUncut(page.bitmap, batch.page, handed.from, handed.to, handed.tint, *cut_,
                                      shownSize_.width, shownSize_.height))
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

void Presenter::drawQuads(const Canvas& canvas, int first, int end, const std::vector<int>* chosen,
                          Vec2 offset) {
    if (first >= end) return;
    for (int quad = static_cast<int>(indices_.size() / kQuadIndices.size()); quad < end - first; ++quad) {
        for (const int corner : kQuadIndices) indices_.push_back(quad * Mesh::kQuadVertices + corner);
    }
    const Mesh& mesh = canvas.mesh();
    for (const Mesh::Batch& batch : mesh.batches()) {
        const int from = std::max(first, batch.firstQuad);
        const int to = std::min(end, batch.firstQuad + batch.quadCount);
        if (from >= to) continue;
        if (copies_) {
            handOver(canvas, batch, from, to, chosen, offset);
            continue;
        }
        std::span<const Vertex> vertices = mesh.vertices(batch).subspan(
            size_t(from - batch.firstQuad) * Mesh::kQuadVertices, size_t(to - from) * Mesh::kQuadVertices);
        int quadCount = to - from;
        if (chosen) {
            // The renderer walks every corner that it is given, not only those indexed: the chosen quads
            // are handed over on their own, which a change of a few letters in a full window keeps small.
            chosenVertices_.clear();
            for (auto quad = std::ranges::lower_bound(*chosen, from); quad != chosen->end() && *quad < to;
                 ++quad) {
                const auto corners =
                    vertices.subspan(size_t(*quad - from) * Mesh::kQuadVertices, Mesh::kQuadVertices);
                chosenVertices_.insert(chosenVertices_.end(), corners.begin(), corners.end());
            }
            if (chosenVertices_.empty()) continue;
            vertices = chosenVertices_;
            quadCount = static_cast<int>(chosenVertices_.size() / Mesh::kQuadVertices);
        }
        const int* indices = indices_.data();
        const int indexCount = static_cast<int>(quadCount * kQuadIndices.size());
        const Vertex& firstVertex = vertices.front();
        const float* positions = &firstVertex.x;
        int positionStride = sizeof(Vertex);
        if (offset != Vec2{}) {
            positions_.resize(2 * vertices.size());
            for (size_t at = 0; at < vertices.size(); ++at) {
                positions_[2 * at] = vertices[at].x + offset.x;
                positions_[2 * at + 1] = vertices[at].y + offset.y;
            }
            positions = positions_.data();
            positionStride = 2 * sizeof(float);
        }
        const PageTexture& shown = textures_[batch.page];
        const Atlas::Page& page = canvas.atlas().pages()[batch.page];
        const auto width = static_cast<float>(page.width), height = static_cast<float>(page.height);
        const auto columns = static_cast<float>(shown.columns), rows = static_cast<float>(shown.rows);
        const float* coordinates = &firstVertex.u;
        int stride = sizeof(Vertex);
        if (columns != width || rows != height) {
            coordinates_.resize(2 * vertices.size());
            Stretching alongColumns(width, columns), alongRows(height, rows);
            for (size_t at = 0; at < size_t(quadCount) * Mesh::kQuadVertices; ++at) {
                coordinates_[2 * at] = alongColumns(vertices[at].u);
                coordinates_[2 * at + 1] = alongRows(vertices[at].v);
            }
            coordinates = coordinates_.data();
            stride = 2 * sizeof(float);
        }
        SDL_RenderGeometryRaw(renderer_, shown.texture, positions, positionStride,
                              reinterpret_cast<const SDL_Color*>(&firstVertex.color), sizeof(Vertex),
                              coordinates, stride, static_cast<int>(vertices.size()), indices, indexCount,
                              sizeof(int));
    }
}
