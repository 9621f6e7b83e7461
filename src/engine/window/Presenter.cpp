#include "engine/window/Presenter.h"

#include <SDL.h>

#include "base/Error.h"
#include "engine/render/Canvas.h"

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

SDL_Texture* createTexture(SDL_Renderer* renderer, const Atlas::Page& page) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             page.width, page.height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Presenter::Presenter(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) throw Error(std::string("cannot draw into the window: ") + SDL_GetError());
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

void Presenter::dropTextures() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
}

void Presenter::upload(Canvas& canvas) {
    Atlas& atlas = canvas.atlas();
    if (std::exchange(generation_, atlas.generation()) != atlas.generation()) dropTextures();
    for (size_t index = 0; index < atlas.pages().size(); ++index) {
        Atlas::Page& page = atlas.pages()[index];
        if (index == textures_.size()) textures_.push_back(createTexture(renderer_, page));
        const Atlas::Page::Band rows = std::exchange(page.changed, {});
        if (rows.top == rows.bottom) continue;
        const SDL_Rect area{0, rows.top, page.width, rows.bottom - rows.top};
        SDL_UpdateTexture(textures_[index], &area, &page.bitmap.at(0, rows.top), page.width * sizeof(Color));
    }
}

void Presenter::present(Canvas& canvas) {
    upload(canvas);
    const Mesh& mesh = canvas.mesh();
    for (int quad = static_cast<int>(indices_.size() / kQuadIndices.size()); quad < mesh.quadCount();
         ++quad) {
        for (const int corner : kQuadIndices) indices_.push_back(quad * Mesh::kQuadVertices + corner);
    }

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    for (const Mesh::Batch& batch : mesh.batches()) {
        const std::span<const Vertex> vertices = mesh.vertices(batch);
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer_, textures_[batch.page], &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                              sizeof(Vertex), static_cast<int>(vertices.size()), indices_.data(),
                              static_cast<int>(batch.quadCount * kQuadIndices.size()), sizeof(int));
    }
    SDL_RenderPresent(renderer_);
}
