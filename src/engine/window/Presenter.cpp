#include "engine/window/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "base/Error.h"
#include "engine/render/Canvas.h"

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// A second of frames: a page undrawn for longer gives its texture up.
constexpr uint64_t kIdleFrames = 60;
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

Presenter::Presenter(SDL_Window* window, Layers layers, Copies copies)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)),
      layered_(layers),
      scaled_(renderer_),
      handOver_(renderer_, scaled_) {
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
    handOver_.forget();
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
    // Beyond the window's pixels, the least lately taken scaled copies are given up.
    scaled_.beginFrame(frames_, int64_t{shownSize_.width} * shownSize_.height);
    followLayers(canvas);
    if (upload(canvas)) showWholeAgain();
    if (const Pixels size = outputSize(); size != shownSize_) {
        shownSize_ = size;
        showWholeAgain();
    }
    const ShownFrame::Change change = shown_.update(canvas);
    if (change.none()) return false;
    if (copies_) handOver_.follow(canvas);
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
    const std::span<ShownFrame::QuadTrace> traces = shown_.traces();
    partQuads_.begin(parts, traces);
    // A layer's quads are shown by its copy.
    int quad = 0;
    for (const Layer& layer : layers_) {
        partQuads_.sort(quad, layer.first);
        quad = layer.first + layer.count;
    }
    partQuads_.sort(quad, static_cast<int>(traces.size()));
    partQuads_.leaveOutWhatLaterPartsDraw();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (size_t part = 0; part < parts.size(); ++part) {
        const PixelBox& box = parts[part];
        const SDL_Rect area{static_cast<int>(box.left), static_cast<int>(box.top),
                            static_cast<int>(box.right - box.left), static_cast<int>(box.bottom - box.top)};
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_RenderFillRect(renderer_, &area);
        drawFrame(canvas, &partQuads_.of(part), &area);
    }
}

void Presenter::drawFrame(const Canvas& canvas, const std::vector<int>* chosen, const SDL_Rect* area) {
    handOver_.cutTo(area, shownSize_.width, shownSize_.height);
    int quad = 0;
    for (const Layer& layer : layers_) {
        drawQuads(canvas, quad, layer.first, chosen, {});
        const SDL_Rect at{layer.left, layer.top, layer.width, layer.height};
        if (!area || SDL_HasIntersection(&at, area)) SDL_RenderCopy(renderer_, layer.texture, nullptr, &at);
        quad = layer.first + layer.count;
    }
    drawQuads(canvas, quad, canvas.mesh().quadCount(), chosen, {});
    handOver_.cutTo(nullptr, shownSize_.width, shownSize_.height);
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
            handOver_.hand(canvas, batch, textures_[batch.page], from, to, chosen, offset, indices_.data());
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
