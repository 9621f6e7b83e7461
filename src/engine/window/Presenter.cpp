#include "engine/window/Presenter.h"

#include <SDL.h>

#include <algorithm>

#include "base/Error.h"
#include "engine/render/Canvas.h"

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kLeastTextureRows = 256;
/// A second of frames: a page undrawn for longer gives its texture up.
constexpr uint64_t kIdleFrames = 60;

SDL_Texture* createTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Presenter::Presenter(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) throw Error(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Presenter::~Presenter() {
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

void Presenter::dropTextures() {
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
    while (textures_.size() < atlas.pages().size()) textures_.push_back({.drawnIn = frames_});
    for (const Mesh::Batch& batch : canvas.mesh().batches()) textures_[batch.page].drawnIn = frames_;
    for (size_t index = 0; index < atlas.pages().size(); ++index) {
        Atlas::Page& page = atlas.pages()[index];
        PageTexture& shown = textures_[index];
        if (frames_ - shown.drawnIn > kIdleFrames) {
            // Made again whole, from the page, once a frame draws from it.
            if (shown.texture) SDL_DestroyTexture(shown.texture);
            shown.texture = nullptr;
            shown.rows = 0;
            continue;
        }
        const int reached = page.bitmap.height;
        if (shown.rows < reached) {
            // Twice the rows reached: the rows sent and the blocks freed stay within twice the texture's
            // last size, and a first window's few rows never make a texture of the whole page, which a
            // renderer clears.
            const int rows = std::min(page.height, std::max(kLeastTextureRows, 2 * reached));
            if (shown.texture) SDL_DestroyTexture(shown.texture);
            shown = {createTexture(renderer_, page.width, rows), rows};
            page.changed = {0, reached};
            remade = true;
        }
        const Atlas::Page::Band rows = std::exchange(page.changed, {});
        if (rows.top == rows.bottom) continue;
        const SDL_Rect area{0, rows.top, page.width, rows.bottom - rows.top};
        SDL_UpdateTexture(shown.texture, &area, &page.bitmap.at(0, rows.top), page.width * sizeof(Color));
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
    if (upload(canvas)) shown_.forget();
    if (const Pixels size = outputSize(); size != shownSize_) {
        shownSize_ = size;
        shown_.forget();
    }
    const ShownFrame::Change change = shown_.update(canvas);
    if (change.none()) return false;
    draw(canvas, keepsPixels_ ? change : ShownFrame::Change{.whole = true});
    return true;
}

void Presenter::draw(const Canvas& canvas, const ShownFrame::Change& change) {
    const Mesh& mesh = canvas.mesh();
    for (int quad = static_cast<int>(indices_.size() / kQuadIndices.size()); quad < mesh.quadCount();
         ++quad) {
        for (const int corner : kQuadIndices) indices_.push_back(quad * Mesh::kQuadVertices + corner);
    }

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    const PixelBox& box = change.box;
    const SDL_Rect area{static_cast<int>(box.left), static_cast<int>(box.top),
                        static_cast<int>(box.right - box.left), static_cast<int>(box.bottom - box.top)};
    if (change.whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    } else {
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &area);
    }
    for (const Mesh::Batch& batch : mesh.batches()) {
        const std::span<const Vertex> vertices = mesh.vertices(batch);
        const int* indices = indices_.data();
        int indexCount = static_cast<int>(batch.quadCount * kQuadIndices.size());
        if (!change.whole) {
            // The renderer would cut every quad to the changed part, only to find most of them outside it.
            changedIndices_.clear();
            for (int quad = 0; quad < batch.quadCount; ++quad) {
                const Vertex* corners = &vertices[size_t(quad) * Mesh::kQuadVertices];
                const auto [left, right] =
                    std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
                const auto [top, bottom] =
                    std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
                if (right < box.left || left > box.right || bottom < box.top || top > box.bottom) continue;
                for (const int corner : kQuadIndices)
                    changedIndices_.push_back(quad * Mesh::kQuadVertices + corner);
            }
            if (changedIndices_.empty()) continue;
            indices = changedIndices_.data();
            indexCount = static_cast<int>(changedIndices_.size());
        }
        const Vertex& first = vertices.front();
        const PageTexture& shown = textures_[batch.page];
        const float stretch = static_cast<float>(canvas.atlas().pages()[batch.page].height) / shown.rows;
        const float* coordinates = &first.u;
        int stride = sizeof(Vertex);
        if (stretch != 1) {
            // Only the corners that are drawn: a frame that changed a little draws few.
            coordinates_.resize(2 * vertices.size());
            const auto stretchQuad = [&](size_t quad) {
                for (size_t at = quad * Mesh::kQuadVertices; at < (quad + 1) * Mesh::kQuadVertices; ++at) {
                    coordinates_[2 * at] = vertices[at].u;
                    coordinates_[2 * at + 1] = vertices[at].v * stretch;
                }
            };
            if (change.whole) {
                for (size_t quad = 0; quad < size_t(batch.quadCount); ++quad) stretchQuad(quad);
            } else {
                for (size_t at = 0; at < changedIndices_.size(); at += kQuadIndices.size())
                    stretchQuad(size_t(changedIndices_[at]) / Mesh::kQuadVertices);
            }
            coordinates = coordinates_.data();
            stride = 2 * sizeof(float);
        }
        SDL_RenderGeometryRaw(renderer_, shown.texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), coordinates,
                              stride, static_cast<int>(vertices.size()), indices, indexCount, sizeof(int));
    }
}
